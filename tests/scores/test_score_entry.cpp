// The score dialog as a player meets it after a game: the table a reset
// clears is the one shown and named, a name keeps only what the Latin-1
// score files can hold, and leaving a name entry asks whether to keep the
// new score.
#include <QtTest>

#include "score_windows.h"
#include "store/scores.h"
#include "store/text_numbers.h"
#include "ui_main_window.h"
#include "ui_message_box.h"
#include "ui_score_dialog.h"

namespace {

QByteArray entry(const QByteArray& name, int score) {
    return name + '\t' + QByteArray::number(score) + "\t01012006";
}

// A built-in table whose mode 1 holds `mode1` (scores from the top).
QByteArray built_in_table(const QList<int>& mode1) {
    QByteArray b = "Meilleurs scores - test\r\n";
    for (int line = 1; line <= 30; ++line) {
        const int place = line - 10;
        b += (line > 10 && line <= 20 && place <= mode1.size()
                  ? entry("Built" + QByteArray::number(place), mode1[place - 1])
                  : QByteArray("-")) +
             "\r\n";
    }
    return b;
}

// Key presses carrying each character of `text`, as a keyboard layout that
// has those letters would send them.
void type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

QPushButton* button(MessageBox& box, const QString& answer) {
    return answer == "yes"  ? box.form()->BtnYes
           : answer == "no" ? box.form()->BtnNo
                            : box.form()->BtnCancel;
}

}  // namespace

class TestScoreEntry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    void init() { messages.clear(); }

    // A game on a personal set ends without a place; the table opened from
    // the menu afterwards names the set it shows, and Reset clears that one.
    void reset_clears_the_table_shown_data() {
        QTest::addColumn<bool>("readable");
        QTest::newRow("personal set, no place earned") << true;
        QTest::newRow("personal set that cannot be read") << false;
    }
    void reset_clears_the_table_shown() {
        QFETCH(bool, readable);
        ScoreWindows w;
        w.write("data/inf003", FILE_KEY_SCORES, built_in_table({900, 700}), true);
        w.reload();
        QString personal;
        if (readable) {
            QList<QByteArray> full;
            for (int line = 1; line <= 30; ++line) {
                full << entry("Own" + QByteArray::number(line), 5000);
            }
            personal = w.write_level_file("own.niv", 1, full);
        } else {
            personal = w.path("own.niv");
            w.write("own.niv", FILE_KEY_LEVELS, "not a level file\n");
        }
        const QByteArray personal_before = w.read("own.niv", FILE_KEY_LEVELS);

        w.form.levels_file = personal;
        w.form.difficulty = "1";
        w.form.model_for_tests().setup_state().score = 10;
        w.form.offer_high_score();
        ScoreDialog& s = *w.scores;
        QVERIFY(!s.isVisible());

        QString label, first_name;
        QTimer::singleShot(0, &s, [&] {
            s.form()->ComboBox_Mode->setCurrentIndex(1);
            label = s.form()->Label_Level->text();
            first_name = s.form()->Name1->text();
            QTimer::singleShot(0, &w.msgbox, [&] { w.msgbox.form()->BtnYes->click(); });
            s.form()->BitBtn_Init->click();
            s.form()->BitBtn_Close->click();
        });
        w.form.form()->high_scores->trigger();

        QCOMPARE(label, QString("Glouto 2005"));
        QCOMPARE(first_name, QString("Built1"));
        QCOMPARE(w.read("own.niv", FILE_KEY_LEVELS), personal_before);
        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        QCOMPARE(l.mid(11, 10), QList<QByteArray>(10, "-"));
    }

    // What is typed is what is shown, stored and sent: letters the score
    // files cannot hold are refused as they are typed.
    void names_keep_latin1_only_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Polish L with stroke") << QString("Łukasz") << QString("ukasz");
        QTest::newRow("accents of Latin-1") << QString("Zoé Ünal") << QString("Zoé Ünal");
        QTest::newRow("euro sign") << QString("Ana€") << QString("Ana");
        QTest::newRow("Greek") << QString("Ωmega") << QString("mega");
    }
    void names_keep_latin1_only() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ScoreWindows w;
        w.write("data/inf003", FILE_KEY_SCORES, built_in_table({900}), true);
        w.reload();
        ScoreDialog& s = *w.scores;
        QCOMPARE(s.prepare_high_score(QString(), "1", 1000), 1);
        QLineEdit* field = s.form()->New_best_score;
        field->clear();
        type(field, typed);
        QCOMPARE(field->text(), kept);
        // Pasted text goes through the same check.
        field->selectAll();
        field->insert(typed);
        QCOMPARE(field->text(), kept);

        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(s.form()->Name1->text(), kept);
        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        QCOMPARE(read_entry(l[11]).name, kept.toLatin1());
        w.reload();
        w.scores->form()->ComboBox_Mode->setCurrentIndex(1);
        QCOMPARE(w.scores->form()->Name1->text(), kept);
    }

    // Leaving a name entry (Escape or the window's close button) asks
    // whether to keep the score: Yes keeps it under the name typed or the
    // default name, No drops it, Cancel goes back to the entry.
    void leaving_the_entry_asks_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("kept");  // "" when nothing is written
        QTest::newRow("Escape, yes") << true << "Eva"
                                     << "yes"
                                     << "Eva";
        QTest::newRow("Escape, yes, no name typed") << true << ""
                                                    << "yes"
                                                    << "@default";
        QTest::newRow("Escape, no") << true << "Eva"
                                    << "no"
                                    << "";
        QTest::newRow("Escape, cancel") << true << "Eva"
                                        << "cancel"
                                        << "";
        QTest::newRow("close button, yes") << false << "Eva"
                                           << "yes"
                                           << "Eva";
        QTest::newRow("close button, cancel") << false << "Eva"
                                              << "cancel"
                                              << "";
    }
    void leaving_the_entry_asks() {
        QFETCH(bool, escape);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, kept);
        ScoreWindows w;
        const QByteArray before = built_in_table({900});
        w.write("data/inf003", FILE_KEY_SCORES, before, true);
        w.reload();
        const QStringList& t = w.form.language_texts;
        kept.replace("@default", t.value(TEXT_DEFAULT_NAME));
        ScoreDialog& s = *w.scores;
        QCOMPARE(s.prepare_high_score(QString(), "1", 1000), 1);
        s.show();
        QTRY_COMPARE(messages.size(), 1);  // the congratulation
        if (!typed.isEmpty()) {
            s.form()->New_best_score->setText(typed);
        }

        QString question;
        QTimer::singleShot(0, &w.msgbox, [&] {
            question = w.msgbox.form()->Label1->text();
            button(w.msgbox, answer)->click();
        });
        if (escape) {
            QTest::keyClick(s.form()->New_best_score, Qt::Key_Escape);
        } else {
            s.close();
        }
        QVERIFY(question.startsWith(t.value(TEXT_KEEP_SCORE)));
        QVERIFY(!t.value(TEXT_KEEP_SCORE).isEmpty());

        const QList<QByteArray> l = block_lines(w.read("data/inf003", FILE_KEY_SCORES, true));
        if (answer == "cancel") {
            QVERIFY(s.isVisible());
            QVERIFY(s.form()->New_best_score->isVisible());
            QCOMPARE(s.form()->New_best_score->text(), typed.isEmpty() ? t.value(95) : typed);
            s.hide();
        } else {
            QVERIFY(!s.isVisible());
        }
        if (kept.isEmpty()) {
            QCOMPARE(l, block_lines(before));
        } else {
            QCOMPARE(read_entry(l[11]).name, kept.toLatin1());
            QCOMPARE(read_entry(l[11]).score, QByteArray("1000"));
            QCOMPARE(l[12], entry("Built1", 900));
        }
    }

private:
    QStringList messages;
};

QTEST_MAIN(TestScoreEntry)
#include "test_score_entry.moc"
