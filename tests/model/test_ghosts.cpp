// The ghosts' step over small hand-made mazes: wandering, chasing and
// fleeing decisions, the maze bounds, half speed, revival, and the contact
// with the glouto (box and silhouette tests and their three outcomes).
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QtTest>

#include "model_fixture.h"

using namespace fixture;

namespace {

// The neighbour cell (column, row) of (row, column) in direction d.
QPoint neighbour(int row, int column, int d) {
    switch (d) {
        case UP:
            return {column, row - 1};
        case DOWN:
            return {column, row + 1};
        case RIGHT:
            return {column + 1, row};
        case LEFT:
            return {column - 1, row};
        default:
            return {column, row};
    }
}

// A game in play on `grid` with the glouto waiting in the top-left corner,
// out of every ghost's reach at range 4.
void set_up(GameModel& model, const Grid& grid) {
    playing_on(model, grid);
    model.setup_state().ghost_range = 4;
    place_glouto(model, 0, 0);
}

// Rows 3 to 13, columns 6 to 20 open.
Grid open_block() {
    Grid grid = filled(WALL);
    dig(grid, 3, 6, 13, 20);
    return grid;
}

// Row 8 open from column 1 to 25.
Grid row_8() {
    Grid grid = filled(WALL);
    dig(grid, 8, 1, 8, 25);
    return grid;
}

}  // namespace

class TestGhosts : public QObject {
    Q_OBJECT

private slots:
    // A lone corridor: the ghost runs to its end, turns back there and
    // nowhere else. The corridors that reach the border are tunnel openings
    // for the glouto; the ghost turns back at the maze's edge.
    void corridor_turns_back_at_the_ends_only_data() {
        QTest::addColumn<QRect>("corridor");  // cells, left/top to right/bottom
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("end1");  // pixel positions of the two ends
        QTest::addColumn<QPoint>("end2");
        QTest::newRow("across, to the right") << QRect(QPoint(1, 8), QPoint(25, 8)) << int(RIGHT)
                                              << QPoint(25 * T, 8 * T) << QPoint(T, 8 * T);
        QTest::newRow("across, to the left") << QRect(QPoint(1, 8), QPoint(25, 8)) << int(LEFT)
                                             << QPoint(T, 8 * T) << QPoint(25 * T, 8 * T);
        QTest::newRow("upright, down") << QRect(QPoint(13, 1), QPoint(13, 15)) << int(DOWN)
                                       << QPoint(13 * T, 15 * T) << QPoint(13 * T, T);
        QTest::newRow("upright, up") << QRect(QPoint(13, 1), QPoint(13, 15)) << int(UP)
                                     << QPoint(13 * T, T) << QPoint(13 * T, 15 * T);
        QTest::newRow("tunnel across") << QRect(QPoint(0, 8), QPoint(26, 8)) << int(RIGHT)
                                       << QPoint(26 * T, 8 * T) << QPoint(0, 8 * T);
        QTest::newRow("tunnel upright") << QRect(QPoint(13, 0), QPoint(13, 16)) << int(UP)
                                        << QPoint(13 * T, 0) << QPoint(13 * T, 16 * T);
    }
    void corridor_turns_back_at_the_ends_only() {
        QFETCH(QRect, corridor);
        QFETCH(int, direction);
        QFETCH(QPoint, end1);
        QFETCH(QPoint, end2);
        Grid grid = filled(WALL);
        dig(grid, corridor.top(), corridor.left(), corridor.bottom(), corridor.right());
        GameModel model;
        set_up(model, grid);
        const QPoint middle = corridor.center();
        const Ghost& g = one_ghost(model, middle.y(), middle.x(), uint8_t(direction));

        QList<QPoint> turns;
        const int length = (std::max(corridor.width(), corridor.height()) - 1) * T;
        for (int i = 0; i < 3 * length; ++i) {
            const QPoint before(g.x, g.y);
            const uint8_t d = g.direction;
            model.ghosts_step();
            QVERIFY(g.x >= 0 && g.x <= 26 * T && g.y >= 0 && g.y <= 16 * T);
            if (g.direction != d) {
                QCOMPARE(int(g.direction), int(opposite(d)));
                turns << before;
            }
        }
        QVERIFY(turns.size() >= 2);
        for (int i = 0; i < turns.size(); ++i) {
            QCOMPARE(turns[i], i % 2 == 0 ? end1 : end2);
        }
        QCOMPARE(g.mode, GhostMode::Wander);
    }

    // A cross: coming down into its centre, the ghost may go on down, left
    // or right. The candidates are taken in the order down, up, left, right
    // and one is drawn at random among them.
    void three_ways_at_random_at_a_crossing() {
        Grid grid = filled(WALL);
        dig(grid, 8, 9, 8, 17);
        dig(grid, 4, 13, 12, 13);
        GameModel model;
        set_up(model, grid);
        // The model's generator has not drawn yet: a fresh one follows it.
        Random expected;
        const uint8_t order[3] = {DOWN, LEFT, RIGHT};
        QMap<int, int> count;
        const int draws = 3000;
        for (int i = 0; i < draws; ++i) {
            const Ghost& g = one_ghost(model, 8, 13, DOWN);
            model.ghosts_step();
            QCOMPARE(int(g.direction), int(order[expected.draw_below(3)]));
            ++count[g.direction];
        }
        QCOMPARE(count.value(UP), 0);
        for (uint8_t d : order) {
            QVERIFY2(count.value(d) > draws * 30 / 100 && count.value(d) < draws * 36 / 100,
                     direction_name(d));
        }
    }

    // The preference list toward a target: each way is closed in turn, and
    // the ghost takes the next place of the list; with all four closed it
    // turns back.
    void preference_list_data() {
        QTest::addColumn<QPoint>("target");  // in cells, from the ghost's
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("eyes");
        QTest::addColumn<int>("edible");
        QTest::addColumn<QList<int>>("list");
        const int U = UP, D = DOWN, R = RIGHT, L = LEFT;
        QTest::newRow("up left") << QPoint(-2, -1) << D << false << 0 << QList<int>{L, U, D, R};
        QTest::newRow("down right") << QPoint(3, 2) << U << false << 0 << QList<int>{R, D, U, L};
        QTest::newRow("straight above")
            << QPoint(0, -3) << U << false << 0 << QList<int>{U, L, R, D};
        QTest::newRow("straight above, going right")
            << QPoint(0, -3) << R << false << 0 << QList<int>{U, R, L, D};
        QTest::newRow("same row, to the right")
            << QPoint(2, 0) << L << false << 0 << QList<int>{R, D, U, L};
        QTest::newRow("same row, to the right, going up")
            << QPoint(2, 0) << U << false << 0 << QList<int>{R, U, D, L};
        QTest::newRow("same cell") << QPoint(0, 0) << D << false << 0 << QList<int>{D, L, R, U};
        QTest::newRow("edible: the other way")
            << QPoint(-2, -1) << D << false << 1 << QList<int>{R, D, U, L};
        QTest::newRow("edible and blinking, same row")
            << QPoint(2, 0) << L << false << 2 << QList<int>{L, U, D, R};
        QTest::newRow("eyes going right: upright first")
            << QPoint(-2, -1) << R << true << 0 << QList<int>{U, L, R, D};
        QTest::newRow("eyes without a direction")
            << QPoint(2, 3) << int(NO_DIRECTION) << true << 0 << QList<int>{D, R, L, U};
        QTest::newRow("eyes going up: across first")
            << QPoint(-2, -1) << U << true << 0 << QList<int>{L, U, D, R};
        QTest::newRow("eyes going left, same column")
            << QPoint(0, -2) << L << true << 0 << QList<int>{U, L, R, D};
        QTest::newRow("eyes going left, same row")
            << QPoint(3, 0) << L << true << 0 << QList<int>{R, D, U, L};
    }
    void preference_list() {
        QFETCH(QPoint, target);
        QFETCH(int, direction);
        QFETCH(bool, eyes);
        QFETCH(int, edible);
        QFETCH(QList<int>, list);
        GameModel model;
        set_up(model, open_block());
        const int row = 8, column = 13;
        Ghost& g = one_ghost(model, row, column, uint8_t(direction));
        g.eyes = eyes;
        g.edible = uint8_t(edible);
        g.target_x = int16_t((column + target.x()) * T);
        g.target_y = int16_t((row + target.y()) * T);
        for (int place = 0; place < 4; ++place) {
            g.direction = uint8_t(direction);
            model.choose_direction(g, false);
            QCOMPARE(direction_name(g.direction), direction_name(list[place]));
            const QPoint v = neighbour(row, column, list[place]);
            model.setup_state().grid[v.y()][v.x()] = WALL;
        }
        g.direction = uint8_t(direction);
        model.choose_direction(g, false);
        QCOMPARE(int(g.direction), int(opposite(uint8_t(direction))));
    }

    // Without turning back, the reverse is passed over unless it is the
    // only open way.
    void no_turning_back() {
        GameModel model;
        set_up(model, open_block());
        Ghost& g = one_ghost(model, 8, 13, RIGHT);
        g.target_x = 10 * T;
        g.target_y = 8 * T;
        model.choose_direction(g, true);
        QCOMPARE(int(g.direction), int(DOWN));

        Grid grid = filled(WALL);
        dig(grid, 8, 6, 8, 13);  // open only behind the ghost
        model.setup_state().grid = grid;
        g.direction = RIGHT;
        model.choose_direction(g, true);
        QCOMPARE(int(g.direction), int(LEFT));
    }

    // The decision on a cell with the glouto two cells to the left.
    // Turning back is allowed when the ghost has just noticed the glouto, or
    // when it was fleeing and its edible period is over.
    void chase_and_flee_data() {
        QTest::addColumn<int>("mode_before");
        QTest::addColumn<int>("edible");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("mode");
        const int wander = int(GhostMode::Wander), chase = int(GhostMode::Chase),
                  flee = int(GhostMode::Flee);
        QTest::newRow("has just seen it") << wander << 0 << int(RIGHT) << int(LEFT) << chase;
        QTest::newRow("was chasing it") << chase << 0 << int(RIGHT) << int(DOWN) << chase;
        QTest::newRow("first mode of the game")
            << int(Ghost{}.mode) << 0 << int(RIGHT) << int(LEFT) << chase;
        QTest::newRow("edible, was wandering") << wander << 1 << int(LEFT) << int(RIGHT) << flee;
        QTest::newRow("edible, was chasing") << chase << 1 << int(LEFT) << int(UP) << flee;
        QTest::newRow("still fleeing") << flee << 2 << int(LEFT) << int(UP) << flee;
        QTest::newRow("end of the period") << flee << 0 << int(RIGHT) << int(LEFT) << chase;
    }
    void chase_and_flee() {
        QFETCH(int, mode_before);
        QFETCH(int, edible);
        QFETCH(int, direction);
        QFETCH(int, expected);
        QFETCH(int, mode);
        GameModel model;
        set_up(model, open_block());
        Ghost& g = one_ghost(model, 8, 13, uint8_t(direction));
        g.mode = GhostMode(mode_before);
        g.edible = uint8_t(edible);
        place_glouto(model, 11 * T, 8 * T);
        model.ghosts_step();
        QCOMPARE(direction_name(g.direction), direction_name(expected));
        QCOMPARE(int(g.mode), mode);
        QCOMPARE(QPoint(g.target_x, g.target_y), QPoint(11 * T, 8 * T));
    }

    // The glouto is chased only within ghost_range cells on both axes, and
    // never while it wears the mask or is invisible.
    void range_and_powers_data() {
        QTest::addColumn<QPoint>("glouto");  // in cells, from the ghost's
        QTest::addColumn<int>("shift");      // pixels to the right of that cell
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("invisible");
        QTest::addColumn<int>("mode");
        const int wander = int(GhostMode::Wander), chase = int(GhostMode::Chase);
        QTest::newRow("at the corner of the range") << QPoint(4, -4) << 0 << 0 << 0 << chase;
        QTest::newRow("one cell too far in x") << QPoint(-5, 0) << 0 << 0 << 0 << wander;
        QTest::newRow("one cell too far in y") << QPoint(1, 5) << 0 << 0 << 0 << wander;
        QTest::newRow("between cells: the corner cell") << QPoint(4, 0) << 25 << 0 << 0 << chase;
        QTest::newRow("between cells, too far") << QPoint(-5, 0) << 25 << 0 << 0 << wander;
        QTest::newRow("mask") << QPoint(1, 0) << 0 << int(POWER_ON) << 0 << wander;
        QTest::newRow("mask blinking") << QPoint(1, 0) << 0 << int(POWER_BLINK) << 0 << wander;
        QTest::newRow("invisible") << QPoint(1, 0) << 0 << 0 << int(POWER_ON) << wander;
    }
    void range_and_powers() {
        QFETCH(QPoint, glouto);
        QFETCH(int, shift);
        QFETCH(int, mask);
        QFETCH(int, invisible);
        QFETCH(int, mode);
        GameModel model;
        set_up(model, filled(cell::CORRIDOR));
        const Ghost& g = one_ghost(model, 8, 13, UP);
        // Between two cells the glouto counts in the cell of its top-left pixel.
        place_glouto(model, (13 + glouto.x()) * T + shift, (8 + glouto.y()) * T);
        model.setup_state().glouto.mask = uint8_t(mask);
        model.setup_state().glouto.invisible = uint8_t(invisible);
        model.ghosts_step();
        QCOMPARE(int(g.mode), mode);
    }

    // Ghosts wandering a maze open everywhere, its whole border included,
    // never leave the maze rectangle.
    void never_outside_the_maze() {
        GameModel model;
        set_up(model, filled(cell::CORRIDOR));
        GameState& s = model.setup_state();
        s.ghost_count = 5;
        const QPoint starts[5] = {{0, 0}, {26, 0}, {0, 16}, {26, 16}, {13, 8}};
        const uint8_t directions[5] = {UP, RIGHT, LEFT, DOWN, RIGHT};
        for (int i = 0; i < 5; ++i) {
            Ghost& g = s.ghosts[i];
            g = Ghost{};
            g.x = int16_t(starts[i].x() * T);
            g.y = int16_t(starts[i].y() * T);
            g.direction = directions[i];
        }
        s.glouto.invisible = POWER_ON;
        QSet<int> edges;
        for (int tick = 0; tick < 30000; ++tick) {
            model.ghosts_step();
            for (int i = 0; i < 5; ++i) {
                const Ghost& g = s.ghosts[i];
                QVERIFY2(
                    g.x >= 0 && g.x + T <= MAZE_WIDTH && g.y >= 0 && g.y + T <= MAZE_HEIGHT,
                    qPrintable(QStringLiteral("ghost %1 at (%2, %3)").arg(i).arg(g.x).arg(g.y)));
                if (g.x == 0)
                    edges << LEFT;
                if (g.x == 26 * T)
                    edges << RIGHT;
                if (g.y == 0)
                    edges << UP;
                if (g.y == 16 * T)
                    edges << DOWN;
            }
        }
        QCOMPARE(edges.size(), 4);  // every edge was reached
        QCOMPARE(s.phase, Phase::Playing);
    }

    // Pixels moved in 20 ticks.
    void half_speed_data() {
        QTest::addColumn<int>("edible");
        QTest::addColumn<bool>("eyes");
        QTest::addColumn<bool>("exploding");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("pixels");
        QTest::newRow("normal") << 0 << false << false << 0 << 20;
        QTest::newRow("edible") << 1 << false << false << 0 << 10;
        QTest::newRow("edible and blinking") << 2 << false << false << 0 << 10;
        QTest::newRow("glouto wearing the mask") << 0 << false << false << 1 << 10;
        QTest::newRow("eyes") << 0 << true << false << 0 << 20;
        QTest::newRow("eyes, glouto wearing the mask") << 0 << true << false << 1 << 10;
        QTest::newRow("exploding") << 0 << false << true << 0 << 0;
    }
    void half_speed() {
        QFETCH(int, edible);
        QFETCH(bool, eyes);
        QFETCH(bool, exploding);
        QFETCH(int, mask);
        QFETCH(int, pixels);
        GameModel model;
        set_up(model, row_8());
        Ghost& g = one_ghost(model, 8, 3, RIGHT);
        g.edible = uint8_t(edible);
        g.eyes = eyes;
        g.exploding = exploding;
        g.target_x = 25 * T;
        g.target_y = 8 * T;
        model.setup_state().glouto.mask = uint8_t(mask);
        for (int i = 0; i < 20; ++i) {
            model.ghosts_step();
        }
        QCOMPARE(g.x - 3 * T, pixels);
        QCOMPARE(int(g.y), 8 * T);
    }

    // Standing on a ghost-house cell makes the ghost whole: eyes and edible
    // ghosts alike, and it decides as an ordinary ghost on that tick.
    void revived_on_the_ghost_house_data() {
        QTest::addColumn<int>("edible");
        QTest::addColumn<bool>("eyes");
        QTest::newRow("eyes") << 0 << true;
        QTest::newRow("edible") << 1 << false;
        QTest::newRow("blinking") << 2 << false;
    }
    void revived_on_the_ghost_house() {
        QFETCH(int, edible);
        QFETCH(bool, eyes);
        Grid grid = row_8();
        grid[8][5] = cell::GHOST_HOUSE;
        GameModel model;
        set_up(model, grid);
        Ghost& g = one_ghost(model, 8, 5, RIGHT);
        g.edible = uint8_t(edible);
        g.eyes = eyes;
        g.mode = eyes ? GhostMode::Eyes : GhostMode::Wander;
        model.ghosts_step();
        QCOMPARE(g.eyes, false);
        QCOMPARE(int(g.edible), int(NOT_EDIBLE));
        QCOMPARE(g.half_step, true);
        QCOMPARE(g.mode, GhostMode::Wander);
        QCOMPARE(int(g.x), 5 * T + 1);
    }

    // Boxes that overlap only where a silhouette is transparent do not
    // touch; a real overlap does. The glouto's offset from the ghost:
    void silhouettes_touch_data() {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("touch");
        QTest::newRow("same place") << QPoint(0, 0) << true;
        QTest::newRow("right, real overlap") << QPoint(10, 0) << true;
        QTest::newRow("left, edges of the bodies") << QPoint(-22, 0) << true;
        QTest::newRow("below, top of the head") << QPoint(0, 22) << true;
        QTest::newRow("up left, solid diagonal") << QPoint(-14, -14) << true;
        QTest::newRow("down left") << QPoint(-18, 18) << true;
        QTest::newRow("up right, same offset: corners") << QPoint(18, -18) << false;
        QTest::newRow("corners down right") << QPoint(24, 24) << false;
        QTest::newRow("corners down right, wider") << QPoint(20, 20) << false;
        QTest::newRow("corners up left") << QPoint(-16, -16) << false;
        QTest::newRow("one column in common") << QPoint(25, 10) << false;
        QTest::newRow("transparent edges side by side") << QPoint(23, 0) << false;
        QTest::newRow("two empty rows in common") << QPoint(0, 24) << false;
        QTest::newRow("boxes side by side") << QPoint(26, 0) << false;
        QTest::newRow("boxes one above the other") << QPoint(0, -26) << false;
    }
    void silhouettes_touch() {
        QFETCH(QPoint, offset);
        QFETCH(bool, touch);
        GameModel model;
        set_up(model, filled(cell::CORRIDOR));
        Ghost& g = one_ghost(model, 8, 13, RIGHT);
        g.edible = EDIBLE;
        place_glouto(model, g.x + offset.x(), g.y + offset.y());
        model.ghost_contact(g);
        QCOMPARE(g.eyes, touch);
    }

    // What a touch does: eaten, caught, or nothing.
    void outcomes_of_a_touch_data() {
        QTest::addColumn<int>("edible");
        QTest::addColumn<bool>("eyes");
        QTest::addColumn<bool>("exploding");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("invisible");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("ordinary ghost") << 0 << false << false << 0 << 0 << "caught";
        QTest::newRow("edible") << 1 << false << false << 0 << 0 << "eaten";
        QTest::newRow("blinking") << 2 << false << false << 0 << 0 << "eaten";
        QTest::newRow("glouto wearing the mask, ordinary ghost")
            << 0 << false << false << 1 << 0 << "eaten";
        QTest::newRow("glouto's mask blinking") << 0 << false << false << 2 << 0 << "eaten";
        QTest::newRow("invisible glouto, ordinary ghost")
            << 0 << false << false << 0 << 1 << "nothing";
        QTest::newRow("invisible glouto, edible") << 1 << false << false << 0 << 1 << "eaten";
        QTest::newRow("eyes") << 0 << true << false << 0 << 0 << "nothing";
        QTest::newRow("eyes, glouto wearing the mask") << 0 << true << false << 1 << 0 << "nothing";
        QTest::newRow("exploding") << 0 << false << true << 0 << 0 << "nothing";
        QTest::newRow("exploding, edible") << 1 << false << true << 0 << 0 << "nothing";
    }
    void outcomes_of_a_touch() {
        QFETCH(int, edible);
        QFETCH(bool, eyes);
        QFETCH(bool, exploding);
        QFETCH(int, mask);
        QFETCH(int, invisible);
        QFETCH(QString, outcome);
        Grid grid = row_8();
        grid[8][2] = cell::GHOST_HOUSE;
        GameModel model;
        set_up(model, grid);
        Ghost& g = one_ghost(model, 8, 10, RIGHT);
        g.edible = uint8_t(edible);
        g.eyes = eyes;
        g.exploding = exploding;
        g.target_x = 20 * T;
        g.target_y = 8 * T;
        place_glouto(model, 10 * T + 6, 8 * T);
        model.setup_state().glouto.mask = uint8_t(mask);
        model.setup_state().glouto.invisible = uint8_t(invisible);
        model.ghost_contact(g);

        const bool eaten = outcome == "eaten";
        const bool caught = outcome == "caught";
        const GameState& s = model.state();
        QCOMPARE(g.eyes, eaten || eyes);
        QCOMPARE(s.score, eaten ? 100 : 0);
        QCOMPARE(model.timers().popups.enabled(), eaten);
        QCOMPARE(s.glouto.dead, caught);
        QCOMPARE(s.phase, caught ? Phase::Dying : Phase::Playing);
        if (eaten) {
            // The eyes aim at the house and turn toward it at once.
            QCOMPARE(QPoint(g.target_x, g.target_y), QPoint(2 * T, 8 * T));
            QCOMPARE(int(g.direction), int(LEFT));
            QCOMPARE(int(g.edible), int(NOT_EDIBLE));
        } else {
            QCOMPARE(int(g.direction), int(RIGHT));
        }
    }

    // An invisible glouto lets a ghost run straight through it.
    void runs_through_the_invisible_glouto() {
        GameModel model;
        set_up(model, row_8());
        const Ghost& g = one_ghost(model, 8, 7, RIGHT);
        place_glouto(model, 10 * T, 8 * T);
        model.setup_state().glouto.invisible = POWER_ON;
        for (int i = 0; i < 6 * T; ++i) {
            model.ghosts_step();
            QCOMPARE(model.state().phase, Phase::Playing);
        }
        QCOMPARE(int(g.x), 13 * T);
        QCOMPARE(model.state().glouto.dead, false);
    }

    // Once a ghost has caught the glouto, the ghosts after it in the list
    // stay where they are for that tick; those before it have moved.
    void the_next_ghosts_stop() {
        GameModel model;
        set_up(model, filled(cell::CORRIDOR));
        GameState& s = model.setup_state();
        s.ghost_count = 3;
        const QPoint places[3] = {{4, 4}, {13, 8}, {20, 12}};
        for (int i = 0; i < 3; ++i) {
            Ghost& g = s.ghosts[i];
            g = Ghost{};
            g.x = int16_t(places[i].x() * T);
            g.y = int16_t(places[i].y() * T);
            g.direction = RIGHT;
        }
        place_glouto(model, 13 * T + 1, 8 * T);
        model.ghosts_step();
        QCOMPARE(s.glouto.dead, true);
        QCOMPARE(s.phase, Phase::Dying);
        QVERIFY(QPoint(s.ghosts[0].x, s.ghosts[0].y) != QPoint(4 * T, 4 * T));
        QCOMPARE(QPoint(s.ghosts[2].x, s.ghosts[2].y), QPoint(20 * T, 12 * T));
        QCOMPARE(int(s.ghosts[2].direction), int(RIGHT));

        // A game no longer playing moves no ghost at all.
        model.ghosts_step();
        QCOMPARE(QPoint(s.ghosts[2].x, s.ghosts[2].y), QPoint(20 * T, 12 * T));
    }

    // Eaten between two cells, the eyes turn toward home on that tick, run
    // there at full speed and become a ghost again on the house cell.
    void the_eyes_go_home() {
        Grid grid = row_8();
        dig(grid, 3, 6, 12, 6);  // a crossing on the way home
        grid[8][3] = cell::GHOST_HOUSE;
        GameModel model;
        set_up(model, grid);
        Ghost& g = one_ghost(model, 8, 10, RIGHT);
        g.x = int16_t(10 * T + 7);
        g.edible = EDIBLE;
        place_glouto(model, 10 * T + 8, 8 * T);
        model.ghosts_step();
        QCOMPARE(g.eyes, true);
        QCOMPARE(int(g.direction), int(LEFT));
        QCOMPARE(int(g.x), 10 * T + 8);
        QCOMPARE(model.state().phase, Phase::Playing);

        place_glouto(model, 0, 0);
        int ticks = 0;
        while (g.eyes && ticks < 1000) {
            const QPoint before(g.x, g.y);
            model.ghosts_step();
            ++ticks;
            if (g.eyes) {
                QCOMPARE(int(g.direction), int(LEFT));
                QCOMPARE(int(g.x), before.x() - 1);
            } else {
                QCOMPARE(before, QPoint(3 * T, 8 * T));
            }
        }
        QCOMPARE(ticks, 10 * T + 8 - 3 * T + 1);
        QCOMPARE(g.mode, GhostMode::Wander);
    }
};

QTEST_APPLESS_MAIN(TestGhosts)
#include "test_ghosts.moc"
