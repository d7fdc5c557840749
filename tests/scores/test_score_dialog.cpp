// The score dialog: the table shown, the place a final score earns, name
// entry and saving (built-in score file and personal level files), reset,
// change of mode during an entry, the congratulation, and the end of a game
// handing its score over.
#include <QtTest>
#include <string>

#include "score_windows.h"
#include "levels/level_file.h"
#include "platform/toolkit.h"
#include "store/scores.h"
#include "ui_score_dialog.h"
#include "ui_message_box.h"

namespace {

QByteArray entree(const char* nom, int score, const char* date = "01012006") {
    return QByteArray(nom) + '\t' + QByteArray::number(score) + '\t' + date;
}

// A built-in table: mode 1 holds `mode1`, modes 0 and 2 one entry each.
QByteArray table(const QList<int>& mode1) {
    QByteArray b = "Meilleurs scores - test\r\n";
    b += entree("Zero", 50) + "\r\n";
    for (int p = 2; p <= 10; ++p) {
        b += "-\r\n";
    }
    for (int p = 1; p <= 10; ++p) {
        b += (p <= mode1.size() ? entree(("Un" + std::to_string(p)).c_str(), mode1[p - 1])
                                : QByteArray("-")) +
             "\r\n";
    }
    b += entree("Deux", 70) + "\r\n";
    for (int p = 2; p <= 10; ++p) {
        b += "-\r\n";
    }
    return b;
}

QString aujourdhui() {
    return QDate::currentDate().toString("ddMMyyyy");
}

}  // namespace

class TestMeilleursScores : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m.texte; });
    }
    void init() { messages.clear(); }

    void sans_fichier_de_scores() {
        FenetresScores w;
        TForm_meilleurs_scores& s = *w.scores;
        const Ui::TForm_meilleurs_scores& ui = *s.form();
        QCOMPARE(ui.Label_Niveau->text(), QString("Glouto 2005"));
        QCOMPARE(ui.Name1->text(), QString("-"));
        QCOMPARE(ui.Score10->text(), QString("0000000"));
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QVERIFY(!ui.BitBtn_Enregistrer->isVisibleTo(&s));
        QVERIFY(ui.BitBtn_Fermer->isVisibleTo(&s));
        // Nothing to save without an entry under way.
        QVERIFY(!s.enregistrer_scores(false));
        QVERIFY(!QFile::exists(w.chemin("data/inf003")));

        // The first finished game earns place 1 and the save creates the file.
        QCOMPARE(s.preparer_meilleur_score(QString(), "2", 0), 1);
        QCOMPARE(ui.ComboBox_Niveau->currentIndex(), 2);
        ui.New_best_score->setText("Ana");
        QVERIFY(s.enregistrer_scores(false));
        const QList<QByteArray> l = lignes_bloc(w.lire("data/inf003", CLE_SCORES, true));
        QCOMPARE(l.size(), 31);
        QCOMPARE(l[0], entete_scores());
        QCOMPARE(l[21], "Ana\t0\t" + aujourdhui().toLatin1());
        QCOMPARE(l.count("-"), 29);
        QCOMPARE(ui.Name1->text(), QString("Ana"));
        QCOMPARE(ui.Score1->text(), QString("0000000"));
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QVERIFY(ui.BitBtn_Fermer->isVisibleTo(&s));
    }

    void place_et_saisie() {
        FenetresScores w;
        w.ecrire("data/inf003", CLE_SCORES, table({900, 700, 300}), true);
        w.relire();
        TForm_meilleurs_scores& s = *w.scores;
        const Ui::TForm_meilleurs_scores& ui = *s.form();

        QCOMPARE(s.preparer_meilleur_score(QString(), "1", 800), 2);
        QCOMPARE(ui.ComboBox_Niveau->currentIndex(), 1);
        QCOMPARE(int(s.rang_nouveau), 2);
        QCOMPARE(int(s.mode_saisie), 1);
        QVERIFY(ui.New_best_score->isVisibleTo(&s));
        QCOMPARE(ui.New_best_score->y(), ui.Name1->y() + 20);
        QCOMPARE(ui.New_best_score->text(), w.form.textes_langue.value(95));
        QCOMPARE(ui.New_best_score2->y(), 29);
        QCOMPARE(ui.New_best_score2->text(), QString("0000800"));
        QVERIFY(ui.BitBtn_Enregistrer->isVisibleTo(&s));
        QVERIFY(!ui.BitBtn_Fermer->isVisibleTo(&s));
        // The places from the new one down are shown one row lower.
        // Taken and free places are padded alike.
        QCOMPARE(ui.Name1->text(), QString("Un1"));
        QCOMPARE(ui.Score1->text(), QString("0000900"));
        QCOMPARE(ui.Name3->text(), QString("Un2"));
        QCOMPARE(ui.Score3->text(), QString("0000700"));
        QCOMPARE(ui.Score4->text(), QString("0000300"));
        QCOMPARE(ui.Name5->text(), QString("-"));
        QCOMPARE(ui.Score5->text(), QString("0000000"));

        ui.New_best_score->setText("Neo");
        QTest::keyClick(ui.New_best_score, Qt::Key_Return);
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QCOMPARE(ui.Name2->text(), QString("Neo"));
        QCOMPARE(ui.Score2->text(), QString("0000800"));
        const QList<QByteArray> avant = lignes_bloc(table({900, 700, 300}));
        const QList<QByteArray> l = lignes_bloc(w.lire("data/inf003", CLE_SCORES, true));
        QCOMPARE(l.mid(0, 12), avant.mid(0, 12));
        QCOMPARE(l[12], "Neo\t800\t" + aujourdhui().toLatin1());
        QCOMPARE(l.mid(13, 7), avant.mid(12, 7));
        QCOMPARE(l[20], QByteArray("-"));
        QCOMPARE(l.mid(21), avant.mid(21));
    }

    void score_sans_place_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("rang");
        QTest::newRow("equal to all ten") << 500 << 0;
        QTest::newRow("one more") << 501 << 1;
    }
    void score_sans_place() {
        QFETCH(int, score);
        QFETCH(int, rang);
        FenetresScores w;
        w.ecrire("data/inf003", CLE_SCORES, table(QList<int>(10, 500)), true);
        w.relire();
        TForm_meilleurs_scores& s = *w.scores;
        QCOMPARE(s.preparer_meilleur_score(QString(), "1", score), rang);
        QCOMPARE(s.form()->New_best_score->isVisibleTo(&s), rang != 0);
    }

    void nom_obligatoire_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("prompt left") << QString();
        QTest::newRow("blank") << QString("   ");
    }
    void nom_obligatoire() {
        QFETCH(QString, nom);
        FenetresScores w;
        w.ecrire("data/inf003", CLE_SCORES, table({900}), true);
        w.relire();
        TForm_meilleurs_scores& s = *w.scores;
        QCOMPARE(s.preparer_meilleur_score(QString(), "1", 100), 2);
        if (!nom.isNull()) {
            s.form()->New_best_score->setText(nom);
        }
        QVERIFY(!s.enregistrer_scores(false));
        QCOMPARE(messages, QStringList({w.form.textes_langue.value(96)}));
        QVERIFY(s.form()->New_best_score->isVisibleTo(&s));
        QCOMPARE(w.lire("data/inf003", CLE_SCORES, true), table({900}));
    }

    void table_d_un_fichier_perso() {
        FenetresScores w;
        QList<QByteArray> scores;
        scores << entree("Pia", 400) << entree("Rob", 200);
        const QString chemin = w.fichier_niveaux("mes niveaux.niv", 3, scores);
        const QByteArray niveaux = FenetresScores::rangees(3);
        TForm_meilleurs_scores& s = *w.scores;
        QCOMPARE(s.preparer_meilleur_score(chemin, "0", 300), 2);
        QCOMPARE(s.form()->Label_Niveau->text(), QString("mes niveaux.niv"));
        s.form()->New_best_score->setText("Moi");
        QVERIFY(s.enregistrer_scores(false));

        const QByteArray texte =
            charger_texte_niveaux(CLE_NIVEAUX, chemin, w.form.entete_niveaux_persos);
        QVERIFY(texte.contains("\r\n"));
        const QList<QByteArray> l = lignes_bloc(texte);
        QCOMPARE(l[0], w.form.entete_niveaux_persos);
        QCOMPARE(l[1], entree("Pia", 400));
        QCOMPARE(l[2], "Moi\t300\t" + aujourdhui().toLatin1());
        QCOMPARE(l[3], entree("Rob", 200));
        QCOMPARE(l.mid(4, 27), QList<QByteArray>(27, "-"));
        // The levels follow untouched, in order.
        QCOMPARE(l.mid(31), lignes_bloc(niveaux));
        QCOMPARE(l.size(), 31 + 3 * 17);
        // The built-in table was not touched.
        QVERIFY(w.lire("data/inf003", CLE_SCORES, true).isEmpty());
    }

    void fichier_perso_illisible() {
        FenetresScores w;
        w.ecrire("pas un niveau.niv", CLE_NIVEAUX, "quelque chose d'autre\n-\n");
        TForm_meilleurs_scores& s = *w.scores;
        QCOMPARE(s.preparer_meilleur_score(w.chemin("pas un niveau.niv"), "1", 999), 0);
        QCOMPARE(messages, QStringList({w.form.textes_langue.value(62)}));
        QCOMPARE(w.lire("pas un niveau.niv", CLE_NIVEAUX),
                 QByteArray("quelque chose d'autre\n-\n"));
    }

    void remise_a_zero_data() {
        QTest::addColumn<bool>("oui");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void remise_a_zero() {
        QFETCH(bool, oui);
        FenetresScores w;
        w.ecrire("data/inf003", CLE_SCORES, table({900, 700}), true);
        w.relire();
        TForm_meilleurs_scores& s = *w.scores;
        s.form()->ComboBox_Niveau->setCurrentIndex(1);
        QString question;
        QTimer::singleShot(0, &w.msgbox, [&] {
            question = w.msgbox.form()->Label1->text();
            (oui ? w.msgbox.form()->BtnYes : w.msgbox.form()->BtnNon)->click();
        });
        s.form()->BitBtn_Init->click();
        const QStringList& t = w.form.textes_langue;
        // French sets the mark off with a no-break space, so it never wraps
        // alone onto a line of its own.
        QCOMPARE(question, t.value(94) + " " + t.value(87).toLower() +
                               (w.form.code_langue == "FR" ? "\u00A0?" : "?"));
        QCOMPARE(w.msgbox.windowTitle(), t.value(61));
        const QList<QByteArray> avant = lignes_bloc(table({900, 700}));
        const QList<QByteArray> l = lignes_bloc(w.lire("data/inf003", CLE_SCORES, true));
        if (!oui) {
            QCOMPARE(l, avant);
            QCOMPARE(s.form()->Name1->text(), QString("Un1"));
            return;
        }
        QCOMPARE(l.mid(0, 11), avant.mid(0, 11));
        QCOMPARE(l.mid(11, 10), QList<QByteArray>(10, "-"));
        QCOMPARE(l.mid(21), avant.mid(21));
        QCOMPARE(s.form()->Name1->text(), QString("-"));
        QCOMPARE(s.form()->Score2->text(), QString("0000000"));
        QVERIFY(messages.isEmpty());
    }

    void changement_de_mode_pendant_la_saisie_data() {
        QTest::addColumn<QString>("reponse");
        QTest::newRow("save first") << "oui";
        QTest::newRow("drop the entry") << "non";
        QTest::newRow("cancel") << "annuler";
    }
    void changement_de_mode_pendant_la_saisie() {
        QFETCH(QString, reponse);
        FenetresScores w;
        w.ecrire("data/inf003", CLE_SCORES, table({900}), true);
        w.relire();
        TForm_meilleurs_scores& s = *w.scores;
        const Ui::TForm_meilleurs_scores& ui = *s.form();
        QCOMPARE(s.preparer_meilleur_score(QString(), "1", 1000), 1);
        ui.New_best_score->setText("Eva");
        QTimer::singleShot(0, &w.msgbox, [&] {
            QPushButton* b = reponse == "oui"   ? w.msgbox.form()->BtnYes
                             : reponse == "non" ? w.msgbox.form()->BtnNon
                                                : w.msgbox.form()->BtnAnnuler;
            b->click();
        });
        ui.ComboBox_Niveau->setCurrentIndex(2);
        const QList<QByteArray> l = lignes_bloc(w.lire("data/inf003", CLE_SCORES, true));
        if (reponse == "annuler") {
            QCOMPARE(ui.ComboBox_Niveau->currentIndex(), 1);
            QVERIFY(ui.New_best_score->isVisibleTo(&s));
            QCOMPARE(l, lignes_bloc(table({900})));
            return;
        }
        QCOMPARE(ui.ComboBox_Niveau->currentIndex(), 2);
        QVERIFY(!ui.New_best_score->isVisibleTo(&s));
        QCOMPARE(ui.Name1->text(), QString("Deux"));
        if (reponse == "oui") {
            // Saved in the mode it was earned in.
            QCOMPARE(l[11], "Eva\t1000\t" + aujourdhui().toLatin1());
            QCOMPARE(l[12], entree("Un1", 900));
            QCOMPARE(l[21], entree("Deux", 70));
        } else {
            QCOMPARE(l, lignes_bloc(table({900})));
        }
    }

    void felicitations_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("texte_rang");
        QTest::newRow("FR first") << "FR" << 1 << "@90";
        QTest::newRow("FR third") << "FR" << 3 << "3@91";
        QTest::newRow("EN first") << "EN" << 1 << "1";
        QTest::newRow("DE tenth") << "DE" << 10 << "10";
    }
    void felicitations() {
        QFETCH(QString, langue);
        QFETCH(int, rang);
        QFETCH(QString, texte_rang);
        FenetresScores w;
        QList<int> mode1;
        for (int p = 1; p < rang; ++p) {
            mode1 << 1000;
        }
        w.ecrire("data/inf003", CLE_SCORES, table(mode1), true);
        w.relire();
        w.form.code_langue = langue;
        const QStringList& t = w.form.textes_langue;
        texte_rang.replace("@90", t.value(90)).replace("@91", t.value(91));
        TForm_meilleurs_scores& s = *w.scores;
        QCOMPARE(s.preparer_meilleur_score(QString(), "1", 10), rang);
        s.show();
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages[0], t.value(92) + " " + texte_rang + " " + t.value(93) +
                                  (langue == "FR" ? "\u00A0!" : "!"));
        QCOMPARE(QApplication::focusWidget(), s.form()->New_best_score);
        s.hide();
    }

    void fermer_revient_a_la_table_integree() {
        FenetresScores w;
        const QString chemin = w.fichier_niveaux("p.niv", 1, {entree("Pia", 400)});
        TForm_meilleurs_scores& s = *w.scores;
        s.niveau_affiche = chemin;
        s.afficher_scores();
        QCOMPARE(s.form()->Name1->text(), QString("Pia"));
        s.show();
        s.form()->BitBtn_Fermer->click();
        QVERIFY(!s.isVisible());
        QCOMPARE(s.niveau_affiche, QString());
        QCOMPARE(s.form()->Label_Niveau->text(), QString("Glouto 2005"));
        QCOMPARE(s.form()->Name1->text(), QString("-"));
    }

    void fin_de_partie() {
        FenetresScores w;
        w.form.difficulte = "1";
        w.form.fichier_niveaux.clear();

        // A score below the table's: nothing opens.
        w.ecrire("data/inf003", CLE_SCORES, table(QList<int>(10, 900)), true);
        w.relire();
        w.form.model_for_tests().setup_state().score = 10;
        w.form.proposer_meilleur_score();
        QVERIFY(messages.isEmpty());
        QVERIFY(w.scores->form()->New_best_score->isHidden());

        // A score that earns place 2: the dialog opens for the name.
        w.ecrire("data/inf003", CLE_SCORES, table({900, 700}), true);
        w.relire();
        TForm_meilleurs_scores& s = *w.scores;
        w.form.model_for_tests().setup_state().score = 800;
        bool ouvert = false;
        QTimer::singleShot(0, &s, [&] {
            ouvert = s.isVisible();
            s.form()->New_best_score->setText("Fin");
            s.form()->BitBtn_Enregistrer->click();
            s.form()->BitBtn_Fermer->click();
        });
        w.form.proposer_meilleur_score();
        QVERIFY(ouvert);
        QVERIFY(!s.isVisible());
        const QList<QByteArray> l = lignes_bloc(w.lire("data/inf003", CLE_SCORES, true));
        QCOMPARE(l[12], "Fin\t800\t" + aujourdhui().toLatin1());
        QCOMPARE(l[13], entree("Un2", 700));
    }

private:
    QStringList messages;
};

QTEST_MAIN(TestMeilleursScores)
#include "test_score_dialog.moc"
