// The level chooser: the recent-files list, the window laid out for its
// rows and its mode, hover and click, the file dialog, and what a choice
// does in each mode, and which window gets the keyboard back.
#include <QtTest>

#include "score_windows.h"
#include "platform/toolkit.h"
#include "store/split.h"
#include "ui_level_chooser.h"
#include "ui_score_dialog.h"
#include "ui_main_window.h"

namespace {

QStringList recents(const FenetresScores& w) {
    return decouper(QString::fromUtf8(w.lire("data/inf001", CLE_RECENTS)), "\r\n");
}

}  // namespace

class TestChoixNiveau : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m.texte; });
    }
    void init() { messages.clear(); }

    void fichiers_recents() {
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        QCOMPARE(recents(w), QStringList());
        for (const char* nom : {"a.niv", "b.niv", "a.niv"}) {
            c.ajouter_recent(w.chemin(nom));
        }
        // No path twice, the last one used at the top.
        QCOMPARE(recents(w), QStringList({w.chemin("a.niv"), w.chemin("b.niv")}));
        QCOMPARE(w.lire("data/inf001", CLE_RECENTS),
                 (w.chemin("a.niv") + "\r\n" + w.chemin("b.niv") + "\r\n").toUtf8());
        for (const char* nom : {"c.niv", "d.niv", "e.niv", "f.niv"}) {
            c.ajouter_recent(w.chemin(nom));
        }
        QCOMPARE(recents(w), QStringList({w.chemin("f.niv"), w.chemin("e.niv"), w.chemin("d.niv"),
                                          w.chemin("c.niv"), w.chemin("a.niv")}));
        c.ajouter_recent(w.chemin("d.niv"));
        QCOMPARE(recents(w), QStringList({w.chemin("d.niv"), w.chemin("f.niv"), w.chemin("e.niv"),
                                          w.chemin("c.niv"), w.chemin("a.niv")}));
        // Case matters: another spelling is another path.
        c.ajouter_recent(w.chemin("D.niv"));
        QCOMPARE(recents(w).mid(0, 2), QStringList({w.chemin("D.niv"), w.chemin("d.niv")}));
    }

    void chemins_raccourcis_data() {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<int>("affiche");
        QTest::newRow("60") << 60 << 60;
        QTest::newRow("61") << 61 << 60;
        QTest::newRow("200") << 200 << 60;
        QTest::newRow("short") << 5 << 5;
    }
    void chemins_raccourcis() {
        QFETCH(int, longueur);
        QFETCH(int, affiche);
        QString chemin;
        for (int i = 0; i < longueur; ++i) {
            chemin += QChar('a' + i % 26);
        }
        const QString court = TForm_choose_niveau::raccourcir_chemin(chemin);
        QCOMPARE(court.size(), affiche);
        if (longueur > 60) {
            QCOMPARE(court, chemin.left(25) + " ... " + chemin.right(30));
        } else {
            QCOMPARE(court, chemin);
        }
    }

    void fenetre_selon_les_lignes_data() {
        QTest::addColumn<int>("existants");
        QTest::addColumn<int>("absents");
        QTest::addColumn<int>("panel1");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("fenetre");
        QTest::newRow("none") << 0 << 0 << 0 << 18 << 78;
        QTest::newRow("only missing files") << 0 << 3 << 0 << 18 << 78;
        QTest::newRow("one") << 1 << 0 << 55 << 78 << 138;
        QTest::newRow("three, two missing skipped") << 3 << 2 << 117 << 140 << 200;
        QTest::newRow("five") << 5 << 0 << 179 << 202 << 262;
    }
    void fenetre_selon_les_lignes() {
        QFETCH(int, existants);
        QFETCH(int, absents);
        QFETCH(int, panel1);
        QFETCH(int, bouton);
        QFETCH(int, fenetre);
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        QByteArray texte;
        QStringList presents;
        int manquants = 0;
        for (int i = 0; i < existants + absents; ++i) {
            QString chemin = w.chemin(QStringLiteral("f%1.niv").arg(i));
            if (manquants < absents && (existants == 0 || i % 2 == 1)) {
                chemin = w.chemin(QStringLiteral("absent%1.niv").arg(i));
                manquants += 1;
            } else {
                w.fichier_niveaux(QStringLiteral("f%1.niv").arg(i));
                presents << chemin;
            }
            texte += chemin.toUtf8() + "\r\n";
        }
        presents = presents.mid(0, existants);
        w.ecrire("data/inf001", CLE_RECENTS, texte);

        c.show();
        const Ui::TForm_choose_niveau& ui = *c.form();
        QCOMPARE(int(c.nb_lignes), existants);
        QCOMPARE(ui.Panel1->isVisible(), existants > 0);
        QCOMPARE(ui.Panel1->height(), panel1);
        QCOMPARE(ui.Btn_LoadLevel->y(), bouton);
        QCOMPARE(ui.BitBtn_Glouto2005->y(), bouton);
        QCOMPARE(c.height(), fenetre);
        QCOMPARE(ui.Panel_Bordure->height(), fenetre - 20);
        QCOMPARE(ui.PaintBox_Bordure->height(), fenetre - 20);
        const QStringList& t = w.form.textes_langue;
        QCOMPARE(ui.Btn_LoadLevel->text(), t.value(existants == 0 ? 63 : 67));
        if (existants == 1) {
            QCOMPARE(ui.Label_derniers_niveaux->text(), t.value(64));
        } else if (existants > 1) {
            QCOMPARE(ui.Label_derniers_niveaux->text(),
                     t.value(65) + " " + QString::number(existants) + " " + t.value(66));
        }
        for (int i = 0; i < existants; ++i) {
            QCOMPARE(c.derniers_fichiers[i], presents[i]);
        }
        // The missing files stay in the list until pushed out.
        QCOMPARE(recents(w).size(), existants + absents);
        c.hide();
    }

    void boutons_selon_le_mode() {
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        c.show();
        QVERIFY(!c.form()->BitBtn_Glouto2005->isVisible());
        QCOMPARE(c.form()->Btn_LoadLevel->x(), 93);
        c.hide();
        c.mode_choix = "MEILLEURS_SCORES";
        c.show();
        QVERIFY(c.form()->BitBtn_Glouto2005->isVisible());
        QCOMPARE(c.form()->Btn_LoadLevel->x(), 164);
        c.reject();
        // Closing brings the default mode back for the main window's menu.
        QCOMPARE(c.mode_choix, QString("PLAY"));
    }

    void survol_des_lignes() {
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        QByteArray texte;
        for (int i = 0; i < 3; ++i) {
            texte += w.fichier_niveaux(QStringLiteral("s%1.niv").arg(i)).toUtf8() + "\r\n";
        }
        w.ecrire("data/inf001", CLE_RECENTS, texte);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const Ui::TForm_choose_niveau& ui = *c.form();
        souris_sur(ui.Panel_niv2, QPoint(30, 10));
        QTRY_COMPARE(int(c.ligne_survolee), 2);
        QCOMPARE(ui.Panel_niv2->palette().color(QPalette::WindowText), QColor(221, 213, 0));
        QCOMPARE(ui.Panel_niv1->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The row picture under the mouse is the highlighted one.
        const QImage image = ui.PaintBox1->grab().toImage();
        QVERIFY(image.pixelColor(13, 31 + 13) != image.pixelColor(13, 13));
        QCOMPARE(image.pixelColor(13, 13), image.pixelColor(13, 62 + 13));
        souris_sur(ui.Label_derniers_niveaux, QPoint(5, 5));
        QTRY_COMPARE(int(c.ligne_survolee), 0);
        QCOMPARE(ui.Panel_niv2->palette().color(QPalette::WindowText), QColor(Qt::white));
        c.hide();
    }

    void ligne_sous_la_souris_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("ligne");
        QTest::newRow("top") << 0 << 1;
        QTest::newRow("picture 1 bottom") << 26 << 1;
        QTest::newRow("gap after 1") << 27 << 0;
        QTest::newRow("gap end") << 30 << 0;
        QTest::newRow("picture 2") << 31 << 2;
        QTest::newRow("picture 5") << 4 * 31 + 3 << 5;
        QTest::newRow("below 5") << 5 * 31 + 1 << 0;
    }
    void ligne_sous_la_souris() {
        QFETCH(int, y);
        QFETCH(int, ligne);
        QCOMPARE(TForm_choose_niveau::ligne_a_hauteur(y), ligne);
    }

    void jouer_la_ligne_choisie() {
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        const QString un = w.fichier_niveaux("un.niv", 2);
        const QString deux = w.fichier_niveaux("deux.niv", 3);
        w.ecrire("data/inf001", CLE_RECENTS, (un + "\r\n" + deux + "\r\n").toUtf8());
        // The menu command opens the chooser; a click on the second row
        // plays that file.
        QTimer::singleShot(0, &c, [&] {
            souris_sur(c.form()->Panel_niv2, QPoint(20, 10));
            QCOMPARE(int(c.ligne_survolee), 2);
            QTest::mouseClick(c.form()->Panel_niv2, Qt::LeftButton, {}, QPoint(20, 10));
        });
        w.form.new_game_niv_persosClick();
        QVERIFY(!c.isVisible());
        QCOMPARE(w.form.fichier_niveaux, deux);
        QCOMPARE(int(w.form.etat_partie), 0);
        QCOMPARE(int(w.form.game().state().level), 1);
        QCOMPARE(int(w.form.game().state().level_count), 3);
        QVERIFY(w.form.form()->PaintBox_Game->isVisibleTo(&w.form));
        QCOMPARE(recents(w), QStringList({deux, un}));
        QVERIFY(messages.isEmpty());
        w.form.arreter_boucle();
    }

    void jouer_un_fichier_parcouru() {
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        const QString autre = w.fichier_niveaux("autre.niv", 4);
        toolkit::DialogueFichier demande;
        c.OpenDialog1 = [&](QWidget*, const toolkit::DialogueFichier& d) {
            demande = d;
            return autre;
        };
        QTimer::singleShot(0, &c, [&] { c.form()->Btn_LoadLevel->click(); });
        w.form.new_game_niv_persosClick();
        QCOMPARE(demande.titre, w.form.textes_langue.value(10));
        QCOMPARE(demande.filtre, w.form.textes_langue.value(23) + " (*.niv)");
        QCOMPARE(demande.dossier_initial, w.chemin("data/personals levels"));
        QCOMPARE(w.form.fichier_niveaux, autre);
        QCOMPARE(int(w.form.game().state().level_count), 4);
        QCOMPARE(int(w.form.etat_partie), 0);
        QCOMPARE(recents(w), QStringList({autre}));
        w.form.arreter_boucle();

        // Cancelled: nothing chosen, the chooser stays open.
        c.OpenDialog1 = [](QWidget*, const toolkit::DialogueFichier&) { return QString(); };
        c.show();
        c.Btn_LoadLevelClick();
        QVERIFY(c.isVisible());
        QCOMPARE(recents(w), QStringList({autre}));
        c.hide();
    }

    void choix_pour_les_scores() {
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        TForm_meilleurs_scores& s = *w.scores;
        const QString perso = w.fichier_niveaux("perso.niv", 1, {"Lia\t321\t01012006"});
        w.ecrire("data/inf001", CLE_RECENTS, (perso + "\r\n").toUtf8());
        QTimer::singleShot(0, &c, [&] {
            souris_sur(c.form()->Panel_niv1, QPoint(20, 10));
            QTest::mouseClick(c.form()->Panel_niv1, Qt::LeftButton, {}, QPoint(20, 10));
        });
        s.BitBtn_ChargerClick();
        QVERIFY(!c.isVisible());
        QCOMPARE(s.niveau_affiche, perso);
        QCOMPARE(s.form()->Label_Niveau->text(), QString("perso.niv"));
        QCOMPARE(s.form()->Name1->text(), QString("Lia"));
        QCOMPARE(s.form()->Score1->text(), QString("0000321"));
        QCOMPARE(int(w.form.etat_partie), 2);  // no game started

        // The built-in set's button brings the built-in table back.
        QTimer::singleShot(0, &c, [&] { c.form()->BitBtn_Glouto2005->click(); });
        s.BitBtn_ChargerClick();
        QCOMPARE(s.niveau_affiche, QString());
        QCOMPARE(s.form()->Label_Niveau->text(), QString("Glouto 2005"));
        QCOMPARE(s.form()->Name1->text(), QString("-"));
        QCOMPARE(recents(w), QStringList({perso}));
    }

    // Closing the chooser gives the keyboard back to the window that opened
    // it: the score dialog, then, once that is over, the main window (while
    // another window is active).
    void focus_rendu_a_qui_l_a_ouvert() {
        FenetresScores w;
        TForm_choose_niveau& c = *w.choix;
        TForm_meilleurs_scores& s = *w.scores;
        QWidget ailleurs;
        ailleurs.setFocusPolicy(Qt::StrongFocus);
        w.form.show();
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QTimer::singleShot(0, &c, [&] { c.close(); });
        s.BitBtn_ChargerClick();
        QTRY_VERIFY(s.isActiveWindow());
        QCOMPARE(c.mode_choix, QStringLiteral("PLAY"));

        s.hide();
        ailleurs.show();
        ailleurs.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ailleurs));
        c.show();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.close();
        QTRY_VERIFY(w.form.isActiveWindow());
        QVERIFY(w.form.hasFocus());
    }

private:
    QStringList messages;
};

QTEST_MAIN(TestChoixNiveau)
#include "test_level_chooser.moc"
