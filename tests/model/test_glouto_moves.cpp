// The glouto's movement over small hand-made mazes: cells of 26 steps,
// reversing, turning at junctions, waiting requests, dead ends, tunnels, the
// wall test, and eating; and the commands that reach it (a requested
// direction in any phase, the pause key under the level banner).
#include <QPoint>
#include <QtTest>

#include "model_fixture.h"

using namespace fixture;

namespace {

// A cross of empty corridors centred on row 8, column 13, with arms of four
// cells ending on walls.
Grid cross() {
    Grid grid = filled(WALL);
    dig(grid, 8, 9, 8, 17);
    dig(grid, 4, 13, 12, 13);
    return grid;
}

// Row 8 and column 13 run from edge to edge.
Grid edge_to_edge() {
    Grid grid = filled(WALL);
    dig(grid, 8, 0, 8, MAZE_COLUMNS - 1);
    dig(grid, 0, 13, MAZE_ROWS - 1, 13);
    return grid;
}

void place(GameModel& model, int x, int y, uint8_t direction, uint8_t requested = NO_DIRECTION) {
    Glouto& g = model.setup_state().glouto;
    g.x = static_cast<int16_t>(x);
    g.y = static_cast<int16_t>(y);
    g.direction = direction;
    g.requested = requested;
    g.last_direction = NO_DIRECTION;
}

void steps(GameModel& model, int n) {
    for (int i = 0; i < n; ++i) {
        model.glouto_step();
    }
}

QPoint offset(int direction) {
    switch (direction) {
        case UP:
            return {0, -1};
        case DOWN:
            return {0, 1};
        case RIGHT:
            return {1, 0};
        case LEFT:
            return {-1, 0};
        default:
            return {0, 0};
    }
}

QPoint position(const GameModel& model) {
    return {model.state().glouto.x, model.state().glouto.y};
}

const QPoint CENTRE(13 * T, 8 * T);

void directions_data() {
    QTest::addColumn<int>("direction");
    QTest::newRow("up") << int(UP);
    QTest::newRow("down") << int(DOWN);
    QTest::newRow("right") << int(RIGHT);
    QTest::newRow("left") << int(LEFT);
}

constexpr bool VERTICAL = true, ACROSS = false;

}  // namespace

class TestGloutoMoves : public QObject {
    Q_OBJECT

private slots:
    void twenty_six_steps_per_cell_data() { directions_data(); }
    void twenty_six_steps_per_cell() {
        QFETCH(int, direction);
        GameModel model;
        playing_on(model, cross());
        place(model, CENTRE.x(), CENTRE.y(), direction);
        steps(model, 25);
        QCOMPARE(position(model), CENTRE + 25 * offset(direction));
        QVERIFY(!on_cell(model.state().glouto.x, model.state().glouto.y));
        steps(model, 1);
        QCOMPARE(position(model), CENTRE + T * offset(direction));
        QVERIFY(on_cell(model.state().glouto.x, model.state().glouto.y));
        QCOMPARE(int(model.state().glouto.direction), direction);
    }

    void dead_end_data() { directions_data(); }
    void dead_end() {
        QFETCH(int, direction);
        GameModel model;
        playing_on(model, cross());
        place(model, CENTRE.x(), CENTRE.y(), direction);
        steps(model, 4 * T - 1);
        QCOMPARE(int(model.state().glouto.direction), direction);
        // The step that reaches the last cell sees the wall and stops.
        steps(model, 1);
        const QPoint end = CENTRE + 4 * T * offset(direction);
        QCOMPARE(position(model), end);
        QCOMPARE(int(model.state().glouto.direction), int(NO_DIRECTION));
        QCOMPARE(int(model.state().glouto.last_direction), direction);
        steps(model, 30);
        QCOMPARE(position(model), end);
        QCOMPARE(int(model.state().glouto.last_direction), direction);
    }

    void reverse_between_cells_data() { directions_data(); }
    void reverse_between_cells() {
        QFETCH(int, direction);
        GameModel model;
        playing_on(model, cross());
        place(model, CENTRE.x(), CENTRE.y(), direction);
        steps(model, 10);
        model.request_direction(opposite(direction));
        steps(model, 1);
        QCOMPARE(int(model.state().glouto.direction), int(opposite(direction)));
        QCOMPARE(int(model.state().glouto.requested), int(NO_DIRECTION));
        QCOMPARE(position(model), CENTRE + 9 * offset(direction));
    }

    void turn_requested_early_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("steps_before_request");
        // Asked three pixels before the centre of the cross.
        QTest::newRow("right then down")
            << QPoint(9 * T, 8 * T) << int(RIGHT) << int(DOWN) << 4 * T - 3;
        QTest::newRow("up then left")
            << QPoint(13 * T, 12 * T) << int(UP) << int(LEFT) << 4 * T - 3;
        QTest::newRow("left then up, one cell before")
            << QPoint(17 * T, 8 * T) << int(LEFT) << int(UP) << 3 * T;
    }
    void turn_requested_early() {
        QFETCH(QPoint, start);
        QFETCH(int, direction);
        QFETCH(int, turn);
        QFETCH(int, steps_before_request);
        GameModel model;
        playing_on(model, cross());
        place(model, start.x(), start.y(), direction);
        steps(model, steps_before_request);
        model.request_direction(turn);
        const Glouto& g = model.state().glouto;
        int n = 0;
        while (g.direction == direction && n < 200) {
            QCOMPARE(int(g.requested), turn);
            model.glouto_step();
            ++n;
        }
        // The turn is taken on the centre cell and the same step moves on.
        QCOMPARE(int(g.direction), turn);
        QCOMPARE(int(g.requested), int(NO_DIRECTION));
        QCOMPARE(position(model), CENTRE + offset(turn));
    }

    void request_against_a_wall_waits_for_the_next_junction() {
        Grid grid = filled(WALL);
        dig(grid, 8, 1, 8, 20);
        dig(grid, 8, 6, 12, 6);   // a junction open downward only
        dig(grid, 3, 16, 8, 16);  // the first one open upward
        GameModel model;
        playing_on(model, grid);
        place(model, T, 8 * T, RIGHT, UP);
        const Glouto& g = model.state().glouto;
        int n = 0;
        while (g.direction == RIGHT && n < 1000) {
            QCOMPARE(int(g.requested), int(UP));
            model.glouto_step();
            ++n;
        }
        QCOMPARE(int(g.direction), int(UP));
        QCOMPARE(position(model), QPoint(16 * T, 8 * T - 1));
        QCOMPARE(n, 15 * T + 1);
    }

    // Row 8 and column 13 run from edge to edge. (Which place the window
    // redraws once behind the jump is the window's business.)
    void tunnels_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("requested");
        QTest::addColumn<QPoint>("at_edge");
        QTest::addColumn<QPoint>("after_jump");
        QTest::newRow("right") << QPoint(650, 208) << int(RIGHT) << int(NO_DIRECTION)
                               << QPoint(676, 208) << QPoint(0, 208);
        // Asking for its own direction at the edge tests past the last column.
        QTest::newRow("right, asked to go on")
            << QPoint(650, 208) << int(RIGHT) << int(RIGHT) << QPoint(676, 208) << QPoint(0, 208);
        QTest::newRow("left") << QPoint(26, 208) << int(LEFT) << int(NO_DIRECTION) << QPoint(0, 208)
                              << QPoint(676, 208);
        QTest::newRow("down") << QPoint(338, 390) << int(DOWN) << int(NO_DIRECTION)
                              << QPoint(338, 416) << QPoint(338, 0);
        QTest::newRow("down, asked to go on")
            << QPoint(338, 390) << int(DOWN) << int(DOWN) << QPoint(338, 416) << QPoint(338, 0);
        QTest::newRow("up") << QPoint(338, 26) << int(UP) << int(NO_DIRECTION) << QPoint(338, 0)
                            << QPoint(338, 416);
    }
    void tunnels() {
        QFETCH(QPoint, start);
        QFETCH(int, direction);
        QFETCH(int, requested);
        QFETCH(QPoint, at_edge);
        QFETCH(QPoint, after_jump);
        GameModel model;
        playing_on(model, edge_to_edge());
        place(model, start.x(), start.y(), direction);
        steps(model, T);
        QCOMPARE(position(model), at_edge);
        QCOMPARE(int(model.state().glouto.direction), direction);

        // One pixel past the edge (677, -1, 417 or -1): back whole on the
        // other side.
        model.request_direction(requested);
        steps(model, 1);
        QCOMPARE(position(model), after_jump);
        QCOMPARE(int(model.state().glouto.direction), direction);

        steps(model, 2 * T);
        QCOMPARE(position(model), after_jump + 2 * T * offset(direction));
        QCOMPARE(int(model.state().glouto.direction), direction);
    }

    // Past the last row or column the test reads the cell the figure comes
    // back on: an opening facing another one is open, an opening facing a
    // wall is not.
    void passage_open_beyond_the_grid() {
        GameModel model;
        playing_on(model, edge_to_edge());
        QVERIFY(model.passage_open(208, 702, cell::CORRIDOR, ACROSS));
        QVERIFY(model.passage_open(208, 703, cell::CORRIDOR, ACROSS));
        QVERIFY(model.passage_open(442, 338, cell::CORRIDOR, VERTICAL));
        QVERIFY(model.passage_open(443, 338, cell::CORRIDOR, VERTICAL));
        model.setup_state().grid[8][0] = WALL;
        model.setup_state().grid[0][13] = WALL;
        QVERIFY(!model.passage_open(208, 703, cell::CORRIDOR, ACROSS));
        QVERIFY(!model.passage_open(443, 338, cell::CORRIDOR, VERTICAL));
        // Pixel -1 is in row or column 0 (walled now), not in the open
        // last one.
        QVERIFY(!model.passage_open(208, -1, cell::CORRIDOR, ACROSS));
        QVERIFY(!model.passage_open(-1, 338, cell::CORRIDOR, VERTICAL));
    }

    // The glouto slides along the bottom row or the right column: walls
    // stop it there as anywhere else.
    void walls_stop_along_the_edges() {
        Grid grid = filled(WALL);
        dig(grid, 16, 1, 16, 10);
        dig(grid, 1, 26, 6, 26);
        GameModel model;
        playing_on(model, grid);
        place(model, T, 16 * T, RIGHT);
        steps(model, 20 * T);
        QCOMPARE(position(model), QPoint(10 * T, 16 * T));
        QCOMPARE(int(model.state().glouto.direction), int(NO_DIRECTION));
        place(model, 26 * T, T, DOWN);
        steps(model, 20 * T);
        QCOMPARE(position(model), QPoint(26 * T, 6 * T));
        QCOMPARE(int(model.state().glouto.last_direction), int(DOWN));
    }

    // c1 is the cell under the point, c2 the one under the far edge across
    // the movement.
    void passage_open_data() {
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("highest");
        QTest::addColumn<bool>("open");
        QTest::newRow("pellets") << 0 << 1 << 2 << true;
        QTest::newRow("corridors") << 2 << 2 << 2 << true;
        QTest::newRow("ghost house, glouto") << 3 << 3 << 2 << false;
        QTest::newRow("ghost house, ghost") << 3 << 2 << 3 << true;
        QTest::newRow("one edge on a wall") << 2 << 4 << 3 << false;
        QTest::newRow("the other edge on a wall") << 11 << 0 << 3 << false;
        QTest::newRow("items") << 80 << 86 << 2 << true;
        QTest::newRow("item and corridor") << 83 << 2 << 2 << false;
        QTest::newRow("unused code") << 12 << 12 << 3 << false;
    }
    void passage_open() {
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(int, highest);
        QFETCH(bool, open);
        GameModel model;
        // Moving up or down at x = 27 the figure spans columns 1 and 2.
        Grid grid = filled(WALL);
        grid[1][1] = int16_t(c1);
        grid[1][2] = int16_t(c2);
        playing_on(model, grid);
        QCOMPARE(model.passage_open(T, T + 1, highest, VERTICAL), open);
        // Moving sideways at y = 27 it spans rows 1 and 2.
        grid = filled(WALL);
        grid[1][1] = int16_t(c1);
        grid[2][1] = int16_t(c2);
        playing_on(model, grid);
        QCOMPARE(model.passage_open(T + 1, T, highest, ACROSS), open);
    }

    // Eating the cell under the glouto: the points, the pellet count, the
    // cell emptied and reported (that cell only), the sound. An item code
    // with no item lying there (the item rules' own place) gives nothing
    // but the sound.
    void eat_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("eaten");
        QTest::addColumn<int>("sound");  // -1: none
        QTest::addColumn<bool>("replayed");
        QTest::newRow("pellet") << 0 << 2 << 1 << int(Sound::Pellet) << true;
        QTest::newRow("power pellet") << 1 << 2 << 1 << int(Sound::PowerPellet) << false;
        QTest::newRow("empty cell") << 2 << 0 << 0 << -1 << false;
        QTest::newRow("first item") << 80 << 0 << 0 << int(Sound::ItemEaten) << false;
        QTest::newRow("item 5") << 85 << 0 << 0 << int(Sound::ItemEaten) << false;
    }
    void eat() {
        QFETCH(int, code);
        QFETCH(int, points);
        QFETCH(int, eaten);
        QFETCH(int, sound);
        QFETCH(bool, replayed);
        GameModel model;
        Grid grid = filled(WALL);
        grid[3][4] = int16_t(code);
        playing_on(model, grid);
        GameState& s = model.setup_state();
        s.pellets_left = 10;
        s.score = 100;
        place(model, 4 * T, 3 * T, NO_DIRECTION);

        model.eat_cell();
        QCOMPARE(s.score, 100 + points);
        QCOMPARE(s.pellets_left, 10 - eaten);
        QCOMPARE(int(s.grid[3][4]), eaten ? int(cell::CORRIDOR) : code);
        QCOMPARE(int(s.phase), int(Phase::Playing));
        int cells = 0;
        int sounds = 0;
        for (const GameEvent& e : model.take_report()) {
            if (e.kind == EventKind::CellChanged) {
                ++cells;
                QCOMPARE(QPoint(e.column, e.row), QPoint(4, 3));
            } else if (e.kind == EventKind::PlaySound || e.kind == EventKind::ReplaySound) {
                ++sounds;
                QCOMPARE(int(e.sound), sound);
                QCOMPARE(e.kind == EventKind::ReplaySound, replayed);
            }
        }
        QCOMPARE(cells, eaten);
        QCOMPARE(sounds, sound < 0 ? 0 : 1);
    }

    // Ticks as the game loop runs them: eat when on a cell, then move.
    void a_corridor_is_eaten_to_its_end() {
        Grid grid = filled(WALL);
        const int codes[] = {0, 0, 1, 0, 0};
        for (int c = 0; c < 5; ++c) {
            grid[1][1 + c] = int16_t(codes[c]);
        }
        GameModel model;
        playing_on(model, grid);
        model.setup_state().pellets_left = 50;
        place(model, T, T, RIGHT);
        for (int i = 0; i < 10 * T; ++i) {
            model.tick();
        }
        const GameState& s = model.state();
        QCOMPARE(s.score, 10);
        QCOMPARE(s.pellets_left, 45);
        for (int c = 1; c <= 5; ++c) {
            QCOMPARE(int(s.grid[1][c]), int(cell::CORRIDOR));
        }
        QCOMPARE(position(model), QPoint(5 * T, T));
        QCOMPARE(int(s.glouto.last_direction), int(RIGHT));
    }

    // A direction is kept whatever the game is doing; the glouto takes it
    // when it can.
    void a_direction_is_kept_in_any_phase_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("banner");
        QTest::newRow("paused") << int(Phase::Paused) << false;
        QTest::newRow("stopped") << int(Phase::Stopped) << false;
        QTest::newRow("under the banner") << int(Phase::Playing) << true;
        QTest::newRow("dying") << int(Phase::Dying) << false;
    }
    void a_direction_is_kept_in_any_phase() {
        QFETCH(int, phase);
        QFETCH(bool, banner);
        GameModel model;
        playing_on(model, cross());
        GameState& s = model.setup_state();
        s.phase = Phase(phase);
        s.waiting_start = banner;
        s.glouto.requested = NO_DIRECTION;
        model.request_direction(RIGHT);
        QCOMPARE(int(model.state().glouto.requested), int(RIGHT));
    }

    // The pause key acts only once the level banner is gone; a bomb asked
    // for under the banner is not used either.
    void commands_under_the_banner_data() {
        QTest::addColumn<bool>("bomb");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("acts");
        QTest::newRow("pause") << false << false << true;
        QTest::newRow("pause under the banner") << false << true << false;
        QTest::newRow("bomb") << true << false << true;
        QTest::newRow("bomb under the banner") << true << true << false;
    }
    void commands_under_the_banner() {
        QFETCH(bool, bomb);
        QFETCH(bool, banner);
        QFETCH(bool, acts);
        Grid grid = filled(WALL);
        dig(grid, 1, 1, 1, 20, cell::PELLET);
        GameModel model;
        GameSetup setup;
        setup.level_text = level_text(grid);
        model.start_game(setup);
        if (!banner) {
            model.advance(model.timers().banner.interval());
        }
        QCOMPARE(model.state().waiting_start, banner);
        model.setup_state().bombs = 1;
        model.take_report();
        if (bomb) {
            model.use_bomb();
            QCOMPARE(int(model.state().bombs), acts ? 0 : 1);
            QCOMPARE(model.timers().explosion.enabled(), acts);
        } else {
            model.player_pause();
            QCOMPARE(model.state().phase, acts ? Phase::Paused : Phase::Playing);
            QCOMPARE(fixture::has(model.take_report(), EventKind::Paused), acts);
        }
    }
};

QTEST_APPLESS_MAIN(TestGloutoMoves)
#include "test_glouto_moves.moc"
