// The question box: its answers, its two layouts, its captions and its
// long questions.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "dialogs/message_box.h"
#include "ui_message_box.h"

namespace {

// Runs `action` once the box is on screen, then shows it modally.
void show_then(MessageBox& box, std::function<void()> action) {
    // A zero-delay timer fires only once exec's event loop runs; QTRY_VERIFY waits until the box
    // is visible, then the action runs inside the modal loop. Capturing box by reference holds
    // because the caller's box outlives exec.
    QTimer::singleShot(0, &box, [&box, action] {
        QTRY_VERIFY(box.isVisible());
        action();
    });
    // Blocks until the action closes the box, so the caller reads box.answer only after this
    // returns.
    box.exec();
}

// Pads texts with empty strings until index n exists, then sets entry n: texts_with(34, "Ja") on
// an empty list gives 35 entries, the last one "Ja". A list passed in is extended, its other
// entries kept.
QStringList texts_with(int n, const QString& text, QStringList texts = QStringList()) {
    while (texts.size() <= n) {
        texts.append(QString());
    }
    texts[n] = text;
    return texts;
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void closing_answers_cancel_data();
    void closing_answers_cancel();
    void buttons_data();
    void buttons();
    void yes_has_the_focus();
    void layouts();
    void button_texts();
    void long_question();
    void focus_returns_to_owner();
};

void TestMessageBox::closing_answers_cancel_data() {
    QTest::addColumn<bool>("three_buttons");
    QTest::newRow("warning") << true;
    QTest::newRow("question") << false;
}

// One box is shown three times: a Yes click sets "yes", then both close() and Escape must give
// "cancel", so the earlier answer is not kept.
void TestMessageBox::closing_answers_cancel() {
    QFETCH(bool, three_buttons);
    MessageBox box;
    three_buttons ? box.warning_mode() : box.question_mode();
    // A previous answer does not survive the next showing.
    show_then(box, [&box] { box.form()->BtnYes->click(); });
    QCOMPARE(box.answer, QStringLiteral("yes"));
    show_then(box, [&box] { box.close(); });
    QCOMPARE(box.answer, QStringLiteral("cancel"));
    show_then(box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(box.answer, QStringLiteral("cancel"));
    QVERIFY(!box.isVisible());
}

void TestMessageBox::buttons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::newRow("yes") << "BtnYes"
                         << "yes";
    QTest::newRow("no") << "BtnNo"
                        << "no";
    QTest::newRow("cancel") << "BtnCancel"
                            << "cancel";
}

// ask_question returns the answer and also sets answer, the title and the label; the button is
// looked up by the object name from the data row.
void TestMessageBox::buttons() {
    QFETCH(QString, button);
    QFETCH(QString, answer);
    MessageBox box;
    const QString r = [&] {
        QTimer::singleShot(0, &box, [&box, button] {
            QTRY_VERIFY(box.isVisible());
            QTest::mouseClick(box.findChild<QPushButton*>(button), Qt::LeftButton);
        });
        return box.ask_question(nullptr, QStringLiteral("Save?"), QStringLiteral("Warning"), true);
    }();
    QCOMPARE(r, answer);
    QCOMPARE(box.answer, answer);
    QCOMPARE(box.windowTitle(), QStringLiteral("Warning"));
    QCOMPARE(box.form()->Label1->text(), QStringLiteral("Save?"));
}

// Space on the focused widget clicks it, so the answer "yes" confirms that Yes has the focus when
// the box opens.
void TestMessageBox::yes_has_the_focus() {
    MessageBox box;
    box.question_mode();
    QWidget* focus = nullptr;
    show_then(box, [&] {
        focus = box.focusWidget();
        QTest::keyClick(focus, Qt::Key_Space);
    });
    QCOMPARE(focus, static_cast<QWidget*>(box.form()->BtnYes));
    QCOMPARE(box.answer, QStringLiteral("yes"));
}

// Question mode hides Cancel and narrows the panel to 186 pixels at x 75; warning mode widens it
// to 281 at x 30. Yes and No end at x 89 and 180, within 186, and Cancel ends at 272, within 281.
void TestMessageBox::layouts() {
    MessageBox box;
    const Ui::MessageBox& ui = *box.form();
    QCOMPARE(box.size(), QSize(343, 100));
    box.question_mode();
    QVERIFY(ui.BtnCancel->isHidden());
    QCOMPARE(ui.Panel1->geometry(), QRect(75, 64, 186, 31));
    QVERIFY(ui.Image_Warning->isHidden());
    QVERIFY(!ui.Image_Question->isHidden());
    box.warning_mode();
    QVERIFY(!ui.BtnCancel->isHidden());
    QCOMPARE(ui.Panel1->geometry(), QRect(30, 64, 281, 31));
    QVERIFY(!ui.Image_Warning->isHidden());
    QVERIFY(ui.Image_Question->isHidden());
    // The buttons keep their places inside the panel.
    QCOMPARE(ui.BtnYes->geometry(), QRect(9, 4, 80, 23));
    QCOMPARE(ui.BtnNo->geometry(), QRect(100, 4, 80, 23));
    QCOMPARE(ui.BtnCancel->geometry(), QRect(192, 4, 80, 23));
    // The pictures never exceed their 36 x 36 place.
    for (const QLabel* image : {ui.Image_Warning, ui.Image_Question}) {
        QCOMPARE(image->geometry(), QRect(13, 14, 36, 36));
    }
}

// Entries 34, 35 and 36 of the text list become the Yes, No and Cancel captions.
void TestMessageBox::button_texts() {
    MessageBox box;
    QStringList texts = texts_with(34, "Ja");
    texts = texts_with(35, "Nein", texts);
    texts = texts_with(36, "Abbrechen", texts);
    box.apply_texts(texts);
    QCOMPARE(box.form()->BtnYes->text(), QStringLiteral("Ja"));
    QCOMPARE(box.form()->BtnNo->text(), QStringLiteral("Nein"));
    QCOMPARE(box.form()->BtnCancel->text(), QStringLiteral("Abbrechen"));
}

// Showing the box with the long question must leave the label at 273 x 35 and the box at 343 x
// 100. The text wraps: its height at 273 pixels is more than one line, and its unwrapped advance
// is wider than 273.
void TestMessageBox::long_question() {
    MessageBox box;
    box.warning_mode();
    const QString question = QStringLiteral(
        "The level has been changed. Do you want to save the changes before loading "
        "another level?");
    QLabel* label = box.form()->Label1;
    label->setText(question);
    show_then(box, [&box] { box.close(); });
    QCOMPARE(label->geometry(), QRect(58, 21, 273, 35));
    QCOMPARE(box.size(), QSize(343, 100));
    // Laid out inside 273 pixels, the question takes more than one line.
    QVERIFY(label->wordWrap());
    QVERIFY(label->heightForWidth(273) > label->fontMetrics().height());
    QVERIFY(label->fontMetrics().horizontalAdvance(question) > 273);
}

// The owner is shown and active first, so it can take focus back; QTRY waits because focus returns
// through events after the box closes.
void TestMessageBox::focus_returns_to_owner() {
    QWidget owner;
    owner.setFocusPolicy(Qt::StrongFocus);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    MessageBox box;
    box.owner = &owner;
    box.question_mode();
    show_then(box, [&box] { box.form()->BtnNo->click(); });
    QCOMPARE(box.answer, QStringLiteral("no"));
    QTRY_VERIFY(owner.hasFocus());
}

// Builds a QApplication, which the widgets under test need.
QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
