// Power pellets and edible ghosts: the edible period and its warning blink
// on the game clock, eating a ghost (points, pop-up, eyes and their way
// home), the search for the nearest ghost house, and the power pellets' own
// blink.
#include <QList>
#include <QPoint>
#include <QtTest>

#include "model/level_text.h"
#include "model_fixture.h"

using namespace fixture;

namespace {

const QPoint UNCHANGED(999, 999);

// `n` ghosts in play on row 8, four cells apart from column 4.
void ghosts_in_play(GameModel& model, int n) {
    GameState& s = model.setup_state();
    s.ghost_count = n;
    for (int i = 0; i < n; ++i) {
        Ghost& g = s.ghosts[i];
        g = Ghost{};
        g.x = int16_t((4 + 4 * i) * T);
        g.y = int16_t(8 * T);
    }
}

QList<int> edible_states(const GameModel& model) {
    QList<int> states;
    for (int i = 0; i < model.state().ghost_count; ++i) {
        states << model.state().ghosts[i].edible;
    }
    return states;
}

}  // namespace

class TestPowerPellets : public QObject {
    Q_OBJECT

private slots:
    // Steady for 6 s, then a warning of 3 s in which the edible ghosts
    // blink every 150 ms; a second power pellet during the warning; the end
    // of the period. Game time runs through advance(), ticks included: the
    // ghosts wander row 8 and the glouto stands walled in at (1, 1), out of
    // their reach.
    void edible_period() {
        Grid grid = filled(WALL);
        dig(grid, 8, 1, 8, 25);
        grid[1][1] = cell::CORRIDOR;
        GameModel model;
        // Nothing of the period runs before a power pellet is eaten.
        const GameModel::Timers& timers = model.timers();
        QVERIFY(!timers.edible.enabled() && !timers.edible_warning.enabled() &&
                !timers.edible_blink.enabled() && !timers.power_pellet_blink.enabled());
        playing_on(model, grid);
        model.setup_state().ghost_range = 4;
        place_glouto(model, T, T);
        ghosts_in_play(model, 4);
        GameState& s = model.setup_state();
        s.ghosts[1].eyes = true;       // eyes: left alone
        s.ghosts[2].exploding = true;  // exploding: made edible all the same
        model.power_pellet_eaten();
        QCOMPARE(edible_states(model), (QList<int>{1, 0, 1, 1}));
        QVERIFY(timers.edible.enabled());
        QVERIFY(!timers.edible_warning.enabled());
        QVERIFY(!timers.edible_blink.enabled());

        model.advance(5999);
        QVERIFY(timers.edible.enabled());
        QVERIFY(!timers.edible_warning.enabled());
        model.advance(1);
        QVERIFY(!timers.edible.enabled());
        QVERIFY(timers.edible_warning.enabled());
        QVERIFY(timers.edible_blink.enabled());
        QCOMPARE(edible_states(model), (QList<int>{1, 0, 1, 1}));

        model.advance(149);
        QCOMPARE(edible_states(model), (QList<int>{1, 0, 1, 1}));
        model.advance(1);
        QCOMPARE(edible_states(model), (QList<int>{2, 0, 2, 2}));
        // A ghost eaten during the warning does not blink any more.
        model.ghost_eaten(s.ghosts[3]);
        model.advance(150);
        QCOMPARE(edible_states(model), (QList<int>{1, 0, 1, 0}));

        // A second power pellet: a fresh steady period, the blink stops, and
        // the eaten ghost (now eyes) is not made edible again.
        model.power_pellet_eaten();
        QCOMPARE(edible_states(model), (QList<int>{1, 0, 1, 0}));
        QVERIFY(timers.edible.enabled());
        QVERIFY(!timers.edible_warning.enabled());
        QVERIFY(!timers.edible_blink.enabled());
        model.advance(6000);
        QCOMPARE(edible_states(model), (QList<int>{1, 0, 1, 0}));
        for (int blink = 1; blink <= 19; ++blink) {
            model.advance(150);
            const int e = blink % 2 == 1 ? 2 : 1;
            QCOMPARE(edible_states(model), (QList<int>{e, 0, e, 0}));
        }
        // Nine seconds after the pellet: the period is over.
        model.advance(150);
        QCOMPARE(edible_states(model), (QList<int>{0, 0, 0, 0}));
        QVERIFY(!timers.edible.enabled());
        QVERIFY(!timers.edible_warning.enabled());
        QVERIFY(!timers.edible_blink.enabled());
        QCOMPARE(s.phase, Phase::Playing);
    }

    // Every ghost eaten is worth 100; each leaves a pop-up at its square
    // (where the window draws the "100" over it), and its eyes aim at the
    // nearest house cell.
    void eating_ghosts() {
        Grid grid = filled(cell::CORRIDOR);
        grid[8][2] = cell::GHOST_HOUSE;
        GameModel model;
        playing_on(model, grid);
        ghosts_in_play(model, 4);
        GameState& s = model.setup_state();
        for (int i = 0; i < 4; ++i) {
            s.ghosts[i].edible = uint8_t(1 + i % 2);
            model.ghost_eaten(s.ghosts[i]);
            QCOMPARE(s.ghosts[i].eyes, true);
            QCOMPARE(int(s.ghosts[i].edible), int(NOT_EDIBLE));
            QCOMPARE(QPoint(s.ghosts[i].target_x, s.ghosts[i].target_y), QPoint(2 * T, 8 * T));
        }
        QCOMPARE(s.score, 400);
        QCOMPARE(s.popup_count, 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QPoint(s.popups[i].x, s.popups[i].y), QPoint(s.ghosts[i].x, s.ghosts[i].y));
            QCOMPARE(int(s.popups[i].age), 0);
        }
    }

    // With no_points set the ghost still goes home, but scores nothing,
    // shows no pop-up, and the flag is cleared for the next one.
    void no_points() {
        Grid grid = filled(cell::CORRIDOR);
        grid[3][20] = cell::GHOST_HOUSE;
        GameModel model;
        playing_on(model, grid);
        ghosts_in_play(model, 2);
        GameState& s = model.setup_state();
        s.no_points = true;
        model.ghost_eaten(s.ghosts[0]);
        QCOMPARE(s.ghosts[0].eyes, true);
        QCOMPARE(QPoint(s.ghosts[0].target_x, s.ghosts[0].target_y), QPoint(20 * T, 3 * T));
        QCOMPARE(s.score, 0);
        QCOMPARE(s.popup_count, 0);
        QCOMPARE(s.no_points, false);
        model.ghost_eaten(s.ghosts[1]);
        QCOMPARE(s.score, 100);
        QCOMPARE(s.popup_count, 1);
    }

    // Pop-ups never go past their five places; the points still count.
    void at_most_five_popups() {
        GameModel model;
        playing_on(model, filled(cell::CORRIDOR));
        ghosts_in_play(model, 1);
        GameState& s = model.setup_state();
        for (int i = 0; i < 7; ++i) {
            s.ghosts[0].eyes = false;
            s.ghosts[0].x = int16_t(i * T);
            model.ghost_eaten(s.ghosts[0]);
        }
        QCOMPARE(s.score, 700);
        QCOMPARE(s.popup_count, GameState::MAX_POPUPS);
        QCOMPARE(int(s.popups[4].x), 4 * T);
    }

    // Eaten between two cells beside a 2 x 2 open block (built-in level 44),
    // the eyes keep to their row until they stand on a cell, then find
    // their way home over open cells only and become a ghost again there.
    void the_eyes_stay_in_the_maze() {
        Grid grid = filled(WALL);
        int pellets = 0;
        uint16_t levels = 0;
        QCOMPARE(level_text::fill_grid(builtin_levels(), 0, 44, grid, pellets, levels),
                 level_text::Result::Ok);
        GameModel model;
        playing_on(model, grid);
        Ghost& g = one_ghost(model, 5, 13, LEFT);
        g.x = 348;
        g.edible = EDIBLE;
        place_glouto(model, 328, 130);
        model.ghost_contact(g);
        QCOMPARE(g.eyes, true);

        // Every cell under the ghost's square holds a corridor, pellet or
        // ghost-house code, inside the grid.
        const GameState& s = model.state();
        const auto on_open_cells = [&s](const Ghost& ghost) {
            for (int px : {int(ghost.x), ghost.x + T - 1}) {
                for (int py : {int(ghost.y), ghost.y + T - 1}) {
                    const int c = px / T, r = py / T;
                    if (px < 0 || py < 0 || r >= MAZE_ROWS || c >= MAZE_COLUMNS ||
                        s.grid[r][c] > cell::GHOST_HOUSE) {
                        return false;
                    }
                }
            }
            return true;
        };
        place_glouto(model, 0, 0);
        int ticks = 0;
        while (g.eyes && ticks < 5000) {
            model.ghosts_step();
            ++ticks;
            QVERIFY2(on_open_cells(g),
                     qPrintable(
                         QStringLiteral("tick %1: eyes at (%2, %3)").arg(ticks).arg(g.x).arg(g.y)));
        }
        QCOMPARE(g.eyes, false);
        QCOMPARE(int(s.grid[g.y / T][g.x / T]), int(cell::GHOST_HOUSE));
    }

    // The ring search: ghost position in pixels, house cells (column, row),
    // ring limit, and the target found (or the old one kept).
    void find_home_data() {
        QTest::addColumn<QPoint>("ghost");
        QTest::addColumn<QList<QPoint>>("houses");
        QTest::addColumn<int>("max_rings");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QPoint>("target");  // a cell, or UNCHANGED
        const QPoint centre(13 * T, 8 * T);
        QTest::newRow("neighbour")
            << centre << QList<QPoint>{{13, 9}} << 0 << true << QPoint(13, 9);
        QTest::newRow("nearer in the same ring")
            << centre << QList<QPoint>{{12, 7}, {13, 9}} << 0 << true << QPoint(13, 9);
        QTest::newRow("a tie: the top row first")
            << centre << QList<QPoint>{{13, 9}, {13, 7}} << 0 << true << QPoint(13, 7);
        QTest::newRow("a tie on the sides: the left first")
            << centre << QList<QPoint>{{14, 8}, {12, 8}} << 0 << true << QPoint(12, 8);
        QTest::newRow("a tie on the sides: the upper row first")
            << centre << QList<QPoint>{{15, 9}, {11, 7}} << 0 << true << QPoint(11, 7);
        QTest::newRow("a tie at the bottom: left to right")
            << centre << QList<QPoint>{{15, 10}, {11, 10}} << 0 << true << QPoint(11, 10);
        QTest::newRow("the nearest ring wins")
            << centre << QList<QPoint>{{13, 6}, {12, 7}} << 0 << true << QPoint(12, 7);
        QTest::newRow("at the other end")
            << QPoint(25 * T, 15 * T) << QList<QPoint>{{1, 1}} << 0 << true << QPoint(1, 1);
        QTest::newRow("row 0 and column 0 never taken")
            << QPoint(T, T) << QList<QPoint>{{1, 0}, {0, 1}, {0, 0}, {5, 5}} << 0 << true
            << QPoint(5, 5);
        QTest::newRow("between two cells: anchored top left")
            << QPoint(13 * T + 10, 8 * T) << QList<QPoint>{{15, 8}, {13, 8}} << 0 << true
            << QPoint(13, 8);
        QTest::newRow("no house") << centre << QList<QPoint>{} << 0 << false << UNCHANGED;
        QTest::newRow("only its own cell")
            << centre << QList<QPoint>{{13, 8}} << 0 << false << UNCHANGED;
        QTest::newRow("only outside the allowed rows")
            << QPoint(0, 0) << QList<QPoint>{{0, 0}, {5, 0}, {0, 9}} << 0 << false << UNCHANGED;
        QTest::newRow("beyond max_rings")
            << centre << QList<QPoint>{{16, 8}} << 2 << false << UNCHANGED;
        QTest::newRow("within max_rings")
            << centre << QList<QPoint>{{16, 8}} << 3 << true << QPoint(16, 8);
    }
    void find_home() {
        QFETCH(QPoint, ghost);
        QFETCH(QList<QPoint>, houses);
        QFETCH(int, max_rings);
        QFETCH(bool, found);
        QFETCH(QPoint, target);
        Grid grid = filled(cell::CORRIDOR);
        for (const QPoint& h : houses) {
            grid[h.y()][h.x()] = cell::GHOST_HOUSE;
        }
        GameModel model;
        playing_on(model, grid);
        Ghost g;
        g.x = int16_t(ghost.x());
        g.y = int16_t(ghost.y());
        g.target_x = int16_t(UNCHANGED.x());
        g.target_y = int16_t(UNCHANGED.y());
        QCOMPARE(model.find_home(g, max_rings), found);
        const QPoint expected = target == UNCHANGED ? UNCHANGED : target * T;
        QCOMPARE(QPoint(g.target_x, g.target_y), expected);
    }

    // The power pellets blink from the game's start: every 1.5 s a dim
    // flash (frame 0) shows for 40 ms, then frame 1 (the pellet as the maze
    // shows it) for the 1.5 s again. The cells blinking are those holding a
    // power pellet when the level starts. (Which picture each frame is, and
    // that an eaten pellet is not drawn, is the window's drawing.)
    void power_pellets_blink() {
        Grid grid = filled(WALL);
        dig(grid, 1, 1, 1, 10, cell::PELLET);
        grid[2][3] = cell::POWER_PELLET;
        grid[10][20] = cell::POWER_PELLET;
        GameSetup setup;
        setup.level_text = fixture::level_text(grid);
        GameModel model;
        model.start_game(setup);
        const GameState& s = model.state();
        QCOMPARE(s.power_pellet_cells, (std::vector<std::pair<int, int>>{{2, 3}, {10, 20}}));
        const GameTimer& blink = model.timers().power_pellet_blink;
        QVERIFY(blink.enabled());
        QCOMPARE(blink.interval(), 1500);
        QCOMPARE(int(s.power_pellet_frame), 1);
        model.take_report();

        for (int round = 0; round < 2; ++round) {
            model.advance(1499);
            QCOMPARE(int(s.power_pellet_frame), 1);
            QVERIFY(!fixture::has(model.take_report(), EventKind::PowerPellets));
            model.advance(1);
            QCOMPARE(int(s.power_pellet_frame), 0);
            QCOMPARE(blink.interval(), 40);
            QVERIFY(fixture::has(model.take_report(), EventKind::PowerPellets));

            model.advance(39);
            QCOMPARE(int(s.power_pellet_frame), 0);
            model.advance(1);
            QCOMPARE(int(s.power_pellet_frame), 1);
            QCOMPARE(blink.interval(), 1500);
            QVERIFY(fixture::has(model.take_report(), EventKind::PowerPellets));
        }
        QVERIFY(blink.enabled());
    }
};

QTEST_APPLESS_MAIN(TestPowerPellets)
#include "test_power_pellets.moc"
