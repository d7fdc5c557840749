// The life of a game: level cleared, won, lives, game over, pause, end of
// game, placing the figures and the menu states along the way.
#include <QPushButton>
#include <QtTest>

#include "dialogs/formmsgbox.h"
#include "dossier_appli.h"
#include "main/main.h"
#include "main/perdu.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "store/save_fichier.h"
#include "ui_formmsgbox.h"
#include "ui_main.h"

namespace {

// A small level: a wall border, one corridor row with two pellets, and the
// ghost-house cells given (code 3) on row 3.
QByteArray niveau_texte(int maisons) {
    // Builds 17 rows of 27 two-digit codes, each row ending in a newline, so a row is 55 bytes and
    // cell (l, c) starts at l * 55 + 2 * c. Row 1 holds code 0 at columns 1 and 2 and code 2 up to
    // column 25, row 3 holds code 3 in columns 1 to maisons, and every other cell is 4.
    QByteArray t;
    for (int l = 0; l < 17; ++l) {
        for (int c = 0; c < 27; ++c) {
            int code = 4;
            if (l == 1 && c >= 1 && c <= 25) {
                code = c <= 2 ? 0 : 2;
            } else if (l == 3 && c >= 1 && c <= maisons) {
                code = 3;
            }
            t += QByteArray::number(code).rightJustified(2, '0');
        }
        t += '\n';
    }
    return t;
}

struct Etat {
    bool fin_du_jeu, pause;
};

}  // namespace

class TestPartie : public QObject {
    Q_OBJECT

private slots:
    // Collects the text of every toolkit message for the whole run. init empties the list, so each
    // slot sees only its own messages.
    void initTestCase() {
        toolkit::intercepter_messages([this](const toolkit::Message& m) { messages << m.texte; });
    }
    void init() { messages.clear(); }

    void nouvelle_partie_sur_les_niveaux_integres() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
        QVERIFY(!f.form()->fin_du_jeu->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());

        // The built-in set starts at level 1 with 3 lives, 60 levels and 224 pellets. The banner
        // is up and Pause stays disabled until TimerStartLevel fires, which the test triggers by
        // hand.
        f.new_gameClick();
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        QVERIFY(f.boucle_active);
        QCOMPARE(int(f.niveau), 1);
        QCOMPARE(int(f.vies), 3);
        QCOMPARE(f.score, 0);
        QCOMPARE(int(f.nb_niveaux), 60);
        QCOMPARE(int(f.pastilles_restantes), 224);
        QCOMPARE(int(f.nb_fantomes), 4);  // difficulty "1"
        QCOMPARE(int(f.portee_fantomes), 4);
        QCOMPARE(f.attente_depart, uint8_t(1));
        QVERIFY(!f.form()->Panel_Intro->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->text().endsWith(" 1"));
        QVERIFY(f.form()->fin_du_jeu->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());
        QVERIFY(f.TimerStartLevel->enabled());
        // Level 1: the glouto on row 1, column 1 going right; four power pellets.
        QCOMPARE(int(f.glouto.x), 26);
        QCOMPARE(int(f.glouto.y), 26);
        QCOMPARE(int(f.glouto.direction), int(DROITE));
        QCOMPARE(f.cols_grosses_pastilles.size(), 4);

        f.TimerStartLevelTimer();
        QCOMPARE(f.attente_depart, uint8_t(0));
        QVERIFY(!f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Pause->isEnabled());
        // Stops the loop that new_gameClick started, before f is destroyed.
        f.arreter_boucle();
    }

    void le_dernier_pellet_passe_au_niveau_suivant() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.new_gameClick();
        f.TimerStartLevelTimer();
        f.score = 500;
        f.pastilles_restantes = 0;
        // Eating the last pellet adds 1000 to the score (500 becomes 1500) and loads the next
        // level. It also shows that level's banner with Pause disabled again and leaves the game
        // state at 0.
        f.verifier_fin_niveau();
        QCOMPARE(int(f.niveau), 2);
        QCOMPARE(f.score, 1500);
        QCOMPARE(f.attente_depart, uint8_t(1));
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->text().endsWith(" 2"));
        QVERIFY(f.TimerStartLevel->enabled());
        QVERIFY(!f.form()->Pause->isEnabled());
        QCOMPARE(f.etat_partie.load(), uint8_t(0));  // the loop goes on
        QVERIFY(f.pastilles_restantes > 0);
        f.arreter_boucle();
    }

    void apres_le_dernier_niveau_le_panneau_gagne() {
        DossierAppli d;
        const QString chemin = d.chemin() + "data/un niveau.niv";
        TForm1 f(nullptr, d.chemin());
        // A personal level file is the header line, thirty "-" lines and then the grid text,
        // written through a Save_Fichier keyed with cle_niveaux. With one grid, nb_niveaux is 1,
        // and the two code-0 cells are its pellets.
        QByteArray texte = f.entete_niveaux_persos + '\n';
        for (int i = 0; i < 30; ++i) {
            texte += "-\n";
        }
        texte += niveau_texte(4);
        Save_Fichier fichier(f.cle_niveaux);
        fichier.chemin = chemin;
        QVERIFY(ecrire_fichier(fichier, texte, 0, false));

        f.fichier_niveaux = chemin;
        f.nouvelle_partie();
        QCOMPARE(int(f.nb_niveaux), 1);
        QCOMPARE(int(f.pastilles_restantes), 2);
        f.pastilles_restantes = 0;
        // Clearing the only level wins: the state becomes 2, the score gains 1000 and Panel_Win
        // shows text 119. The end menu item stays disabled until Timer_Anim_Jeu_Termine fires
        // after 4000 ms. Its handler stops the timer and leaves the panel up.
        f.verifier_fin_niveau();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QCOMPARE(f.score, 1000);
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
        QCOMPARE(f.form()->Panel_Win->text(), f.textes_langue.value(119));
        QVERIFY(f.Timer_Anim_Jeu_Termine->enabled());
        QCOMPARE(f.Timer_Anim_Jeu_Termine->interval(), 4000);
        QVERIFY(!f.form()->fin_du_jeu->isEnabled());
        f.Timer_Anim_Jeu_TermineTimer();
        QVERIFY(!f.Timer_Anim_Jeu_Termine->enabled());
        QVERIFY(f.form()->fin_du_jeu->isEnabled());
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
    }

    // A level with nothing to eat, from a file made by hand, is cleared as
    // soon as its banner goes, instead of a game that can never end.
    void un_niveau_sans_pastille_est_termine() {
        DossierAppli d;
        const QString chemin = d.chemin() + "data/vide.niv";
        TForm1 f(nullptr, d.chemin());
        QByteArray texte = f.entete_niveaux_persos + '\n';
        for (int i = 0; i < 30; ++i) {
            texte += "-\n";
        }
        // Every code-0 cell becomes 2, so the level loads with no pellet. The level is judged only
        // when TimerStartLevelTimer ends the banner, and it then wins just as eating the last
        // pellet would.
        texte += niveau_texte(4).replace("00", "02");
        Save_Fichier fichier(f.cle_niveaux);
        fichier.chemin = chemin;
        QVERIFY(ecrire_fichier(fichier, texte, 0, false));

        f.fichier_niveaux = chemin;
        f.nouvelle_partie();
        QCOMPARE(int(f.pastilles_restantes), 0);
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        f.TimerStartLevelTimer();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QCOMPARE(f.score, 1000);
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
    }

    // The "all levels cleared" banner shows its whole text in every
    // language: no letter reaches the window's left or right edge.
    void le_panneau_gagne_tient_dans_la_fenetre_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<bool>("perso");
        for (const char* langue : {"FR", "EN", "DE"}) {
            QTest::addRow("%s, personal set", langue) << langue << true;
            QTest::addRow("%s, built-in set", langue) << langue << false;
        }
    }
    void le_panneau_gagne_tient_dans_la_fenetre() {
        QFETCH(QString, langue);
        QFETCH(bool, perso);
        DossierAppli d;
        // The options file is written before the form is constructed. Only its first line, the
        // language, varies between rows.
        Save_Fichier options(71);
        options.chemin = d.chemin() + "data/inf002";
        QVERIFY(ecrire_fichier(options, langue.toLatin1() + "\r\n1\r\n4\r\n1", 0, false));
        TForm1 f(nullptr, d.chemin());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Only whether fichier_niveaux is empty decides the text: 119 for a personal set, 118 for
        // the built-in one. The file itself is not created here.
        f.fichier_niveaux = perso ? d.chemin() + "data/un niveau.niv" : QString();
        f.partie_gagnee();
        QLabel* panneau = f.form()->Panel_Win;
        QCOMPARE(panneau->text(), f.textes_langue.value(perso ? 119 : 118));
        QVERIFY(panneau->isVisible());

        const QImage image = panneau->grab().toImage();
        // A letter pixel is yellowish: red and green above 120, blue below 100. Any such pixel
        // within 4 pixels of either side fails the slot. At least one must lie below Image_Win for
        // the text to count as drawn.
        const auto lettre = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.red() > 120 && c.green() > 120 && c.blue() < 100;
        };
        const int bord = 4;
        int lettres = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!lettre(x, y)) {
                    continue;
                }
                QVERIFY2(x >= bord && x < image.width() - bord,
                         qPrintable(QString("a letter at (%1, %2)").arg(x).arg(y)));
                if (y > f.form()->Image_Win->geometry().bottom()) {
                    ++lettres;  // the text, below the picture
                }
            }
        }
        QVERIFY(lettres > 0);
        f.masquer_jeu(true);
    }

    void un_fichier_illisible_montre_son_message() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.fichier_niveaux = d.chemin() + "absent.niv";
        f.nouvelle_partie();
        // A missing file raises exactly one message, text 62, and leaves the game stopped with the
        // intro still showing.
        QCOMPARE(messages, QStringList{f.textes_langue.value(62)});
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QVERIFY(!f.boucle_active);
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
    }

    void perdre_une_vie_reprend_le_meme_niveau() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.new_gameClick();
        f.TimerStartLevelTimer();
        // The start positions are saved after the banner. The glouto and ghost 0 are then moved
        // and one pellet is marked eaten, to check which of these a lost life restores.
        const Sprites depart = f.glouto;
        const Sprites fantome0 = f.fantomes[0];
        f.grille[1][2] = 2;  // eaten
        f.glouto.x = 78;
        f.fantomes[0].y = 26;

        // commencer_mort takes a life, sets state 2, stops the loop and starts both death timers,
        // and basculer_pause is ignored meanwhile. Two Timer_glouto_died ticks leave image_mort at
        // 2.
        f.commencer_mort();
        QCOMPARE(int(f.vies), 2);
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QVERIFY(!f.boucle_active);
        QCOMPARE(f.glouto.mort, uint16_t(1));
        QVERIFY(f.Timer_Perdu_touche_Fantome->enabled());
        QVERIFY(f.Timer_glouto_died->enabled());
        // Nothing else while dying.
        f.basculer_pause();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        f.Timer_glouto_diedTimer();
        f.Timer_glouto_diedTimer();
        QCOMPARE(int(f.image_mort), 2);

        // With lives left, the end of Timer_Perdu_touche_Fantome restarts the same level. The
        // figures go back to their saved places, eaten pellets stay eaten, the banner shows again
        // and the timer stops.
        f.Timer_Perdu_touche_FantomeTimer();
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        QVERIFY(f.boucle_active);
        QCOMPARE(f.glouto.mort, uint16_t(0));
        QCOMPARE(f.glouto.x, depart.x);
        QCOMPARE(f.glouto.y, depart.y);
        QCOMPARE(f.fantomes[0].y, fantome0.y);
        QCOMPARE(int(f.grille[1][2]), 2);  // the eaten pellet stays eaten
        QCOMPARE(int(f.niveau), 1);
        QCOMPARE(f.attente_depart, uint8_t(1));
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(!f.form()->Pause->isEnabled());
        QVERIFY(!f.Timer_Perdu_touche_Fantome->enabled());
        f.arreter_boucle();
    }

    void la_derniere_vie_mene_au_panneau_perdu() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        // Shown on screen because this slot checks isVisible, which, unlike isVisibleTo, needs the
        // window itself to be visible.
        f.show();
        f.new_gameClick();
        f.TimerStartLevelTimer();
        f.vies = 1;
        // From one life the count drops to 0. The touch timer runs 2700 ms and the death animation
        // ticks every 140 ms.
        f.commencer_mort();
        QCOMPARE(int(f.vies), 0);
        QCOMPARE(f.Timer_Perdu_touche_Fantome->interval(), 2700);
        QCOMPARE(f.Timer_glouto_died->interval(), 140);

        // With no life left, the timer's end creates perdu and starts Timer_anim_End_Game at 3000
        // ms. The test waits up to 5 s for perdu's animation, after which a point mid-height at
        // the left edge and one near the top-right corner are black.
        f.Timer_Perdu_touche_FantomeTimer();
        QVERIFY(f.perdu);
        QVERIFY(f.Timer_anim_End_Game->enabled());
        QCOMPARE(f.Timer_anim_End_Game->interval(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(f.perdu->termine(), 5000);
        // The closing circle leaves the middle black around the dead glouto.
        QCOMPARE(f.img_mem.pixelColor(5, 221), QColor(Qt::black));
        QCOMPARE(f.img_mem.pixelColor(700, 5), QColor(Qt::black));

        // The end of Timer_anim_End_Game drops perdu, hides the game box and shows Panel_Lost. The
        // end item stays enabled and Pause is disabled.
        f.Timer_anim_End_GameTimer();
        QVERIFY(!f.perdu);
        QVERIFY(f.form()->Panel_Lost->isVisible());
        QVERIFY(!f.form()->PaintBox_Game->isVisible());
        QVERIFY(f.form()->fin_du_jeu->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
    }

    void placement_des_fantomes_data() {
        QTest::addColumn<int>("maisons");
        QTest::addColumn<int>("voulus");
        QTest::addColumn<QList<int>>("colonnes");
        // Ghosts take the house cells left to right and start again from the first when there are
        // more ghosts than cells: three cells and five ghosts give columns 1, 2, 3, 1, 2. A level
        // with no code-3 cell gets no ghost.
        QTest::newRow("two cells, four ghosts") << 2 << 4 << QList<int>{1, 2, 1, 2};
        QTest::newRow("one cell, five ghosts") << 1 << 5 << QList<int>{1, 1, 1, 1, 1};
        QTest::newRow("six cells, four ghosts") << 6 << 4 << QList<int>{1, 2, 3, 4};
        QTest::newRow("three cells, five ghosts") << 3 << 5 << QList<int>{1, 2, 3, 1, 2};
        QTest::newRow("no ghost house") << 0 << 4 << QList<int>{};
    }
    void placement_des_fantomes() {
        QFETCH(int, maisons);
        QFETCH(int, voulus);
        QFETCH(QList<int>, colonnes);
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        const QByteArray texte = niveau_texte(maisons);
        for (int l = 0; l < 17; ++l) {
            for (int c = 0; c < 27; ++c) {
                // Parses the level text straight into grille, two digits per cell, without loading
                // any level file.
                f.grille[l][c] = int16_t(texte.mid(l * 55 + 2 * c, 2).toInt());
            }
        }
        f.nb_fantomes_partie = int16_t(voulus);
        // A fixed seed makes whatever aleatoire decides in placer_figures repeat between runs. The
        // checks only ask that the colours be distinct and each direction be at most 3.
        f.aleatoire.semer(7);
        f.placer_figures();
        QCOMPARE(int(f.nb_fantomes), colonnes.size());
        QSet<int> couleurs;
        for (int i = 0; i < colonnes.size(); ++i) {
            QCOMPARE(int(f.fantomes[i].x), 26 * colonnes[i]);
            QCOMPARE(int(f.fantomes[i].y), 26 * 3);
            QCOMPARE(int(f.fantomes[i].ralenti), 1);
            QVERIFY(f.fantomes[i].direction <= 3);
            couleurs.insert(f.fantomes[i].couleur);
        }
        QCOMPARE(couleurs.size(), colonnes.size());
        // The glouto goes to row 1, column 1, which is (26, 26), facing DROITE with no turn
        // requested.
        QCOMPARE(int(f.glouto.x), 26);
        QCOMPARE(int(f.glouto.y), 26);
        QCOMPARE(int(f.glouto.direction), int(DROITE));
        QCOMPARE(int(f.glouto.direction_demandee), int(AUCUNE));
    }

    void difficile_place_cinq_fantomes() {
        DossierAppli d;
        Save_Fichier options(71);
        options.chemin = d.chemin() + "data/inf002";
        // The second line is "2" where the other slots use "1". Each new game, for every seed,
        // must then place five ghosts of five different colours with portee_fantomes 5.
        QVERIFY(ecrire_fichier(options, "FR\r\n2\r\n4\r\n1", 0, false));
        TForm1 f(nullptr, d.chemin());
        for (quint32 graine : {1u, 2u, 3u, 99u}) {
            f.new_gameClick();
            f.aleatoire.semer(graine);
            f.placer_figures();
            QCOMPARE(int(f.nb_fantomes), 5);
            QCOMPARE(int(f.portee_fantomes), 5);
            QSet<int> couleurs;
            for (int i = 0; i < 5; ++i) {
                couleurs.insert(f.fantomes[i].couleur);
            }
            QCOMPARE(couleurs.size(), 5);
        }
        f.arreter_boucle();
    }

    void depart_en_derniere_colonne() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        for (auto& ligne : f.grille) {
            ligne.fill(4);
        }
        // The only open cell is in the last row and column, so the glouto starts at (26 * 26, 16 *
        // 26) = (676, 416) and faces HAUT instead of DROITE.
        f.grille[16][26] = 2;  // the only corridor cell: last row and column
        f.grille[5][5] = 3;
        f.nb_fantomes_partie = 4;
        f.placer_figures();
        QCOMPARE(int(f.glouto.x), 676);
        QCOMPARE(int(f.glouto.y), 416);
        QCOMPARE(int(f.glouto.direction), int(HAUT));
    }

    void pause_et_reprise() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.new_gameClick();
        f.TimerStartLevelTimer();
        // The first PauseClick sets state 1, stops the loop and thread_bouche, shows Panel_Pause,
        // changes the menu text to 56 and starts Timer_Joystick_Pause. The second click undoes all
        // of this and sets text 54.
        f.PauseClick();
        QCOMPARE(f.etat_partie.load(), uint8_t(1));
        QVERIFY(!f.boucle_active && !f.thread_bouche);
        QVERIFY(f.form()->Panel_Pause->isVisibleTo(&f));
        QCOMPARE(f.form()->Pause->text(), f.textes_langue.value(56));
        QVERIFY(f.Timer_Joystick_Pause->enabled());
        f.PauseClick();
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        QVERIFY(f.boucle_active && f.thread_bouche);
        QVERIFY(!f.form()->Panel_Pause->isVisibleTo(&f));
        QCOMPARE(f.form()->Pause->text(), f.textes_langue.value(54));
        f.arreter_boucle();
    }

    void fin_du_jeu_demande_et_reprend_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("fini");
        QTest::newRow("no") << "BtnNon" << false;
        QTest::newRow("closed") << "" << false;
        QTest::newRow("yes") << "BtnYes" << true;
    }
    void fin_du_jeu_demande_et_reprend() {
        QFETCH(QString, bouton);
        QFETCH(bool, fini);
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        // MsgBox points at a box made for this form. It is reset at the end because box does not
        // outlive the slot.
        TMsgBox box(dialog_context(f));
        MsgBox = &box;
        f.show();
        f.new_gameClick();
        f.TimerStartLevelTimer();
        // 255 matches no value the checks accept, so if the single shot never runs, the comparison
        // fails.
        uint8_t etat_pendant = 255;
        // Runs while the question is open: it records the state, then clicks the named button or,
        // for an empty name, closes the box.
        QTimer::singleShot(100, &box, [&] {
            etat_pendant = f.etat_partie;
            if (bouton.isEmpty()) {
                box.close();
            } else {
                box.findChild<QPushButton*>(bouton)->click();
            }
        });
        // The checks after trigger rely on the answer having been given. Yes ends the game and
        // returns to the intro, while No or closing the box resumes play without the pause panel.
        f.form()->fin_du_jeu->trigger();
        QCOMPARE(etat_pendant, uint8_t(1));  // paused while asking
        if (fini) {
            QCOMPARE(f.etat_partie.load(), uint8_t(2));
            QVERIFY(f.form()->Panel_Intro->isVisible());
            QVERIFY(!f.form()->fin_du_jeu->isEnabled());
        } else {
            QCOMPARE(f.etat_partie.load(), uint8_t(0));
            QVERIFY(f.boucle_active);
            QVERIFY(!f.form()->Panel_Pause->isVisible());
        }
        f.arreter_boucle();
        MsgBox = nullptr;
    }

    void menus_au_fil_d_une_partie() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        // Pairs whether the end item and Pause are enabled, read at each stage of one game from
        // the intro to the lost panel and back.
        auto etat = [&] {
            return QPair<bool, bool>(f.form()->fin_du_jeu->isEnabled(),
                                     f.form()->Pause->isEnabled());
        };
        using P = QPair<bool, bool>;
        QCOMPARE(etat(), P(false, false));  // intro
        f.new_gameClick();
        QCOMPARE(etat(), P(true, false));  // banner
        f.TimerStartLevelTimer();
        QCOMPARE(etat(), P(true, true));  // playing
        f.PauseClick();
        QCOMPARE(etat(), P(true, true));  // paused
        f.PauseClick();
        f.pastilles_restantes = 0;
        f.verifier_fin_niveau();
        QCOMPARE(etat(), P(true, false));  // next banner
        f.TimerStartLevelTimer();
        f.vies = 1;
        f.commencer_mort();
        f.Timer_Perdu_touche_FantomeTimer();
        // Enabled until the lost panel hides the game, but pausing does
        // nothing once the game is stopped.
        QCOMPARE(etat(), P(true, true));  // game over
        f.PauseClick();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QTRY_VERIFY_WITH_TIMEOUT(f.perdu && f.perdu->termine(), 5000);
        f.Timer_anim_End_GameTimer();
        QCOMPARE(etat(), P(true, false));  // lost panel
        // Ending the game from the lost panel returns to the intro and disables both items.
        f.fin_du_jeuClick();
        QCOMPARE(etat(), P(false, false));  // back to the intro
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
    }

private:
    // Texts of the messages caught by the handler set in initTestCase.
    QStringList messages;
};

int main(int argc, char** argv) {
    // The project's Application is built before the test object, and qExec then runs every slot
    // under it.
    Application app(argc, argv);
    TestPartie t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_partie.moc"
