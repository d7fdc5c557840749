// Bonus items and the two powers: the item schedule, where an item is laid,
// its animation and expiry, what each kind does when eaten, and the removal
// of an item by a level start or a lost life. Timer handlers run through
// their timers' signals.
#include <QtTest>
#include <memory>

#include "dossier_appli.h"
#include "main/aleatoire.h"
#include "plateau_bonus.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"

using namespace plateau;

namespace {

const QColor FOND(255, 0, 255);

bool delai_d_attente(int intervalle) {
    return intervalle >= 10000 && intervalle <= 22999;
}

// The cell of the first pellet at or after row 5 (away from the figures'
// start places of a built-in level).
QPoint premiere_pastille(const TForm1& f) {
    for (int l = 5; l < NB_LIGNES; ++l) {
        for (int c = 1; c < NB_COLONNES; ++c) {
            if (f.grille[l][c] == PASTILLE) {
                return QPoint(c, l);
            }
        }
    }
    return QPoint(-1, -1);
}

// Lays an item of kind `sorte` on a cell of the level being played, keeping
// the rest of the level as it is.
bool poser_option_dans_le_niveau(TForm1& f, QPoint cellule, int sorte) {
    const Grille niveau = f.grille;
    if (!poser_option(f, cellule.y(), cellule.x(), niveau[cellule.y()][cellule.x()], sorte)) {
        return false;
    }
    const int16_t code = f.grille[cellule.y()][cellule.x()];
    f.grille = niveau;
    f.grille[cellule.y()][cellule.x()] = code;
    return true;
}

QImage tuile(const TForm1& f, int code) {
    return en_rgb(f.bitmaps_cases[code]);
}

}  // namespace

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void init() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
        f = std::make_unique<TForm1>(nullptr, dossier.chemin());
        f->charger_graphismes();
        f->etat_partie = 0;
        f->img_mem.fill(FOND);
        f->img_cache_level.fill(FOND);
    }
    void cleanup() {
        f->arreter_boucle();
        f.reset();
        toolkit::intercepter_messages(nullptr);
    }

    // Each kind owns one block of the draws 0 to 18, in kind order, sized
    // 4 : 2 : 4 : 2 : 3 : 2 : 2.
    void sortes_et_chances() {
        QList<int> nombres(7, 0);
        int precedente = 0;
        for (int tirage = 0; tirage < 19; ++tirage) {
            const int sorte = TForm1::sorte_option(tirage);
            QVERIFY2(sorte == precedente || sorte == precedente + 1,
                     qPrintable(QString::number(tirage)));
            precedente = sorte;
            nombres[sorte] += 1;
        }
        QCOMPARE(nombres, (QList<int>{4, 2, 4, 2, 3, 2, 2}));
    }

    // The wait before the next item: 10 000 ms plus a draw modulo 13 000.
    void delai_avant_l_option_data() {
        QTest::addColumn<uint>("graine");
        QTest::newRow("1") << 1u;
        QTest::newRow("12345") << 12345u;
        QTest::newRow("2^32 - 1") << 0xFFFFFFFFu;
        QTest::newRow("1999999") << 1999999u;
    }
    void delai_avant_l_option() {
        QFETCH(uint, graine);
        Aleatoire temoin;
        temoin.semer(graine);
        f->aleatoire.semer(graine);
        f->prochaine_option();
        QCOMPARE(f->Timer_Options->interval(), 10000 + temoin.tirer() % 13000);
        for (int i = 0; i < 200; ++i) {
            f->prochaine_option();
            QVERIFY(delai_d_attente(f->Timer_Options->interval()));
        }
    }

    // Where an item may be laid. Cells are (column, row) on walls; the item
    // must land on a pellet or empty cell, under a figure or not.
    void placement_data() {
        QTest::addColumn<QList<QPoint>>("pastilles");
        QTest::addColumn<QList<QPoint>>("vides");
        QTest::addColumn<QList<QPoint>>("interdites");  // power pellets, ghost house
        QTest::addColumn<QPoint>("glouto");
        const QPoint loin(0, 0);
        QTest::newRow("une case vide")
            << QList<QPoint>{} << QList<QPoint>{{7, 5}} << QList<QPoint>{} << loin;
        QTest::newRow("une pastille dans le coin")
            << QList<QPoint>{{26, 16}} << QList<QPoint>{} << QList<QPoint>{} << loin;
        QTest::newRow("entre grosses pastilles et maison")
            << QList<QPoint>{{5, 3}} << QList<QPoint>{}
            << QList<QPoint>{{3, 3}, {4, 3}, {6, 3}, {5, 2}, {5, 4}, {0, 0}} << loin;
        QTest::newRow("sous le glouto")
            << QList<QPoint>{} << QList<QPoint>{{13, 8}} << QList<QPoint>{} << QPoint(13, 8);
        QList<QPoint> pastilles, vides, interdites;
        for (int l = 0; l < NB_LIGNES; ++l) {
            for (int c = 0; c < NB_COLONNES; ++c) {
                QList<QPoint>& liste =
                    (l + c) % 2 != 0 ? interdites : (c % 4 == 0 ? pastilles : vides);
                liste << QPoint(c, l);
            }
        }
        QTest::newRow("damier") << pastilles << vides << interdites << loin;
    }
    void placement() {
        QFETCH(QList<QPoint>, pastilles);
        QFETCH(QList<QPoint>, vides);
        QFETCH(QList<QPoint>, interdites);
        QFETCH(QPoint, glouto);
        remplir(*f, MUR);
        for (const QPoint& p : pastilles) {
            f->grille[p.y()][p.x()] = PASTILLE;
        }
        for (const QPoint& p : vides) {
            f->grille[p.y()][p.x()] = VIDE;
        }
        for (int i = 0; i < interdites.size(); ++i) {
            f->grille[interdites[i].y()][interdites[i].x()] =
                int16_t(i % 2 == 0 ? GROSSE_PASTILLE : MAISON);
        }
        f->glouto.x = int16_t(glouto.x() * T);
        f->glouto.y = int16_t(glouto.y() * T);
        const Grille avant = f->grille;
        f->Timer_Options->setEnabled(true);

        emit f->Timer_Options->timeout();

        QCOMPARE(int(f->option_presente), 1);
        const QPoint cellule(f->option_col, f->option_lig);
        QVERIFY2(pastilles.contains(cellule) || vides.contains(cellule),
                 qPrintable(QStringLiteral("(%1, %2)").arg(cellule.x()).arg(cellule.y())));
        if (glouto != QPoint(0, 0)) {
            QCOMPARE(cellule, glouto);
        }
        QCOMPARE(int(f->option_dessous), int(avant[cellule.y()][cellule.x()]));
        const int code = f->grille[cellule.y()][cellule.x()];
        QVERIFY(code >= 80 && code <= 86);
        Grille apres = f->grille;
        apres[cellule.y()][cellule.x()] = avant[cellule.y()][cellule.x()];
        QVERIFY(apres == avant);  // no other cell touched

        QVERIFY(f->Timer_Options->enabled());
        QCOMPARE(f->Timer_Options->interval(), 9300);
        QVERIFY(f->Timer_Animer_Option->enabled());
        QCOMPARE(f->Timer_Animer_Option->interval(), 150);
        QCOMPARE(int(f->option_etape), 0);
        const QRect zone = case_pixels(cellule.y(), cellule.x());
        QCOMPARE(en_rgb(f->img_mem.copy(zone)), image_option(*f, code - 80, 0));
        QCOMPARE(en_rgb(f->img_cache_level.copy(zone)), image_option(*f, code - 80, 0));
    }

    // No pellet and no empty cell: nothing is laid, and the wait goes on.
    void aucune_case_libre() {
        remplir(*f, MUR);
        f->grille[4][4] = GROSSE_PASTILLE;
        f->grille[5][5] = MAISON;
        const Grille avant = f->grille;
        f->Timer_Options->setInterval(12345);
        f->Timer_Options->setEnabled(true);
        emit f->Timer_Options->timeout();
        QCOMPARE(int(f->option_presente), 0);
        QVERIFY(f->grille == avant);
        QVERIFY(f->Timer_Options->enabled());
        QCOMPARE(f->Timer_Options->interval(), 12345);
        QVERIFY(!f->Timer_Animer_Option->enabled());
    }

    // Paused or stopped: no item comes, and one lying there goes.
    void hors_du_jeu() {
        remplir(*f, VIDE);
        f->etat_partie = 1;
        f->Timer_Options->setEnabled(true);
        emit f->Timer_Options->timeout();
        QCOMPARE(int(f->option_presente), 0);

        f->etat_partie = 0;
        QVERIFY(poser_option(*f, 6, 6, PASTILLE, 2));
        QCOMPARE(int(f->option_presente), 1);
        f->etat_partie = 2;
        emit f->Timer_Options->timeout();
        QCOMPARE(int(f->option_presente), 0);
        QCOMPARE(int(f->grille[6][6]), PASTILLE);
    }

    // An item not eaten goes after its 9.3 s and gives its cell back; the
    // drawing repaints the cell in both images and sends it to the screen
    // once.
    void expiration() {
        f->Timer_Options->setEnabled(true);
        QVERIFY(poser_option(*f, 4, 6, PASTILLE, 1));
        QCOMPARE(f->Timer_Options->interval(), 9300);

        emit f->Timer_Options->timeout();

        QCOMPARE(int(f->option_presente), 0);
        QCOMPARE(int(f->grille[4][6]), PASTILLE);
        QVERIFY(!f->Timer_Animer_Option->enabled());
        QVERIFY(f->Timer_Options->enabled());
        QVERIFY(delai_d_attente(f->Timer_Options->interval()));

        const QRect zone = case_pixels(4, 6);
        f->dessiner_image();
        QCOMPARE(en_rgb(f->img_cache_level.copy(zone)), tuile(*f, PASTILLE));
        QCOMPARE(en_rgb(f->img_mem.copy(zone)), tuile(*f, PASTILLE));
        QVERIFY(f->zones_envoyees.contains(zone));
        f->dessiner_image();
        QVERIFY(!f->zones_envoyees.contains(zone));

        // The next timeout lays the next item.
        emit f->Timer_Options->timeout();
        QCOMPARE(int(f->option_presente), 1);
    }

    // Frame 0 for 3.3 s, then frames 1, 2, 1, 2, 1, 2 for 50 ms each, in
    // both images; a cell no longer holding an item is left alone.
    void animation() {
        QVERIFY(poser_option(*f, 2, 3, VIDE, 3));
        const QRect zone = case_pixels(2, 3);
        const QList<int> images{0, 1, 2, 1, 2, 1, 2, 0, 1};
        const QList<int> intervalles{3300, 50, 50, 50, 50, 50, 50, 3300, 50};
        for (int pas = 0; pas < images.size(); ++pas) {
            f->img_mem.fill(FOND);
            f->img_cache_level.fill(FOND);
            emit f->Timer_Animer_Option->timeout();
            QCOMPARE(f->Timer_Animer_Option->interval(), intervalles[pas]);
            QCOMPARE(en_rgb(f->img_mem.copy(zone)), image_option(*f, 3, images[pas]));
            QCOMPARE(en_rgb(f->img_cache_level.copy(zone)), image_option(*f, 3, images[pas]));
            QCOMPARE(int(f->option_etape), (pas + 1) % 7);
        }
        f->grille[2][3] = VIDE;
        f->img_mem.fill(FOND);
        emit f->Timer_Animer_Option->timeout();
        QCOMPARE(f->img_mem.pixelColor(zone.center()), FOND);
    }

    // What each kind gives when the glouto stands on it, with the pellet
    // under it when there was one.
    void effets_data() {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("dessous");
        QTest::addColumn<int>("vies_avant");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("vies");
        QTest::addColumn<int>("bombes");
        QTest::addColumn<int>("masque");
        QTest::addColumn<int>("invisible");
        QTest::addColumn<int>("mangeable");
        QTest::addColumn<int>("pastilles");
        // sorte dessous vies_avant | score vies bombes masque invisible mangeable pastilles
        QTest::newRow("coupe") << 0 << VIDE << 3 << 1150 << 3 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("coupe sur une pastille")
            << 0 << PASTILLE << 3 << 1152 << 3 << 1 << 0 << 0 << 0 << 4;
        QTest::newRow("cœur") << 1 << VIDE << 3 << 1000 << 4 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("cœur à 6 vies") << 1 << VIDE << 6 << 1000 << 7 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("cœur à 7 vies") << 1 << PASTILLE << 7 << 1002 << 7 << 1 << 0 << 0 << 0 << 4;
        QTest::newRow("étoile") << 2 << VIDE << 3 << 1070 << 3 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("marteau") << 3 << VIDE << 3 << 1000 << 3 << 1 << 0 << 0 << 1 << 5;
        QTest::newRow("bombe") << 4 << VIDE << 3 << 1000 << 3 << 2 << 0 << 0 << 0 << 5;
        QTest::newRow("masque") << 5 << VIDE << 3 << 1000 << 3 << 1 << 1 << 0 << 0 << 5;
        QTest::newRow("invisibilité") << 6 << PASTILLE << 3 << 1002 << 3 << 1 << 0 << 1 << 0 << 4;
    }
    void effets() {
        QFETCH(int, sorte);
        QFETCH(int, dessous);
        QFETCH(int, vies_avant);
        QFETCH(int, score);
        QFETCH(int, vies);
        QFETCH(int, bombes);
        QFETCH(int, masque);
        QFETCH(int, invisible);
        QFETCH(int, mangeable);
        QFETCH(int, pastilles);
        f->score = 1000;
        f->vies = uint16_t(vies_avant);
        f->nb_bombes = 1;
        f->image_explosion = 5;
        f->pastilles_restantes = 5;
        f->nb_fantomes = 1;
        f->fantomes[0].x = 3 * T;
        f->fantomes[0].y = 3 * T;
        f->Timer_Options->setEnabled(true);
        QVERIFY(poser_option(*f, 8, 13, dessous, sorte));
        f->glouto.x = 13 * T;
        f->glouto.y = 8 * T;

        f->manger_case();

        QCOMPARE(f->score, score);
        QCOMPARE(int(f->vies), vies);
        QCOMPARE(int(f->nb_bombes), bombes);
        QCOMPARE(int(f->image_explosion), sorte == 4 ? 0 : 5);
        QCOMPARE(int(f->glouto.masque), masque);
        QCOMPARE(int(f->glouto.invisible), invisible);
        QCOMPARE(int(f->fantomes[0].mangeable), mangeable);
        QCOMPARE(f->Timer_fant_mangeables1->enabled(), mangeable == 1);
        QCOMPARE(int(f->pastilles_restantes), pastilles);
        // The item is gone, its cell empty, the next one on its way.
        QCOMPARE(int(f->grille[8][13]), VIDE);
        QCOMPARE(int(f->option_presente), 0);
        QVERIFY(!f->Timer_Animer_Option->enabled());
        QVERIFY(f->Timer_Options->enabled());
        QVERIFY(delai_d_attente(f->Timer_Options->interval()));
        f->dessiner_image();
        QCOMPARE(en_rgb(f->img_cache_level.copy(case_pixels(8, 13))), tuile(*f, VIDE));
    }

    // The glouto takes the item only standing exactly on its cell.
    void pas_tout_a_fait_sur_la_case() {
        QVERIFY(poser_option(*f, 8, 13, VIDE, 0));
        f->glouto.x = 13 * T - 1;
        f->glouto.y = 8 * T;
        f->manger_case();
        QCOMPARE(int(f->option_presente), 1);
        QCOMPARE(f->score, 0);
    }

    // An item code on a cell other than the item's gives nothing.
    void code_d_objet_egare() {
        QVERIFY(poser_option(*f, 8, 13, VIDE, 4));
        f->grille[2][2] = int16_t(f->code_premiere_option + 4);
        f->glouto.x = 2 * T;
        f->glouto.y = 2 * T;
        f->manger_case();
        QCOMPARE(int(f->nb_bombes), 0);
        QCOMPARE(int(f->option_presente), 1);
        QCOMPARE(int(f->grille[8][13]), 84);
    }

    // Mask and invisibility: 9 s steady, 4 s blinking, then off; the same
    // item taken again during the blink gives 9 steady seconds afresh.
    void pouvoirs_data() {
        QTest::addColumn<int>("sorte");
        QTest::newRow("masque") << 5;
        QTest::newRow("invisibilité") << 6;
    }
    void pouvoirs() {
        QFETCH(int, sorte);
        const bool est_masque = sorte == 5;
        Timer* principal = est_masque ? f->Timer_Glouto_Masque : f->Timer_Glouto_Invisible;
        Timer* clignotement =
            est_masque ? f->Timer_Prevention_Glouto_Masque : f->Timer_Prevention_Glouto_Invisible;
        uint16_t& pouvoir = est_masque ? f->glouto.masque : f->glouto.invisible;
        uint16_t& autre = est_masque ? f->glouto.invisible : f->glouto.masque;
        uint16_t& etat = est_masque ? f->etat_masque : f->etat_invisible;
        int16_t& intervalle = est_masque ? f->intervalle_masque : f->intervalle_invisible;
        QCOMPARE(principal->interval(), 9000);
        QCOMPARE(clignotement->interval(), 150);
        const auto prendre = [&] {
            if (!poser_option(*f, 8, 13, VIDE, sorte)) {
                return false;
            }
            f->glouto.x = 13 * T;
            f->glouto.y = 8 * T;
            f->manger_case();
            return true;
        };

        QVERIFY(prendre());
        QCOMPARE(int(pouvoir), 1);
        QCOMPARE(int(autre), 0);
        QCOMPARE(int(etat), 1);
        QVERIFY(principal->enabled());
        QCOMPARE(principal->interval(), 9000);
        QVERIFY(!clignotement->enabled());

        emit principal->timeout();  // 9 s: the warning
        QCOMPARE(int(etat), 2);
        QCOMPARE(int(intervalle), 9000);
        QCOMPARE(principal->interval(), 4000);
        QVERIFY(principal->enabled());
        QVERIFY(clignotement->enabled());
        QCOMPARE(int(pouvoir), 1);
        QList<int> phases;
        for (int i = 0; i < 3; ++i) {
            emit clignotement->timeout();
            phases << pouvoir;
        }
        QCOMPARE(phases, (QList<int>{2, 1, 2}));

        QVERIFY(prendre());  // during the blink
        QCOMPARE(int(pouvoir), 1);
        QCOMPARE(int(etat), 1);
        QVERIFY(!clignotement->enabled());
        QVERIFY(principal->enabled());
        QCOMPARE(principal->interval(), 9000);

        emit principal->timeout();
        emit clignotement->timeout();
        emit principal->timeout();  // 4 s later: off
        QCOMPARE(int(pouvoir), 0);
        QVERIFY(!principal->enabled());
        QVERIFY(!clignotement->enabled());
        QCOMPARE(principal->interval(), 9000);
    }

    void les_deux_pouvoirs_ensemble() {
        for (int sorte : {5, 6}) {
            QVERIFY(poser_option(*f, 8, 13, VIDE, sorte));
            f->glouto.x = 13 * T;
            f->glouto.y = 8 * T;
            f->manger_case();
        }
        QCOMPARE(int(f->glouto.masque), 1);
        QCOMPARE(int(f->glouto.invisible), 1);
    }

    // An item on the level's last pellet: its effect, the pellet's 2 points,
    // the level's 1000, and the next level without any item.
    void dernier_pellet_sous_l_option() {
        f->new_gameClick();
        f->arreter_boucle();  // ticks by hand: the game runs, its loop does not
        f->etat_partie = 0;
        f->TimerStartLevelTimer();
        const QPoint cellule = premiere_pastille(*f);
        QVERIFY(cellule.x() > 0);
        QVERIFY(poser_option_dans_le_niveau(*f, cellule, 0));
        f->pastilles_restantes = 1;
        f->glouto.x = int16_t(cellule.x() * T);
        f->glouto.y = int16_t(cellule.y() * T);

        f->manger_case();

        QCOMPARE(int(f->niveau), 2);
        QCOMPARE(f->score, 150 + 2 + 1000);
        QCOMPARE(int(f->option_presente), 0);
        for (const auto& ligne : f->grille) {
            for (int16_t code : ligne) {
                QVERIFY(code < 80);
            }
        }
        QVERIFY(!f->Timer_Animer_Option->enabled());
        QVERIFY(f->Timer_Options->enabled());
        QVERIFY(delai_d_attente(f->Timer_Options->interval()));
        const int code = f->grille[cellule.y()][cellule.x()];
        QCOMPARE(en_rgb(f->img_cache_level.copy(case_pixels(cellule.y(), cellule.x()))),
                 tuile(*f, code));
    }

    // A lost life: the item goes and its pellet is drawn back before the
    // level restarts, whether the item was still there or ran out during
    // the death; the powers are off again.
    void mort_data() {
        QTest::addColumn<bool>("expire_pendant_la_mort");
        QTest::newRow("objet encore là") << false;
        QTest::newRow("objet parti pendant la mort") << true;
    }
    void mort() {
        QFETCH(bool, expire_pendant_la_mort);
        f->new_gameClick();
        f->arreter_boucle();  // ticks by hand: the game runs, its loop does not
        f->etat_partie = 0;
        f->TimerStartLevelTimer();
        f->glouto.masque = 1;
        f->Timer_Glouto_Masque->setEnabled(true);
        const QPoint cellule = premiere_pastille(*f);
        QVERIFY(poser_option_dans_le_niveau(*f, cellule, 4));
        f->dessiner_image();

        f->commencer_mort();
        if (expire_pendant_la_mort) {
            emit f->Timer_Options->timeout();
            QCOMPARE(int(f->option_presente), 0);
        }
        f->Timer_Perdu_touche_FantomeTimer();

        QCOMPARE(int(f->option_presente), 0);
        QCOMPARE(int(f->grille[cellule.y()][cellule.x()]), PASTILLE);
        QCOMPARE(int(f->case_option_a_redessiner), 0);
        const QRect zone = case_pixels(cellule.y(), cellule.x());
        QCOMPARE(en_rgb(f->img_cache_level.copy(zone)), tuile(*f, PASTILLE));
        QCOMPARE(en_rgb(f->img_mem.copy(zone)), tuile(*f, PASTILLE));
        QVERIFY(!f->Timer_Animer_Option->enabled());
        QVERIFY(f->Timer_Options->enabled());
        QVERIFY(delai_d_attente(f->Timer_Options->interval()));
        QCOMPARE(int(f->glouto.masque), 0);
        QVERIFY(!f->Timer_Glouto_Masque->enabled());
        QCOMPARE(int(f->vies), 2);
    }

private:
    DossierAppli dossier;
    std::unique_ptr<TForm1> f;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestOptions t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_options.moc"
