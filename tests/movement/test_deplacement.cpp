// The glouto's movement over small hand-made mazes: cells of 26 steps,
// reversing, turning at junctions, waiting requests, dead ends, tunnels, the
// wall test, and eating.
#include <QtTest>
#include <memory>

#include "dossier_appli.h"
#include "main/main.h"
#include "platform/application.h"
#include "platform/toolkit.h"

namespace {

// One cell is T pixels and each pas_glouto step moves the glouto one pixel, so crossing a cell
// takes T steps, 26 in the tests below.
constexpr int T = TAILLE_CASE;
// MUR blocks every figure and VIDE is an empty corridor; the tables below also use 0 and 1 for the
// two pellet sizes and 3 for the ghost house.
constexpr int MUR = 4;
constexpr int VIDE = 2;

// Walls every cell of every row, giving each test a closed grid to dig in.
void murs_partout(TForm1& f) {
    for (auto& ligne : f.grille) {
        ligne.fill(MUR);
    }
}

// A cross of empty corridors centred on row 8, column 13, with arms of four
// cells ending on walls.
void croix(TForm1& f) {
    murs_partout(f);
    // Row 8 from column 9 to 17 and column 13 from row 4 to 12: four open cells on each side of
    // (8, 13), then the walls left by murs_partout.
    for (int c = 9; c <= 17; ++c) {
        f.grille[8][c] = VIDE;
    }
    for (int l = 4; l <= 12; ++l) {
        f.grille[l][13] = VIDE;
    }
}

// Puts the glouto at pixel (x, y) with its direction and pending request, and clears
// derniere_direction so no earlier move carries over.
void placer(TForm1& f, int x, int y, uint8_t direction, uint8_t demandee = AUCUNE) {
    f.glouto.x = static_cast<int16_t>(x);
    f.glouto.y = static_cast<int16_t>(y);
    f.glouto.direction = direction;
    f.glouto.direction_demandee = demandee;
    f.glouto.derniere_direction = AUCUNE;
}

// n steps of one pixel each, with no eating in between.
void pas(TForm1& f, int n) {
    for (int i = 0; i < n; ++i) {
        f.pas_glouto();
    }
}

// Unit pixel offset for a direction; any other value, AUCUNE included, gives no offset.
QPoint ecart(uint8_t direction) {
    switch (direction) {
        case HAUT:
            return {0, -1};
        case BAS:
            return {0, 1};
        case DROITE:
            return {1, 0};
        case GAUCHE:
            return {-1, 0};
        default:
            return {0, 0};
    }
}

QPoint position(const TForm1& f) {
    return {f.glouto.x, f.glouto.y};
}

// Pixel position of the cross centre, column 13 and row 8: (338, 208).
const QPoint CENTRE(13 * T, 8 * T);

// Shared data for the four-direction tests, with each direction stored as an int.
void directions_data() {
    QTest::addColumn<int>("direction");
    QTest::newRow("haut") << int(HAUT);
    QTest::newRow("bas") << int(BAS);
    QTest::newRow("droite") << int(DROITE);
    QTest::newRow("gauche") << int(GAUCHE);
}

}  // namespace

class TestDeplacement : public QObject {
    Q_OBJECT

private slots:
    // Each test run gets a new form, built with no parent and the directory's path, so grid,
    // glouto and score do not carry over from one test to the next.
    void init() { f = std::make_unique<TForm1>(nullptr, dossier.chemin()); }
    void cleanup() { f.reset(); }

    void vingt_six_pas_par_case_data() { directions_data(); }
    // 25 steps leave the glouto one pixel short of the next cell and not aligned; the 26th lands
    // on it, aligned, with its direction kept because the arm goes on.
    void vingt_six_pas_par_case() {
        QFETCH(int, direction);
        croix(*f);
        placer(*f, CENTRE.x(), CENTRE.y(), direction);
        pas(*f, 25);
        QCOMPARE(position(*f), CENTRE + 25 * ecart(direction));
        QVERIFY(!f->aligne(f->glouto.x, f->glouto.y));
        pas(*f, 1);
        QCOMPARE(position(*f), CENTRE + T * ecart(direction));
        QVERIFY(f->aligne(f->glouto.x, f->glouto.y));
        QCOMPARE(int(f->glouto.direction), direction);
    }

    void cul_de_sac_data() { directions_data(); }
    // 4 * T - 1 = 103 steps stay inside the arm; the 104th reaches the fourth cell, the last one
    // before the wall.
    void cul_de_sac() {
        QFETCH(int, direction);
        croix(*f);
        placer(*f, CENTRE.x(), CENTRE.y(), direction);
        pas(*f, 4 * T - 1);
        QCOMPARE(int(f->glouto.direction), direction);
        // The step that reaches the last cell sees the wall and stops.
        pas(*f, 1);
        const QPoint fin = CENTRE + 4 * T * ecart(direction);
        QCOMPARE(position(*f), fin);
        QCOMPARE(int(f->glouto.direction), int(AUCUNE));
        // derniere_direction keeps the way it came after the stop, and the 30 further steps check
        // that a stopped glouto stays where it is.
        QCOMPARE(int(f->glouto.derniere_direction), direction);
        pas(*f, 30);
        QCOMPARE(position(*f), fin);
        QCOMPARE(int(f->glouto.derniere_direction), direction);
    }

    void demi_tour_entre_deux_cases_data() { directions_data(); }
    // After 10 pixels the reverse request is honoured at once, between two cells: the same step
    // turns, moves one pixel back to 9, and clears the request.
    void demi_tour_entre_deux_cases() {
        QFETCH(int, direction);
        croix(*f);
        placer(*f, CENTRE.x(), CENTRE.y(), direction);
        pas(*f, 10);
        f->glouto.direction_demandee = opposee(direction);
        pas(*f, 1);
        QCOMPARE(int(f->glouto.direction), int(opposee(direction)));
        QCOMPARE(int(f->glouto.direction_demandee), int(AUCUNE));
        QCOMPARE(position(*f), CENTRE + 9 * ecart(direction));
    }

    // pas_avant_demande counts steps before the request: the first two rows start four cells from
    // the centre, so 4 * T - 3 = 101 leaves 3 pixels; the last also starts four cells away but
    // asks after 3 * T = 78, one cell early.
    void virage_demande_en_avance_data() {
        QTest::addColumn<QPoint>("depart");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("virage");
        QTest::addColumn<int>("pas_avant_demande");
        // Asked three pixels before the centre of the cross.
        QTest::newRow("droite puis bas")
            << QPoint(9 * T, 8 * T) << int(DROITE) << int(BAS) << 4 * T - 3;
        QTest::newRow("haut puis gauche")
            << QPoint(13 * T, 12 * T) << int(HAUT) << int(GAUCHE) << 4 * T - 3;
        QTest::newRow("gauche puis haut, une case avant")
            << QPoint(17 * T, 8 * T) << int(GAUCHE) << int(HAUT) << 3 * T;
    }
    void virage_demande_en_avance() {
        QFETCH(QPoint, depart);
        QFETCH(int, direction);
        QFETCH(int, virage);
        QFETCH(int, pas_avant_demande);
        croix(*f);
        placer(*f, depart.x(), depart.y(), direction);
        pas(*f, pas_avant_demande);
        f->glouto.direction_demandee = virage;
        int n = 0;
        // The request must stay unchanged while the glouto goes straight; the 200-step bound ends
        // the loop if the turn never comes.
        while (f->glouto.direction == direction && n < 200) {
            QCOMPARE(int(f->glouto.direction_demandee), virage);
            f->pas_glouto();
            ++n;
        }
        // The turn is taken on the centre cell and the same step moves on.
        QCOMPARE(int(f->glouto.direction), virage);
        QCOMPARE(int(f->glouto.direction_demandee), int(AUCUNE));
        // Reaching the centre takes the turn and moves one pixel into the new arm in that same
        // step.
        QCOMPARE(position(*f), CENTRE + ecart(virage));
    }

    // Row 8 is open from column 1 to 20; column 6 opens only below it and column 16 only above, so
    // a glouto moving right with an UP request passes column 6 and turns at column 16.
    void demande_contre_un_mur_attend_la_jonction_suivante() {
        murs_partout(*f);
        for (int c = 1; c <= 20; ++c) {
            f->grille[8][c] = VIDE;
        }
        for (int l = 8; l <= 12; ++l) {
            f->grille[l][6] = VIDE;  // a junction open downward only
        }
        for (int l = 3; l <= 8; ++l) {
            f->grille[l][16] = VIDE;  // the first one open upward
        }
        placer(*f, T, 8 * T, DROITE, HAUT);
        int n = 0;
        while (f->glouto.direction == DROITE && n < 1000) {
            QCOMPARE(int(f->glouto.direction_demandee), int(HAUT));
            f->pas_glouto();
            ++n;
        }
        QCOMPARE(int(f->glouto.direction), int(HAUT));
        // From column 1 to 16 is 15 cells of 26 steps, 390, plus the turning step, which already
        // moves one pixel up: n = 391 and y = 8 * T - 1.
        QCOMPARE(position(*f), QPoint(16 * T, 8 * T - 1));
        QCOMPARE(n, 15 * T + 1);
    }

    // Row 8 and column 13 run from edge to edge.
    void tunnels_data() {
        QTest::addColumn<QPoint>("depart");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("demandee");
        QTest::addColumn<QPoint>("au_bord");
        QTest::addColumn<QPoint>("apres_saut");
        // Starting one cell from the edge, T steps reach the edge cell (676 on the right, 416 at
        // the bottom, 0 on the left and top); the next step lands on the opposite edge.
        QTest::newRow("droite") << QPoint(650, 208) << int(DROITE) << int(AUCUNE)
                                << QPoint(676, 208) << QPoint(0, 208);
        // Asking for its own direction at the edge tests past the last column.
        QTest::newRow("droite, demande de continuer")
            << QPoint(650, 208) << int(DROITE) << int(DROITE) << QPoint(676, 208) << QPoint(0, 208);
        QTest::newRow("gauche") << QPoint(26, 208) << int(GAUCHE) << int(AUCUNE) << QPoint(0, 208)
                                << QPoint(676, 208);
        QTest::newRow("bas") << QPoint(338, 390) << int(BAS) << int(AUCUNE) << QPoint(338, 416)
                             << QPoint(338, 0);
        QTest::newRow("bas, demande de continuer")
            << QPoint(338, 390) << int(BAS) << int(BAS) << QPoint(338, 416) << QPoint(338, 0);
        QTest::newRow("haut") << QPoint(338, 26) << int(HAUT) << int(AUCUNE) << QPoint(338, 0)
                              << QPoint(338, 416);
    }
    void tunnels() {
        QFETCH(QPoint, depart);
        QFETCH(int, direction);
        QFETCH(int, demandee);
        QFETCH(QPoint, au_bord);
        QFETCH(QPoint, apres_saut);
        murs_partout(*f);
        for (int c = 0; c < NB_COLONNES; ++c) {
            f->grille[8][c] = VIDE;
        }
        for (int l = 0; l < NB_LIGNES; ++l) {
            f->grille[l][13] = VIDE;
        }
        // passage_tunnel starts at 0, and after T steps the glouto stands on the edge with no jump
        // yet.
        placer(*f, depart.x(), depart.y(), direction);
        pas(*f, T);
        QCOMPARE(position(*f), au_bord);
        QCOMPARE(int(f->glouto.direction), direction);
        QCOMPARE(int(f->passage_tunnel), 0);

        // One pixel past the edge (677, -1, 417 or -1): back whole on the
        // other side, the place left behind to be refreshed once.
        f->glouto.direction_demandee = demandee;
        // This step makes the jump: passage_tunnel becomes 1 and tunnel_x, tunnel_y hold the edge
        // position left behind.
        pas(*f, 1);
        QCOMPARE(position(*f), apres_saut);
        QCOMPARE(int(f->passage_tunnel), 1);
        QCOMPARE(QPoint(f->tunnel_x, f->tunnel_y), au_bord);
        QCOMPARE(int(f->glouto.direction), direction);

        // After the jump the glouto keeps its direction for two more cells along the open line.
        pas(*f, 2 * T);
        QCOMPARE(position(*f), apres_saut + 2 * T * ecart(direction));
        QCOMPARE(int(f->glouto.direction), direction);
    }

    // Past the last row or column the test reads the cell the figure comes
    // back on: an opening facing another one is open, an opening facing a
    // wall is not.
    void passage_libre_hors_de_la_grille() {
        murs_partout(*f);
        for (int c = 0; c < NB_COLONNES; ++c) {
            f->grille[8][c] = VIDE;
        }
        for (int l = 0; l < NB_LIGNES; ++l) {
            f->grille[l][13] = VIDE;
        }
        // Arguments are y then x in pixels, the highest open code and the direction as text; x 702
        // and 703 lie past the last column and y 442 and 443 past the last row, so the cell read
        // is in column 0 or row 0 of that line.
        const QString horiz("HORIZ"), vertical("VERTICAL");
        QVERIFY(f->passage_libre(208, 702, 2, horiz));
        QVERIFY(f->passage_libre(208, 703, 2, horiz));
        QVERIFY(f->passage_libre(442, 338, 2, vertical));
        QVERIFY(f->passage_libre(443, 338, 2, vertical));
        // Walling the cells the figure would come back on, row 8 column 0 and row 0 column 13,
        // closes those passages.
        f->grille[8][0] = MUR;
        f->grille[0][13] = MUR;
        QVERIFY(!f->passage_libre(208, 703, 2, horiz));
        QVERIFY(!f->passage_libre(443, 338, 2, vertical));
        // Pixel -1 is in row or column 0 (walled now), not in the open
        // last one.
        QVERIFY(!f->passage_libre(208, -1, 2, horiz));
        QVERIFY(!f->passage_libre(-1, 338, 2, vertical));
    }

    // The glouto slides along the bottom row or the right column: walls
    // stop it there as anywhere else.
    void le_long_des_bords_les_murs_arretent() {
        // Row 16 is open from column 1 to 10 and column 26 from row 1 to 6, both ending on walls.
        murs_partout(*f);
        for (int c = 1; c <= 10; ++c) {
            f->grille[16][c] = VIDE;
        }
        for (int l = 1; l <= 6; ++l) {
            f->grille[l][26] = VIDE;
        }
        placer(*f, T, 16 * T, DROITE);
        pas(*f, 20 * T);
        // 20 cells of steps is more than the corridor, so the glouto must stop at column 10 with
        // AUCUNE.
        QCOMPARE(position(*f), QPoint(10 * T, 16 * T));
        QCOMPARE(int(f->glouto.direction), int(AUCUNE));
        placer(*f, 26 * T, T, BAS);
        pas(*f, 20 * T);
        // Down the right column it stops at row 6; derniere_direction still holds the move it
        // stopped from.
        QCOMPARE(position(*f), QPoint(26 * T, 6 * T));
        QCOMPARE(int(f->glouto.derniere_direction), int(BAS));
    }

    // c1 is the cell under the point, c2 the one under the far edge across
    // the movement.
    void passage_libre_data() {
        // plus_haut is the limit passed in: with 2 the house code 3 blocks, with 3 it passes; a
        // wall under either edge, item 83 beside a corridor or the unused code 12 blocks, while
        // items 80 and 86 together pass.
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("plus_haut");
        QTest::addColumn<bool>("libre");
        QTest::newRow("pastilles") << 0 << 1 << 2 << true;
        QTest::newRow("couloirs") << 2 << 2 << 2 << true;
        QTest::newRow("maison, glouto") << 3 << 3 << 2 << false;
        QTest::newRow("maison, fantome") << 3 << 2 << 3 << true;
        QTest::newRow("un bord sur un mur") << 2 << 4 << 3 << false;
        QTest::newRow("l'autre bord sur un mur") << 11 << 0 << 3 << false;
        QTest::newRow("objets") << 80 << 86 << 2 << true;
        QTest::newRow("objet et couloir") << 83 << 2 << 2 << false;
        QTest::newRow("code inutilise") << 12 << 12 << 3 << false;
    }
    // The pair must give the same answer whether it lies across a vertical or a horizontal move.
    void passage_libre() {
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(int, plus_haut);
        QFETCH(bool, libre);
        murs_partout(*f);
        // Moving up or down at x = 27 the figure spans columns 1 and 2.
        f->grille[1][1] = c1;
        f->grille[1][2] = c2;
        QCOMPARE(f->passage_libre(T, T + 1, plus_haut, "VERTICAL"), libre);
        // Moving sideways at y = 27 it spans rows 1 and 2.
        murs_partout(*f);
        f->grille[1][1] = c1;
        f->grille[2][1] = c2;
        QCOMPARE(f->passage_libre(T + 1, T, plus_haut, "HORIZ"), libre);
    }

    // Per row: cell code, points gained, pellets taken off the count, and the item index set on
    // the game loop; both pellet sizes give 2 points, and item codes 80 and up give index code -
    // 80 with no points and no count change.
    void manger_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("mangees");
        QTest::addColumn<int>("index_option");  // -1: no item
        QTest::newRow("pastille") << 0 << 2 << 1 << -1;
        QTest::newRow("grosse pastille") << 1 << 2 << 1 << -1;
        QTest::newRow("case vide") << 2 << 0 << 0 << -1;
        QTest::newRow("premier objet") << 80 << 0 << 0 << 0;
        QTest::newRow("objet 5") << 85 << 0 << 0 << 5;
    }
    void manger() {
        QFETCH(int, code);
        QFETCH(int, points);
        QFETCH(int, mangees);
        QFETCH(int, index_option);
        murs_partout(*f);
        f->grille[3][4] = code;
        f->pastilles_restantes = 10;
        f->score = 100;
        // manger_case writes the item index into the active game loop, so one is created, with -1
        // as no item.
        f->boucle_active = std::make_unique<BoucleJeu>();
        f->boucle_active->index_option = -1;
        // On a white picture, the cell turns black only when a pellet is eaten.
        f->img_cache_level.fill(Qt::white);
        placer(*f, 4 * T, 3 * T, AUCUNE);

        f->manger_case();
        QCOMPARE(f->score, 100 + points);
        QCOMPARE(int(f->pastilles_restantes), 10 - mangees);
        QCOMPARE(int(f->boucle_active->index_option), index_option);
        // Both pellet codes become VIDE; the cell is not checked for other codes.
        if (code < 2) {
            QCOMPARE(int(f->grille[3][4]), VIDE);
        }
        const QRgb noir = qRgb(0, 0, 0), blanc = qRgb(255, 255, 255);
        const QRgb attendu = mangees ? noir : blanc;
        // Pixels (4T, 3T) and (5T-1, 4T-1) are the opposite corners of the cell at row 3, column
        // 4.
        QCOMPARE(f->img_cache_level.pixel(4 * T, 3 * T), attendu);
        QCOMPARE(f->img_cache_level.pixel(5 * T - 1, 4 * T - 1), attendu);
        // Only that cell.
        QCOMPARE(f->img_cache_level.pixel(4 * T - 1, 3 * T), blanc);
        QCOMPARE(f->img_cache_level.pixel(5 * T, 4 * T - 1), blanc);
        QCOMPARE(f->img_cache_level.pixel(4 * T, 4 * T), blanc);
    }

    // Ticks as the game loop runs them: eat when on a cell, then move.
    void un_couloir_mange_jusqu_au_bout() {
        // Row 1, columns 1 to 5, holds pellets with one power pellet in the middle, then walls.
        murs_partout(*f);
        const int codes[] = {0, 0, 1, 0, 0};
        for (int c = 0; c < 5; ++c) {
            f->grille[1][1 + c] = codes[c];
        }
        f->pastilles_restantes = 50;
        placer(*f, T, T, DROITE);
        // 10 * T ticks is twice the corridor, so the glouto reaches column 5 and stays there; it
        // eats before moving, so the starting cell is eaten on the first tick.
        for (int i = 0; i < 10 * T; ++i) {
            if (f->aligne(f->glouto.x, f->glouto.y)) {
                f->manger_case();
            }
            f->pas_glouto();
        }
        // Five pellets at 2 points each give 10, and 50 - 5 = 45 remain.
        QCOMPARE(f->score, 10);
        QCOMPARE(int(f->pastilles_restantes), 45);
        for (int c = 1; c <= 5; ++c) {
            QCOMPARE(int(f->grille[1][c]), VIDE);
        }
        QCOMPARE(position(*f), QPoint(5 * T, T));
        QCOMPARE(int(f->glouto.derniere_direction), int(DROITE));
    }

private:
    // Lives as long as the test object, so every form built in init gets the same path.
    DossierAppli dossier;
    std::unique_ptr<TForm1> f;
};

// Builds the application object and hooks toolkit messages before any test runs, then hands the
// arguments to QTest.
int main(int argc, char** argv) {
    Application app(argc, argv);
    // A message box would wait for a click: show its text in the log.
    toolkit::intercepter_messages([](const toolkit::Message& m) { qWarning() << m.texte; });
    TestDeplacement t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_deplacement.moc"
