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
void montrer_puis(TMsgBox& box, std::function<void()> action) {
    QTimer::singleShot(0, &box, [&box, action] {
        QTRY_VERIFY(box.isVisible());
        action();
    });
    box.exec();
}

QStringList textes_avec(int n, const QString& texte, QStringList textes = QStringList()) {
    while (textes.size() <= n) {
        textes.append(QString());
    }
    textes[n] = texte;
    return textes;
}

}  // namespace

class TestMsgBox : public QObject {
    Q_OBJECT

private slots:
    void fermer_repond_annuler_data();
    void fermer_repond_annuler();
    void boutons_data();
    void boutons();
    void oui_a_le_focus();
    void dispositions();
    void textes_des_boutons();
    void question_longue();
    void focus_rendu_au_proprietaire();
};

void TestMsgBox::fermer_repond_annuler_data() {
    QTest::addColumn<bool>("trois_boutons");
    QTest::newRow("avertissement") << true;
    QTest::newRow("question") << false;
}

void TestMsgBox::fermer_repond_annuler() {
    QFETCH(bool, trois_boutons);
    TMsgBox box;
    trois_boutons ? box.mode_avertissement() : box.mode_question();
    // A previous answer does not survive the next showing.
    montrer_puis(box, [&box] { box.form()->BtnYes->click(); });
    QCOMPARE(box.reponse, QStringLiteral("oui"));
    montrer_puis(box, [&box] { box.close(); });
    QCOMPARE(box.reponse, QStringLiteral("annuler"));
    montrer_puis(box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(box.reponse, QStringLiteral("annuler"));
    QVERIFY(!box.isVisible());
}

void TestMsgBox::boutons_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("reponse");
    QTest::newRow("oui") << "BtnYes"
                         << "oui";
    QTest::newRow("non") << "BtnNon"
                         << "non";
    QTest::newRow("annuler") << "BtnAnnuler"
                             << "annuler";
}

void TestMsgBox::boutons() {
    QFETCH(QString, bouton);
    QFETCH(QString, reponse);
    TMsgBox box;
    const QString r = [&] {
        QTimer::singleShot(0, &box, [&box, bouton] {
            QTRY_VERIFY(box.isVisible());
            QTest::mouseClick(box.findChild<QPushButton*>(bouton), Qt::LeftButton);
        });
        return box.poser_question(nullptr, QStringLiteral("Enregistrer ?"),
                                  QStringLiteral("Attention"), true);
    }();
    QCOMPARE(r, reponse);
    QCOMPARE(box.reponse, reponse);
    QCOMPARE(box.windowTitle(), QStringLiteral("Attention"));
    QCOMPARE(box.form()->Label1->text(), QStringLiteral("Enregistrer ?"));
}

void TestMsgBox::oui_a_le_focus() {
    TMsgBox box;
    box.mode_question();
    QWidget* focus = nullptr;
    montrer_puis(box, [&] {
        focus = box.focusWidget();
        QTest::keyClick(focus, Qt::Key_Space);
    });
    QCOMPARE(focus, static_cast<QWidget*>(box.form()->BtnYes));
    QCOMPARE(box.reponse, QStringLiteral("oui"));
}

void TestMsgBox::dispositions() {
    TMsgBox box;
    const Ui::TMsgBox& ui = *box.form();
    QCOMPARE(box.size(), QSize(343, 100));
    box.mode_question();
    QVERIFY(ui.BtnAnnuler->isHidden());
    QCOMPARE(ui.Panel1->geometry(), QRect(75, 64, 186, 31));
    QVERIFY(ui.Image_Warning->isHidden());
    QVERIFY(!ui.Image_Question->isHidden());
    box.mode_avertissement();
    QVERIFY(!ui.BtnAnnuler->isHidden());
    QCOMPARE(ui.Panel1->geometry(), QRect(30, 64, 281, 31));
    QVERIFY(!ui.Image_Warning->isHidden());
    QVERIFY(ui.Image_Question->isHidden());
    // The buttons keep their places inside the panel.
    QCOMPARE(ui.BtnYes->geometry(), QRect(9, 4, 80, 23));
    QCOMPARE(ui.BtnNon->geometry(), QRect(100, 4, 80, 23));
    QCOMPARE(ui.BtnAnnuler->geometry(), QRect(192, 4, 80, 23));
    // The pictures never exceed their 36 x 36 place.
    for (const QLabel* image : {ui.Image_Warning, ui.Image_Question}) {
        QCOMPARE(image->geometry(), QRect(13, 14, 36, 36));
    }
}

void TestMsgBox::textes_des_boutons() {
    TMsgBox box;
    QStringList textes = textes_avec(34, "Ja");
    textes = textes_avec(35, "Nein", textes);
    textes = textes_avec(36, "Abbrechen", textes);
    box.appliquer_textes(textes);
    QCOMPARE(box.form()->BtnYes->text(), QStringLiteral("Ja"));
    QCOMPARE(box.form()->BtnNon->text(), QStringLiteral("Nein"));
    QCOMPARE(box.form()->BtnAnnuler->text(), QStringLiteral("Abbrechen"));
}

void TestMsgBox::question_longue() {
    TMsgBox box;
    box.mode_avertissement();
    const QString question = QStringLiteral(
        "Le niveau a été modifié. Voulez-vous enregistrer les modifications avant de charger "
        "un autre niveau ?");
    QLabel* label = box.form()->Label1;
    label->setText(question);
    montrer_puis(box, [&box] { box.close(); });
    QCOMPARE(label->geometry(), QRect(58, 21, 273, 35));
    QCOMPARE(box.size(), QSize(343, 100));
    // Laid out inside 273 pixels, the question takes more than one line.
    QVERIFY(label->wordWrap());
    QVERIFY(label->heightForWidth(273) > label->fontMetrics().height());
    QVERIFY(label->fontMetrics().horizontalAdvance(question) > 273);
}

void TestMsgBox::focus_rendu_au_proprietaire() {
    QWidget proprietaire;
    proprietaire.setFocusPolicy(Qt::StrongFocus);
    proprietaire.show();
    QVERIFY(QTest::qWaitForWindowActive(&proprietaire));
    TMsgBox box;
    box.proprietaire = &proprietaire;
    box.mode_question();
    montrer_puis(box, [&box] { box.form()->BtnNon->click(); });
    QCOMPARE(box.reponse, QStringLiteral("non"));
    QTRY_VERIFY(proprietaire.hasFocus());
}

QTEST_MAIN(TestMsgBox)
#include "test_message_box.moc"
