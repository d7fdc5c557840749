// Power pellets and edible ghosts: the edible period and its warning blink,
// eating a ghost (points, pop-up, eyes and their way home), the search for
// the nearest ghost house, and the power pellets' own blink.
#include <QtTest>
#include <memory>

#include "dossier_appli.h"
#include "labyrinthes.h"
#include "levels/game.h"
#include "levels/niveaux_integres.h"
#include "levels/remplir_grille.h"
#include "main/main.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"

using namespace labyrinthe;

namespace {

const QPoint INCHANGEE(999, 999);

void fantomes_en_jeu(TForm1& f, int n) {
    f.nb_fantomes = int16_t(n);
    for (int i = 0; i < n; ++i) {
        Sprites& g = f.fantomes[i];
        g = Sprites{};
        g.x = int16_t((4 + 4 * i) * T);
        g.y = int16_t(8 * T);
        g.pas = 1;
        g.ralenti = 1;
    }
}

QList<int> mangeables(const TForm1& f) {
    QList<int> etats;
    for (int i = 0; i < f.nb_fantomes; ++i) {
        etats << f.fantomes[i].mangeable;
    }
    return etats;
}

}  // namespace

class TestGrossesPastilles : public QObject {
    Q_OBJECT

private slots:
    void init() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
        f = std::make_unique<TForm1>(nullptr, dossier.chemin());
        remplir(*f, VIDE);
    }
    void cleanup() {
        f.reset();
        toolkit::intercepter_messages(nullptr);
    }

    void intervalles() {
        QCOMPARE(f->Timer_fant_mangeables1->interval(), 6000);
        QCOMPARE(f->Timer_fant_mangeables2->interval(), 3000);
        QCOMPARE(f->Timer_fant_mangeables_prevention->interval(), 150);
        QCOMPARE(f->Timer_anim_grosse_pastille->interval(), 1500);
        QVERIFY(!f->Timer_fant_mangeables1->enabled() && !f->Timer_fant_mangeables2->enabled() &&
                !f->Timer_fant_mangeables_prevention->enabled() &&
                !f->Timer_anim_grosse_pastille->enabled());
    }

    // Steady, then warning blink, a second power pellet during the warning,
    // and the end of the period. The timers fire through their signals.
    void periode_mangeable() {
        fantomes_en_jeu(*f, 4);
        f->fantomes[1].mort = 1;     // eyes: left alone
        f->fantomes[2].explose = 1;  // exploding: made edible all the same
        f->activer_grosse_pastille();
        QCOMPARE(mangeables(*f), (QList<int>{1, 0, 1, 1}));
        QVERIFY(f->Timer_fant_mangeables1->enabled());
        QVERIFY(!f->Timer_fant_mangeables2->enabled());
        QVERIFY(!f->Timer_fant_mangeables_prevention->enabled());

        emit f->Timer_fant_mangeables1->timeout();
        QVERIFY(!f->Timer_fant_mangeables1->enabled());
        QVERIFY(f->Timer_fant_mangeables2->enabled());
        QVERIFY(f->Timer_fant_mangeables_prevention->enabled());

        emit f->Timer_fant_mangeables_prevention->timeout();
        QCOMPARE(mangeables(*f), (QList<int>{2, 0, 2, 2}));
        // A ghost eaten during the warning does not blink any more.
        f->fantome_mange(f->fantomes[3]);
        emit f->Timer_fant_mangeables_prevention->timeout();
        QCOMPARE(mangeables(*f), (QList<int>{1, 0, 1, 0}));

        // A second power pellet: a fresh steady period, the blink stops, and
        // the eaten ghost (now eyes) is not made edible again.
        f->activer_grosse_pastille();
        QCOMPARE(mangeables(*f), (QList<int>{1, 0, 1, 0}));
        QVERIFY(f->Timer_fant_mangeables1->enabled());
        QVERIFY(!f->Timer_fant_mangeables2->enabled());
        QVERIFY(!f->Timer_fant_mangeables_prevention->enabled());

        emit f->Timer_fant_mangeables1->timeout();
        emit f->Timer_fant_mangeables_prevention->timeout();
        QCOMPARE(mangeables(*f), (QList<int>{2, 0, 2, 0}));
        emit f->Timer_fant_mangeables2->timeout();
        QCOMPARE(mangeables(*f), (QList<int>{0, 0, 0, 0}));
        QVERIFY(!f->Timer_fant_mangeables1->enabled());
        QVERIFY(!f->Timer_fant_mangeables2->enabled());
        QVERIFY(!f->Timer_fant_mangeables_prevention->enabled());
    }

    // Every ghost eaten is worth 100; each leaves a pop-up centred on its
    // square, a little low, and its eyes aim at the nearest house cell.
    void manger_des_fantomes() {
        f->charger_graphismes();
        QCOMPARE(f->img_points.size(), QSize(15, 11));
        f->grille[8][2] = MAISON;
        fantomes_en_jeu(*f, 4);
        for (int i = 0; i < 4; ++i) {
            f->fantomes[i].mangeable = uint16_t(1 + i % 2);
            f->fantome_mange(f->fantomes[i]);
            QCOMPARE(int(f->fantomes[i].mort), 1);
            QCOMPARE(int(f->fantomes[i].mangeable), 0);
            QCOMPARE(QPoint(f->fantomes[i].cible_x, f->fantomes[i].cible_y), QPoint(2 * T, 8 * T));
        }
        QCOMPARE(f->score, 400);
        QCOMPARE(int(f->nb_popups), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QPoint(f->popups[i].x, f->popups[i].y),
                     QPoint(f->fantomes[i].x + 5, f->fantomes[i].y + 10));
            QCOMPARE(int(f->popups[i].age), 0);
        }
    }

    // With sans_points set the ghost still goes home, but scores nothing,
    // shows no pop-up, and the flag is cleared for the next one.
    void sans_points() {
        f->charger_graphismes();
        f->grille[3][20] = MAISON;
        fantomes_en_jeu(*f, 2);
        f->sans_points = 1;
        f->fantome_mange(f->fantomes[0]);
        QCOMPARE(int(f->fantomes[0].mort), 1);
        QCOMPARE(QPoint(f->fantomes[0].cible_x, f->fantomes[0].cible_y), QPoint(20 * T, 3 * T));
        QCOMPARE(f->score, 0);
        QCOMPARE(int(f->nb_popups), 0);
        QCOMPARE(int(f->sans_points), 0);
        f->fantome_mange(f->fantomes[1]);
        QCOMPARE(f->score, 100);
        QCOMPARE(int(f->nb_popups), 1);
    }

    // Pop-ups never go past their five places; the points still count.
    void cinq_popups_au_plus() {
        f->charger_graphismes();
        fantomes_en_jeu(*f, 1);
        for (int i = 0; i < 7; ++i) {
            f->fantomes[0].mort = 0;
            f->fantomes[0].x = int16_t(i * T);
            f->fantome_mange(f->fantomes[0]);
        }
        QCOMPARE(f->score, 700);
        QCOMPARE(int(f->nb_popups), TForm1::NB_POPUPS);
        QCOMPARE(int(f->popups[4].x), 4 * T + 5);
    }

    // The ring search: ghost position in pixels, house cells (column, row),
    // ring limit, and the target found (or the old one kept).
    // Eaten between two cells beside a 2 x 2 open block (built-in level 44),
    // the eyes keep to their row until they stand on a cell, then find
    // their way home over open cells only and become a ghost again there.
    void les_yeux_restent_dans_le_labyrinthe() {
        int16_t pastilles = 0;
        uint16_t niveaux = 0;
        QCOMPARE(
            remplir_grille(*f->plateau, niveaux_integres(), 0, 44, f->grille, pastilles, niveaux),
            ResultatNiveau::Ok);
        f->etat_partie = 0;
        Sprites& g = un_fantome(*f, 5, 13, GAUCHE);
        g.x = 348;
        g.mangeable = 1;
        placer_glouto(*f, 328, 130);
        f->collision_fantome(g);
        QCOMPARE(int(g.mort), 1);

        // Every cell under the ghost's square holds a corridor, pellet or
        // ghost-house code, inside the grid.
        const auto sur_cases_ouvertes = [this](const Sprites& s) {
            for (int px : {int(s.x), s.x + T - 1}) {
                for (int py : {int(s.y), s.y + T - 1}) {
                    const int c = px / T, l = py / T;
                    if (px < 0 || py < 0 || l >= NB_LIGNES || c >= NB_COLONNES ||
                        f->grille[l][c] > MAISON) {
                        return false;
                    }
                }
            }
            return true;
        };
        placer_glouto(*f, 0, 0);
        int tics = 0;
        while (g.mort == 1 && tics < 5000) {
            f->pas_fantomes();
            ++tics;
            QVERIFY2(sur_cases_ouvertes(g),
                     qPrintable(QString("tick %1: eyes at (%2, %3)").arg(tics).arg(g.x).arg(g.y)));
        }
        QCOMPARE(int(g.mort), 0);
        QCOMPARE(int(f->grille[g.y / T][g.x / T]), MAISON);
    }

    void chercher_maison_data() {
        QTest::addColumn<QPoint>("fantome");
        QTest::addColumn<QList<QPoint>>("maisons");
        QTest::addColumn<int>("tours_max");
        QTest::addColumn<bool>("trouve");
        QTest::addColumn<QPoint>("cible");  // a cell, or INCHANGEE
        const QPoint centre(13 * T, 8 * T);
        QTest::newRow("voisine") << centre << QList<QPoint>{{13, 9}} << 0 << true << QPoint(13, 9);
        QTest::newRow("plus près dans le même anneau")
            << centre << QList<QPoint>{{12, 7}, {13, 9}} << 0 << true << QPoint(13, 9);
        QTest::newRow("égalité: la rangée du haut d'abord")
            << centre << QList<QPoint>{{13, 9}, {13, 7}} << 0 << true << QPoint(13, 7);
        QTest::newRow("égalité sur les côtés: la gauche d'abord")
            << centre << QList<QPoint>{{14, 8}, {12, 8}} << 0 << true << QPoint(12, 8);
        QTest::newRow("égalité sur les côtés: la ligne du haut d'abord")
            << centre << QList<QPoint>{{15, 9}, {11, 7}} << 0 << true << QPoint(11, 7);
        QTest::newRow("égalité en bas: de gauche à droite")
            << centre << QList<QPoint>{{15, 10}, {11, 10}} << 0 << true << QPoint(11, 10);
        QTest::newRow("l'anneau le plus proche gagne")
            << centre << QList<QPoint>{{13, 6}, {12, 7}} << 0 << true << QPoint(12, 7);
        QTest::newRow("à l'autre bout")
            << QPoint(25 * T, 15 * T) << QList<QPoint>{{1, 1}} << 0 << true << QPoint(1, 1);
        QTest::newRow("ligne 0 et colonne 0 jamais prises")
            << QPoint(T, T) << QList<QPoint>{{1, 0}, {0, 1}, {0, 0}, {5, 5}} << 0 << true
            << QPoint(5, 5);
        QTest::newRow("entre deux cases: ancre en haut à gauche")
            << QPoint(13 * T + 10, 8 * T) << QList<QPoint>{{15, 8}, {13, 8}} << 0 << true
            << QPoint(13, 8);
        QTest::newRow("aucune maison") << centre << QList<QPoint>{} << 0 << false << INCHANGEE;
        QTest::newRow("seulement sa propre case")
            << centre << QList<QPoint>{{13, 8}} << 0 << false << INCHANGEE;
        QTest::newRow("seulement hors des lignes permises")
            << QPoint(0, 0) << QList<QPoint>{{0, 0}, {5, 0}, {0, 9}} << 0 << false << INCHANGEE;
        QTest::newRow("au-delà de tours_max")
            << centre << QList<QPoint>{{16, 8}} << 2 << false << INCHANGEE;
        QTest::newRow("dans tours_max")
            << centre << QList<QPoint>{{16, 8}} << 3 << true << QPoint(16, 8);
    }
    void chercher_maison() {
        QFETCH(QPoint, fantome);
        QFETCH(QList<QPoint>, maisons);
        QFETCH(int, tours_max);
        QFETCH(bool, trouve);
        QFETCH(QPoint, cible);
        for (const QPoint& m : maisons) {
            f->grille[m.y()][m.x()] = MAISON;
        }
        Sprites g;
        g.x = int16_t(fantome.x());
        g.y = int16_t(fantome.y());
        g.cible_x = uint16_t(INCHANGEE.x());
        g.cible_y = uint16_t(INCHANGEE.y());
        QCOMPARE(f->chercher_maison(g, tours_max), trouve);
        const QPoint attendue = cible == INCHANGEE ? INCHANGEE : cible * T;
        QCOMPARE(QPoint(g.cible_x, g.cible_y), attendue);
    }

    // Frame 0 flashes for 40 ms, frame 1 shows for the saved interval; only
    // cells still holding a power pellet are drawn, in both images. The long
    // phase shows the power pellet as the maze draws it, the flash a dimmer
    // picture, so a pellet looks whole nearly all the time.
    void clignotement_des_grosses_pastilles() {
        const QColor fond(255, 0, 255);
        f->img_mem.fill(fond);
        f->img_cache_level.fill(fond);
        f->grille[2][3] = 1;
        f->grille[10][20] = VIDE;  // eaten
        f->cols_grosses_pastilles = {3, 20};
        f->lignes_grosses_pastilles = {2, 10};
        const QRect case_pleine(3 * T, 2 * T, T, T);
        const QRect case_mangee(20 * T, 10 * T, T, T);
        const auto image = [this](int n) {
            return f->img_anim_pastille.copy(n * T, 0, T, T).convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY(image(0) != image(1));
        const QImage tuile = f->bitmaps_cases[1].toImage().convertToFormat(QImage::Format_RGB32);
        const auto clarte = [](const QImage& im) {
            qint64 somme = 0;
            for (int y = 0; y < im.height(); ++y) {
                for (int x = 0; x < im.width(); ++x) {
                    somme += qGray(im.pixel(x, y));
                }
            }
            return somme;
        };
        QVERIFY(clarte(image(0)) < clarte(image(1)));

        f->Timer_anim_grosse_pastille->setEnabled(true);
        for (int tour = 0; tour < 2; ++tour) {
            emit f->Timer_anim_grosse_pastille->timeout();
            QCOMPARE(f->Timer_anim_grosse_pastille->interval(), 40);
            QCOMPARE(int(f->intervalle_grosse_pastille), 1500);
            QCOMPARE(int(f->image_grosse_pastille), 1);
            QCOMPARE(f->img_mem.copy(case_pleine), image(0));
            QCOMPARE(f->img_cache_level.copy(case_pleine), image(0));

            emit f->Timer_anim_grosse_pastille->timeout();
            QCOMPARE(f->Timer_anim_grosse_pastille->interval(), 1500);
            QCOMPARE(int(f->image_grosse_pastille), 0);
            QCOMPARE(f->img_mem.copy(case_pleine), image(1));
            QCOMPARE(f->img_cache_level.copy(case_pleine), image(1));
            QCOMPARE(f->img_mem.copy(case_pleine), tuile);
        }
        QImage attendue(T, T, QImage::Format_RGB32);
        attendue.fill(fond);
        QCOMPARE(f->img_mem.copy(case_mangee), attendue);
        QCOMPARE(f->img_cache_level.copy(case_mangee), attendue);
        QVERIFY(f->Timer_anim_grosse_pastille->enabled());
    }

private:
    DossierAppli dossier;
    std::unique_ptr<TForm1> f;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestGrossesPastilles t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_grosses_pastilles.moc"
