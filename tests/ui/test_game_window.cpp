// The window along a game: what it shows at the start, on a level cleared,
// won, a life lost, game over, pause and end of game, and the menu states
// along the way. The rules themselves are the game model's (tests/model);
// here the model is driven through game time and the window's commands.
#include <QPushButton>
#include <QtTest>

#include "dialogs/message_box.h"
#include "app_folder.h"
#include "ui/main_window.h"
#include "ui/game_over_animation.h"
#include "window_game.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "ui_message_box.h"
#include "ui_main_window.h"

namespace {

// A small level: a wall border, one corridor row with two pellets, and the
// ghost-house cells given (code 3) on row 3.
QByteArray niveau_texte(int maisons) {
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

}  // namespace

class TestPartie : public QObject {
    Q_OBJECT

private slots:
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

        f.new_gameClick();
        const GameState& s = f.game().state();
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        QVERIFY(f.boucle_en_cours());
        QCOMPARE(int(s.level), 1);
        QCOMPARE(int(s.lives), 3);
        QCOMPARE(s.score, 0);
        QCOMPARE(int(s.level_count), 60);
        QCOMPARE(s.pellets_left, 224);
        QCOMPARE(s.ghost_count, 4);  // difficulty "1"
        QCOMPARE(s.ghost_range, 4);
        QVERIFY(s.waiting_start);
        QVERIFY(!f.form()->Panel_Intro->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->text().endsWith(" 1"));
        QVERIFY(f.form()->fin_du_jeu->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());
        // Level 1: the glouto on row 1, column 1 going right; four power pellets.
        QCOMPARE(int(s.glouto.x), 26);
        QCOMPARE(int(s.glouto.y), 26);
        QCOMPARE(int(s.glouto.direction), int(RIGHT));
        QCOMPARE(s.power_pellet_cells.size(), size_t(4));

        passer_le_bandeau(f);
        QVERIFY(!s.waiting_start);
        QVERIFY(!f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Pause->isEnabled());
        f.abandonner_partie();
    }

    void le_dernier_pellet_passe_au_niveau_suivant() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.new_gameClick();
        passer_le_bandeau(f);
        GameState& s = f.model_for_tests().setup_state();
        s.score = 500;
        s.pellets_left = 0;
        f.model_for_tests().check_level_end();
        f.suivre_modele();
        QCOMPARE(int(s.level), 2);
        QCOMPARE(s.score, 1500);
        QVERIFY(s.waiting_start);
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->text().endsWith(" 2"));
        QVERIFY(!f.form()->Pause->isEnabled());
        QCOMPARE(f.etat_partie.load(), uint8_t(0));  // the game goes on
        QVERIFY(f.boucle_en_cours());
        QVERIFY(s.pellets_left > 0);
        f.abandonner_partie();
    }

    void apres_le_dernier_niveau_le_panneau_gagne() {
        DossierAppli d;
        const QString chemin = d.chemin() + "data/un niveau.niv";
        TForm1 f(nullptr, d.chemin());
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
        GameState& s = f.model_for_tests().setup_state();
        QCOMPARE(int(s.level_count), 1);
        QCOMPARE(s.pellets_left, 2);
        s.pellets_left = 0;
        f.model_for_tests().check_level_end();
        f.suivre_modele();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QCOMPARE(s.score, 1000);
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
        QCOMPARE(f.form()->Panel_Win->text(), f.textes_langue.value(119));
        QVERIFY(!f.form()->fin_du_jeu->isEnabled());
        avancer(f, 3999);
        QVERIFY(!f.form()->fin_du_jeu->isEnabled());
        avancer(f, 1);
        QVERIFY(f.form()->fin_du_jeu->isEnabled());
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
        QVERIFY(!f.boucle_en_cours());  // nothing left to time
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
        texte += niveau_texte(4).replace("00", "02");
        Save_Fichier fichier(f.cle_niveaux);
        fichier.chemin = chemin;
        QVERIFY(ecrire_fichier(fichier, texte, 0, false));

        f.fichier_niveaux = chemin;
        f.nouvelle_partie();
        QCOMPARE(f.game().state().pellets_left, 0);
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        passer_le_bandeau(f);
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QCOMPARE(f.game().state().score, 1000);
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
        Save_Fichier options(71);
        options.chemin = d.chemin() + "data/inf002";
        QVERIFY(ecrire_fichier(options, langue.toLatin1() + "\r\n1\r\n4\r\n1", 0, false));
        TForm1 f(nullptr, d.chemin());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.fichier_niveaux = perso ? d.chemin() + "data/un niveau.niv" : QString();
        // A one-level set with nothing to eat: won as its banner ends.
        GameSetup partie;
        partie.level_text = "-\n" + niveau_texte(4).replace("00", "02");
        f.jouer_partie(partie);
        passer_le_bandeau(f);
        QLabel* panneau = f.form()->Panel_Win;
        QCOMPARE(panneau->text(), f.textes_langue.value(perso ? 119 : 118));
        QVERIFY(panneau->isVisible());

        const QImage image = panneau->grab().toImage();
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
        QCOMPARE(messages, QStringList{f.textes_langue.value(62)});
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QVERIFY(!f.boucle_en_cours());
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
    }

    void perdre_une_vie_reprend_le_meme_niveau() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.new_gameClick();
        GameState& s = f.model_for_tests().setup_state();
        const Glouto depart = s.glouto;
        passer_le_bandeau(f);
        QCOMPARE(int(s.grid[1][2]), int(cell::PELLET));
        s.glouto.x = 52;  // eats the pellet of row 1, column 2
        avancer(f, 10);
        QCOMPARE(int(s.grid[1][2]), int(cell::CORRIDOR));
        s.glouto.x = 78;

        attraper_le_glouto(f);
        QCOMPARE(int(s.lives), 2);
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QVERIFY(!f.thread_bouche && !f.thread_fantomes);
        QVERIFY(s.glouto.dead);
        // Nothing else while dying: no pause, nothing moves but the death.
        f.basculer_pause();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        const int16_t x_fantome = s.ghosts[1].x;
        avancer(f, 2 * 140);
        QCOMPARE(s.death_frame, 2);
        QCOMPARE(s.ghosts[1].x, x_fantome);

        avancer(f, 2700 - 2 * 140);
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        QVERIFY(f.boucle_en_cours() && f.thread_bouche);
        QVERIFY(!s.glouto.dead);
        QCOMPARE(s.glouto.x, depart.x);
        QCOMPARE(s.glouto.y, depart.y);
        QCOMPARE(int(s.grid[1][2]), int(cell::CORRIDOR));  // the eaten pellet stays eaten
        QCOMPARE(int(s.level), 1);
        QVERIFY(s.waiting_start);
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(!f.form()->Pause->isEnabled());
        // The frame starts again from the maze as eaten.
        QCOMPARE(f.img_mem.pixelColor(2 * 26 + 13, 26 + 13), QColor(Qt::black));
        f.abandonner_partie();
    }

    void la_derniere_vie_mene_au_panneau_perdu() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.show();
        f.new_gameClick();
        passer_le_bandeau(f);
        f.model_for_tests().setup_state().lives = 1;
        attraper_le_glouto(f);
        QCOMPARE(int(f.game().state().lives), 0);

        avancer(f, 2700);
        QVERIFY(f.perdu);
        QTRY_VERIFY_WITH_TIMEOUT(f.perdu->termine(), 5000);
        // The closing circle leaves the middle black around the dead glouto.
        QCOMPARE(f.img_mem.pixelColor(5, 221), QColor(Qt::black));
        QCOMPARE(f.img_mem.pixelColor(700, 5), QColor(Qt::black));
        QVERIFY(!f.form()->Panel_Lost->isVisible());

        avancer(f, 3000);
        QVERIFY(!f.perdu);
        QVERIFY(f.form()->Panel_Lost->isVisible());
        QVERIFY(!f.form()->PaintBox_Game->isVisible());
        QVERIFY(f.form()->fin_du_jeu->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QVERIFY(!f.boucle_en_cours());
    }

    // The difficulty of the options file reaches the game.
    void difficile_place_cinq_fantomes() {
        DossierAppli d;
        Save_Fichier options(71);
        options.chemin = d.chemin() + "data/inf002";
        QVERIFY(ecrire_fichier(options, "FR\r\n2\r\n4\r\n1", 0, false));
        TForm1 f(nullptr, d.chemin());
        f.new_gameClick();
        QCOMPARE(f.game().state().ghost_count, 5);
        QCOMPARE(f.game().state().ghost_range, 5);
        QCOMPARE(f.game().setup().difficulty, 2);
        f.abandonner_partie();
    }

    void pause_et_reprise() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        f.new_gameClick();
        passer_le_bandeau(f);
        f.PauseClick();
        QCOMPARE(f.etat_partie.load(), uint8_t(1));
        QVERIFY(!f.boucle_en_cours() && !f.thread_bouche);
        QVERIFY(f.form()->Panel_Pause->isVisibleTo(&f));
        QCOMPARE(f.form()->Pause->text(), f.textes_langue.value(56));
        QVERIFY(f.Timer_Joystick_Pause->enabled());
        QVERIFY(!f.game_clock->running());
        f.PauseClick();
        QCOMPARE(f.etat_partie.load(), uint8_t(0));
        QVERIFY(f.boucle_en_cours() && f.thread_bouche);
        QVERIFY(!f.form()->Panel_Pause->isVisibleTo(&f));
        QCOMPARE(f.form()->Pause->text(), f.textes_langue.value(54));
        QVERIFY(f.game_clock->running());
        f.abandonner_partie();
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
        TMsgBox box(dialog_context(f));
        MsgBox = &box;
        f.show();
        f.new_gameClick();
        passer_le_bandeau(f);
        uint8_t etat_pendant = 255;
        QTimer::singleShot(100, &box, [&] {
            etat_pendant = f.etat_partie;
            if (bouton.isEmpty()) {
                box.close();
            } else {
                box.findChild<QPushButton*>(bouton)->click();
            }
        });
        f.form()->fin_du_jeu->trigger();
        QCOMPARE(etat_pendant, uint8_t(1));  // paused while asking
        if (fini) {
            QCOMPARE(f.etat_partie.load(), uint8_t(2));
            QCOMPARE(f.game().state().phase, Phase::Stopped);
            QVERIFY(f.form()->Panel_Intro->isVisible());
            QVERIFY(!f.form()->fin_du_jeu->isEnabled());
        } else {
            QCOMPARE(f.etat_partie.load(), uint8_t(0));
            QVERIFY(f.boucle_en_cours());
            QVERIFY(!f.form()->Panel_Pause->isVisible());
        }
        f.abandonner_partie();
        MsgBox = nullptr;
    }

    void menus_au_fil_d_une_partie() {
        DossierAppli d;
        TForm1 f(nullptr, d.chemin());
        auto etat = [&] {
            return QPair<bool, bool>(f.form()->fin_du_jeu->isEnabled(),
                                     f.form()->Pause->isEnabled());
        };
        using P = QPair<bool, bool>;
        QCOMPARE(etat(), P(false, false));  // intro
        f.new_gameClick();
        QCOMPARE(etat(), P(true, false));  // banner
        passer_le_bandeau(f);
        QCOMPARE(etat(), P(true, true));  // playing
        f.PauseClick();
        QCOMPARE(etat(), P(true, true));  // paused
        f.PauseClick();
        f.model_for_tests().setup_state().pellets_left = 0;
        f.model_for_tests().check_level_end();
        f.suivre_modele();
        QCOMPARE(etat(), P(true, false));  // next banner
        passer_le_bandeau(f);
        f.model_for_tests().setup_state().lives = 1;
        attraper_le_glouto(f);
        avancer(f, 2700);
        // Enabled until the lost panel hides the game, but pausing does
        // nothing once the game is stopped.
        QCOMPARE(etat(), P(true, true));  // game over
        f.PauseClick();
        QCOMPARE(f.etat_partie.load(), uint8_t(2));
        QTRY_VERIFY_WITH_TIMEOUT(f.perdu && f.perdu->termine(), 5000);
        avancer(f, 3000);
        QCOMPARE(etat(), P(true, false));  // lost panel
        f.fin_du_jeuClick();
        QCOMPARE(etat(), P(false, false));  // back to the intro
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
    }

private:
    QStringList messages;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestPartie t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_game_window.moc"
