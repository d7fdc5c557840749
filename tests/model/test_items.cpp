// Bonus items and the two powers on the model: the kinds and their chances,
// the item schedule, where an item is laid, its frames and expiry, what each
// kind gives when taken, the mask and invisibility periods, and an item
// cleared by a level end or a lost life.
#include <QtTest>

#include "model/random.h"
#include "model_fixture.h"

using namespace fixture;

namespace {

constexpr int PELLET = cell::PELLET;
constexpr int POWER_PELLET = cell::POWER_PELLET;
constexpr int CORRIDOR = cell::CORRIDOR;
constexpr int HOUSE = cell::GHOST_HOUSE;
constexpr int ITEM_MS = 9300;

bool waiting_interval(int interval) {
    return interval >= 10000 && interval <= 22999;
}

// The maze a game starts on: a short corridor on row 1 and an enclosed
// pellet in the corner (the level is not over), no ghost house (no ghost).
Grid start_maze() {
    Grid grid = filled(WALL);
    dig(grid, 1, 1, 1, 5);
    grid[0][0] = cell::PELLET;
    return grid;
}

// A game past its banner, ticks held: only the timed rules run.
void start(GameModel& model, uint32_t seed = 1) {
    play_on(model, start_maze(), 1, seed);
    hold_ticks(model);
    model.take_report();
}

// A walled maze whose only free cell is (row, column), holding `under`;
// the items timer lays an item there, which is then made of kind `kind`.
// False when no item was laid there.
bool lay_item(GameModel& model, int row, int column, int under, int kind) {
    GameState& s = model.setup_state();
    s.grid = filled(WALL);
    s.grid[row][column] = static_cast<int16_t>(under);
    model.advance(until(model, model.timers().items));
    if (!s.item.present || s.item.row != row || s.item.column != column) {
        return false;
    }
    s.grid[row][column] = static_cast<int16_t>(cell::FIRST_ITEM + kind);
    return true;
}

// An item of kind `kind` lying on the glouto's cell, over `under`.
void item_under_glouto(GameModel& model, int kind, int under = CORRIDOR) {
    GameState& s = model.setup_state();
    const int row = s.glouto.y / T;
    const int column = s.glouto.x / T;
    s.item.present = true;
    s.item.row = static_cast<int16_t>(row);
    s.item.column = static_cast<int16_t>(column);
    s.item.under = static_cast<int16_t>(under);
    s.grid[row][column] = static_cast<int16_t>(cell::FIRST_ITEM + kind);
}

void put_glouto(GameModel& model, int row, int column) {
    Glouto& g = model.setup_state().glouto;
    g.x = static_cast<int16_t>(column * T);
    g.y = static_cast<int16_t>(row * T);
    g.direction = NO_DIRECTION;
    g.requested = NO_DIRECTION;
}

// One ghost, standing on the glouto: a touch catches it.
void ghost_on_glouto(GameModel& model) {
    GameState& s = model.setup_state();
    s.ghost_count = 1;
    s.ghosts[0] = Ghost{};
    s.ghosts[0].x = s.glouto.x;
    s.ghosts[0].y = s.glouto.y;
}

// The cell of the first pellet at or after row 5 (away from the figures'
// start places of a built-in level).
QPoint first_pellet(const GameState& s) {
    for (int row = 5; row < MAZE_ROWS; ++row) {
        for (int column = 1; column < MAZE_COLUMNS; ++column) {
            if (s.grid[row][column] == PELLET) {
                return QPoint(column, row);
            }
        }
    }
    return QPoint(-1, -1);
}

}  // namespace

class TestItems : public QObject {
    Q_OBJECT

private slots:
    // Each kind owns one block of the draws 0 to 18, in kind order, sized
    // 4 : 2 : 4 : 2 : 3 : 2 : 2.
    void kinds_and_chances() {
        QList<int> counts(ITEM_KINDS, 0);
        int previous = 0;
        for (int draw = 0; draw < 19; ++draw) {
            const int kind = GameModel::item_kind(draw);
            QVERIFY2(kind == previous || kind == previous + 1, qPrintable(QString::number(draw)));
            previous = kind;
            counts[kind] += 1;
        }
        QCOMPARE(counts, (QList<int>{4, 2, 4, 2, 3, 2, 2}));
    }

    // The wait before an item: 10 000 ms plus a draw modulo 13 000, from the
    // game's own generator; every later wait, after an item ran out, lies
    // in the same range.
    void wait_before_an_item_data() {
        QTest::addColumn<uint>("seed");
        QTest::newRow("1") << 1u;
        QTest::newRow("12345") << 12345u;
        QTest::newRow("2^32 - 1") << 0xFFFFFFFFu;
        QTest::newRow("1999999") << 1999999u;
    }
    void wait_before_an_item() {
        QFETCH(uint, seed);
        GameModel model;
        GameSetup setup;
        setup.level_text = level_text(start_maze());
        setup.seed = seed;
        model.start_game(setup);
        // The level start's wait is the first draw after the seeding.
        Random witness;
        witness.seed(seed);
        QVERIFY(model.timers().items.enabled());
        QCOMPARE(model.timers().items.interval(), 10000 + witness.draw_below(13000));
        QCOMPARE(until(model, model.timers().items), model.timers().items.interval());

        model.advance(model.timers().banner.interval());
        hold_ticks(model);
        for (int i = 0; i < 200; ++i) {
            model.advance(until(model, model.timers().items));
            QVERIFY(model.state().item.present);
            model.advance(until(model, model.timers().items));
            QVERIFY(!model.state().item.present);
            QVERIFY2(waiting_interval(model.timers().items.interval()),
                     qPrintable(QString::number(model.timers().items.interval())));
        }
    }

    // Where an item may be laid. Cells are (column, row) on walls; the item
    // must land on a pellet or empty cell, under the glouto or not.
    void placement_data() {
        QTest::addColumn<QList<QPoint>>("pellets");
        QTest::addColumn<QList<QPoint>>("empty");
        QTest::addColumn<QList<QPoint>>("refused");  // power pellets, ghost house
        QTest::addColumn<QPoint>("glouto");
        const QPoint away(0, 0);
        QTest::newRow("one empty cell")
            << QList<QPoint>{} << QList<QPoint>{{7, 5}} << QList<QPoint>{} << away;
        QTest::newRow("one pellet in the corner")
            << QList<QPoint>{{26, 16}} << QList<QPoint>{} << QList<QPoint>{} << away;
        QTest::newRow("among power pellets and ghost house")
            << QList<QPoint>{{5, 3}} << QList<QPoint>{}
            << QList<QPoint>{{3, 3}, {4, 3}, {6, 3}, {5, 2}, {5, 4}, {0, 0}} << away;
        QTest::newRow("under the glouto")
            << QList<QPoint>{} << QList<QPoint>{{13, 8}} << QList<QPoint>{} << QPoint(13, 8);
        QList<QPoint> pellets, empty, refused;
        for (int row = 0; row < MAZE_ROWS; ++row) {
            for (int column = 0; column < MAZE_COLUMNS; ++column) {
                QList<QPoint>& list =
                    (row + column) % 2 != 0 ? refused : (column % 4 == 0 ? pellets : empty);
                list << QPoint(column, row);
            }
        }
        QTest::newRow("checkerboard") << pellets << empty << refused << away;
    }
    void placement() {
        QFETCH(QList<QPoint>, pellets);
        QFETCH(QList<QPoint>, empty);
        QFETCH(QList<QPoint>, refused);
        QFETCH(QPoint, glouto);
        GameModel model;
        start(model);
        GameState& s = model.setup_state();
        s.grid = filled(WALL);
        for (const QPoint& p : pellets) {
            s.grid[p.y()][p.x()] = PELLET;
        }
        for (const QPoint& p : empty) {
            s.grid[p.y()][p.x()] = CORRIDOR;
        }
        for (int i = 0; i < refused.size(); ++i) {
            s.grid[refused[i].y()][refused[i].x()] = int16_t(i % 2 == 0 ? POWER_PELLET : HOUSE);
        }
        put_glouto(model, glouto.y(), glouto.x());
        const Grid before = s.grid;
        QVERIFY(!s.item.present);

        model.advance(until(model, model.timers().items));

        QVERIFY(s.item.present);
        const QPoint cell(s.item.column, s.item.row);
        QVERIFY2(pellets.contains(cell) || empty.contains(cell),
                 qPrintable(QStringLiteral("(%1, %2)").arg(cell.x()).arg(cell.y())));
        if (glouto != QPoint(0, 0)) {
            QCOMPARE(cell, glouto);
        }
        QCOMPARE(int(s.item.under), int(before[cell.y()][cell.x()]));
        const int code = s.grid[cell.y()][cell.x()];
        QVERIFY(code >= 80 && code <= 86);
        Grid after = s.grid;
        after[cell.y()][cell.x()] = before[cell.y()][cell.x()];
        QVERIFY(after == before);  // no other cell touched

        // It lies there 9.3 s, its first frame change comes 150 ms later.
        QVERIFY(model.timers().items.enabled());
        QCOMPARE(model.timers().items.interval(), ITEM_MS);
        QCOMPARE(until(model, model.timers().items), ITEM_MS);
        QVERIFY(model.timers().item_frames.enabled());
        QCOMPARE(model.timers().item_frames.interval(), 150);
        QCOMPARE(until(model, model.timers().item_frames), 150);
        QCOMPARE(int(s.item.step), 0);
        QCOMPARE(int(s.item.frame), 0);
        const Report report = model.take_report();
        QCOMPARE(sounds(report), QStringList{"replay ItemPlaced"});
        QCOMPARE(changed_cells(report), QList<QPoint>{cell});
    }

    // The same seed lays the same item at the same time on the same cell:
    // the placement draws from the game's generator, so replays hold.
    void the_seed_decides_the_item() {
        QList<QList<int>> items;
        for (int game = 0; game < 2; ++game) {
            GameModel model;
            start(model, 4321);
            model.setup_state().grid = filled(CORRIDOR);
            model.advance(until(model, model.timers().items));
            const GameState& s = model.state();
            QVERIFY(s.item.present);
            items << QList<int>{int(model.now()), s.item.row, s.item.column,
                                s.grid[s.item.row][s.item.column]};
        }
        QCOMPARE(items[0], items[1]);
    }

    // No pellet and no empty cell: nothing is laid, and the wait starts
    // over with the same interval.
    void no_free_cell() {
        GameModel model;
        start(model);
        GameState& s = model.setup_state();
        s.grid = filled(WALL);
        s.grid[4][4] = POWER_PELLET;
        s.grid[5][5] = HOUSE;
        const Grid before = s.grid;
        const int interval = model.timers().items.interval();

        model.advance(until(model, model.timers().items));

        QVERIFY(!s.item.present);
        QVERIFY(s.grid == before);
        QVERIFY(model.timers().items.enabled());
        QCOMPARE(model.timers().items.interval(), interval);
        QCOMPARE(until(model, model.timers().items), interval);
        QVERIFY(!model.timers().item_frames.enabled());
        const Report report = model.take_report();
        QVERIFY(sounds(report).isEmpty());
        QVERIFY(changed_cells(report).isEmpty());
    }

    // Paused, no item comes however long the pause: the wait keeps its
    // remaining time and the item comes when it has run after the resume.
    void no_item_while_paused() {
        GameModel model;
        start(model);
        model.advance(1000);
        const int64_t left = until(model, model.timers().items);
        model.toggle_pause();
        model.advance(60'000);
        QVERIFY(!model.state().item.present);
        model.toggle_pause();
        QCOMPARE(until(model, model.timers().items), left);
        model.take_report();
        model.advance(left - 1);
        QVERIFY(!model.state().item.present);
        model.advance(1);
        QVERIFY(model.state().item.present);
        QCOMPARE(sounds(model.take_report()), QStringList{"replay ItemPlaced"});
    }

    // While the glouto dies, or once the game is lost, no item comes when
    // the wait runs out.
    void no_item_while_dying_or_lost_data() {
        QTest::addColumn<int>("lives");
        QTest::addColumn<int>("caught_before");  // the wait's end, in ms
        QTest::addColumn<int>("phase");
        QTest::newRow("dying") << 3 << 2000 << int(Phase::Dying);
        // The death (2.7 s), then 1 s into the closing circle.
        QTest::newRow("game lost") << 1 << 2700 + 1000 << int(Phase::GameOver);
    }
    void no_item_while_dying_or_lost() {
        QFETCH(int, lives);
        QFETCH(int, caught_before);
        QFETCH(int, phase);
        GameModel model;
        start(model);
        model.setup_state().lives = uint16_t(lives);
        model.advance(until(model, model.timers().items) - caught_before);
        put_glouto(model, 1, 3);
        ghost_on_glouto(model);
        model.ghost_contact(model.setup_state().ghosts[0]);
        model.take_report();
        model.advance(caught_before + 1);
        QCOMPARE(int(model.state().phase), phase);
        QVERIFY(!model.state().item.present);
        QVERIFY(!sounds(model.take_report()).contains("replay ItemPlaced"));
    }

    // An item not eaten goes after its 9.3 s and gives its cell back, which
    // is reported changed once; the next wait begins and lays the next one.
    void an_item_runs_out() {
        GameModel model;
        start(model);
        QVERIFY(lay_item(model, 4, 6, PELLET, HEART));
        QCOMPARE(until(model, model.timers().items), ITEM_MS);

        model.advance(ITEM_MS - 1);
        QVERIFY(model.state().item.present);
        model.take_report();
        model.advance(1);

        const GameState& s = model.state();
        QVERIFY(!s.item.present);
        QCOMPARE(int(s.grid[4][6]), PELLET);
        QVERIFY(!model.timers().item_frames.enabled());
        QVERIFY(model.timers().items.enabled());
        QVERIFY(waiting_interval(model.timers().items.interval()));
        const Report report = model.take_report();
        QCOMPARE(changed_cells(report), QList<QPoint>{QPoint(6, 4)});
        QVERIFY(sounds(report).isEmpty());

        model.advance(until(model, model.timers().items));
        QVERIFY(s.item.present);
    }

    // Frame 0 for 3.3 s, then frames 1, 2, 1, 2, 1, 2 for 50 ms each, the
    // cell reported at each; a cell no longer holding an item is left alone.
    void frames() {
        GameModel model;
        start(model);
        QVERIFY(lay_item(model, 2, 3, CORRIDOR, HAMMER));
        model.take_report();
        const GameState& s = model.state();
        const QList<int> pictures{0, 1, 2, 1, 2, 1, 2, 0, 1};
        const QList<int> intervals{3300, 50, 50, 50, 50, 50, 50, 3300, 50};
        int64_t wait = 150;
        for (int step = 0; step < pictures.size(); ++step) {
            QCOMPARE(until(model, model.timers().item_frames), wait);
            model.advance(wait);
            QCOMPARE(model.timers().item_frames.interval(), intervals[step]);
            QCOMPARE(int(s.item.frame), pictures[step]);
            QCOMPARE(int(s.item.step), (step + 1) % 7);
            QCOMPARE(changed_cells(model.take_report()), QList<QPoint>{QPoint(3, 2)});
            wait = intervals[step];
        }
        QVERIFY(s.item.present);

        model.setup_state().grid[2][3] = CORRIDOR;
        const int frame = s.item.frame;
        model.advance(until(model, model.timers().item_frames));
        QCOMPARE(int(s.item.frame), frame);
        QVERIFY(changed_cells(model.take_report()).isEmpty());
    }

    // What each kind gives when the glouto stands on it, with the pellet
    // under it when there was one; the panels that change are reported.
    void taking_each_kind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("under");
        QTest::addColumn<int>("lives_before");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("lives");
        QTest::addColumn<int>("bombs");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("invisible");
        QTest::addColumn<int>("edible");
        QTest::addColumn<int>("pellets");
        // kind under lives_before | score lives bombs mask invisible edible pellets
        QTest::newRow("cup") << 0 << CORRIDOR << 3 << 1150 << 3 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("cup on a pellet") << 0 << PELLET << 3 << 1152 << 3 << 1 << 0 << 0 << 0 << 4;
        QTest::newRow("heart") << 1 << CORRIDOR << 3 << 1000 << 4 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("heart at 6 lives")
            << 1 << CORRIDOR << 6 << 1000 << 7 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("heart at 7 lives") << 1 << PELLET << 7 << 1002 << 7 << 1 << 0 << 0 << 0 << 4;
        QTest::newRow("star") << 2 << CORRIDOR << 3 << 1070 << 3 << 1 << 0 << 0 << 0 << 5;
        QTest::newRow("hammer") << 3 << CORRIDOR << 3 << 1000 << 3 << 1 << 0 << 0 << 1 << 5;
        QTest::newRow("bomb") << 4 << CORRIDOR << 3 << 1000 << 3 << 2 << 0 << 0 << 0 << 5;
        QTest::newRow("mask") << 5 << CORRIDOR << 3 << 1000 << 3 << 1 << 1 << 0 << 0 << 5;
        QTest::newRow("invisibility") << 6 << PELLET << 3 << 1002 << 3 << 1 << 0 << 1 << 0 << 4;
    }
    void taking_each_kind() {
        QFETCH(int, kind);
        QFETCH(int, under);
        QFETCH(int, lives_before);
        QFETCH(int, score);
        QFETCH(int, lives);
        QFETCH(int, bombs);
        QFETCH(int, mask);
        QFETCH(int, invisible);
        QFETCH(int, edible);
        QFETCH(int, pellets);
        GameModel model;
        start(model);
        GameState& s = model.setup_state();
        s.score = 1000;
        s.lives = uint16_t(lives_before);
        s.bombs = 1;
        s.explosion_frame = 5;
        s.pellets_left = 5;
        s.ghost_count = 1;
        s.ghosts[0] = Ghost{};
        s.ghosts[0].x = 3 * T;
        s.ghosts[0].y = 3 * T;
        QVERIFY(lay_item(model, 8, 13, under, kind));
        put_glouto(model, 8, 13);
        model.take_report();

        model.eat_cell();

        QCOMPARE(s.score, score);
        QCOMPARE(int(s.lives), lives);
        QCOMPARE(int(s.bombs), bombs);
        QCOMPARE(s.explosion_frame, kind == BOMB ? 0 : 5);
        QCOMPARE(int(s.glouto.mask), mask);
        QCOMPARE(int(s.glouto.invisible), invisible);
        QCOMPARE(int(s.ghosts[0].edible), edible);
        QCOMPARE(model.timers().edible.enabled(), edible == 1);
        QCOMPARE(s.pellets_left, pellets);
        // The item is gone, its cell empty, the next one on its way.
        QCOMPARE(int(s.grid[8][13]), CORRIDOR);
        QVERIFY(!s.item.present);
        QVERIFY(!model.timers().item_frames.enabled());
        QVERIFY(model.timers().items.enabled());
        QVERIFY(waiting_interval(model.timers().items.interval()));
        const Report report = model.take_report();
        QCOMPARE(sounds(report), QStringList{"play ItemEaten"});
        QCOMPARE(changed_cells(report), QList<QPoint>{QPoint(13, 8)});
        QCOMPARE(fixture::has(report, EventKind::ScoreChanged), score != 1000);
        QCOMPARE(fixture::has(report, EventKind::LivesChanged), kind == HEART);
        QCOMPARE(fixture::has(report, EventKind::BombsChanged), kind == BOMB);
    }

    // The glouto takes the item only standing on its cell.
    void not_quite_on_the_cell() {
        GameModel model;
        start(model);
        QVERIFY(lay_item(model, 8, 13, CORRIDOR, CUP));
        const int32_t score = model.state().score;
        GameState& s = model.setup_state();
        s.glouto.x = 13 * T - 1;
        s.glouto.y = 8 * T;
        model.eat_cell();
        model.take_item(CUP);
        QVERIFY(s.item.present);
        QCOMPARE(s.score, score);
    }

    // An item code on a cell other than the item's gives nothing.
    void stray_item_code() {
        GameModel model;
        start(model);
        QVERIFY(lay_item(model, 8, 13, CORRIDOR, BOMB));
        GameState& s = model.setup_state();
        s.grid[2][2] = int16_t(cell::FIRST_ITEM + BOMB);
        put_glouto(model, 2, 2);
        model.eat_cell();
        QCOMPARE(int(s.bombs), 0);
        QVERIFY(s.item.present);
        QCOMPARE(int(s.grid[8][13]), cell::FIRST_ITEM + BOMB);
    }

    // Mask and invisibility: 9 s steady, 4 s blinking every 150 ms, then
    // off; the same item taken again during the blink gives 9 steady
    // seconds afresh.
    void powers_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("mask") << int(MASK);
        QTest::newRow("invisibility") << int(INVISIBILITY);
    }
    void powers() {
        QFETCH(int, kind);
        GameModel model;
        start(model);
        const bool is_mask = kind == MASK;
        const GameTimer& main = is_mask ? model.timers().mask : model.timers().invisible;
        const GameTimer& blink =
            is_mask ? model.timers().mask_blink : model.timers().invisible_blink;
        const uint8_t& power = is_mask ? model.state().glouto.mask : model.state().glouto.invisible;
        const uint8_t& other = is_mask ? model.state().glouto.invisible : model.state().glouto.mask;
        QCOMPARE(main.interval(), 9000);
        QCOMPARE(blink.interval(), 150);
        put_glouto(model, 1, 3);
        const auto take = [&] {
            item_under_glouto(model, kind);
            model.eat_cell();
        };

        take();
        QCOMPARE(int(power), int(POWER_ON));
        QCOMPARE(int(other), int(POWER_OFF));
        QVERIFY(main.enabled());
        QCOMPARE(main.interval(), 9000);
        QCOMPARE(until(model, main), 9000);
        QVERIFY(!blink.enabled());

        model.advance(8999);
        QVERIFY(!blink.enabled());
        model.advance(1);  // 9 s: the warning
        QCOMPARE(main.interval(), 4000);
        QVERIFY(main.enabled());
        QVERIFY(blink.enabled());
        QCOMPARE(int(power), int(POWER_ON));
        QList<int> phases;
        for (int i = 0; i < 3; ++i) {
            model.advance(150);
            phases << power;
        }
        QCOMPARE(phases, (QList<int>{POWER_BLINK, POWER_ON, POWER_BLINK}));

        take();  // during the blink
        QCOMPARE(int(power), int(POWER_ON));
        QVERIFY(!blink.enabled());
        QVERIFY(main.enabled());
        QCOMPARE(main.interval(), 9000);
        QCOMPARE(until(model, main), 9000);

        model.advance(9000 + 150);
        QCOMPARE(int(power), int(POWER_BLINK));
        model.advance(until(model, main) - 1);
        QVERIFY(power != POWER_OFF);
        model.advance(1);  // 4 s after the warning began: off
        QCOMPARE(int(power), int(POWER_OFF));
        QVERIFY(!main.enabled());
        QVERIFY(!blink.enabled());
        QCOMPARE(main.interval(), 9000);
    }

    void both_powers_together() {
        GameModel model;
        start(model);
        put_glouto(model, 1, 3);
        for (int kind : {MASK, INVISIBILITY}) {
            item_under_glouto(model, kind);
            model.eat_cell();
        }
        QCOMPARE(int(model.state().glouto.mask), int(POWER_ON));
        QCOMPARE(int(model.state().glouto.invisible), int(POWER_ON));
    }

    // An item on the level's last pellet: its effect, the pellet's 2 points,
    // the level's 1000, and the next level without any item; the old item's
    // cell is not reported after the new maze.
    void an_item_on_the_last_pellet() {
        GameModel model;
        GameSetup setup;
        setup.level_text = builtin_levels();
        QVERIFY(!setup.level_text.isEmpty());
        model.start_game(setup);
        model.advance(model.timers().banner.interval());
        const QPoint cell = first_pellet(model.state());
        QVERIFY(cell.x() > 0);
        put_glouto(model, cell.y(), cell.x());
        item_under_glouto(model, CUP, PELLET);
        GameState& s = model.setup_state();
        s.pellets_left = 1;
        const int32_t score = s.score;
        model.take_report();

        model.eat_cell();

        QCOMPARE(int(s.level), 2);
        QCOMPARE(s.score, score + 150 + 2 + 1000);
        QVERIFY(!s.item.present);
        for (const auto& row : s.grid) {
            for (int16_t code : row) {
                QVERIFY(code < cell::FIRST_ITEM);
            }
        }
        QVERIFY(!model.timers().item_frames.enabled());
        QVERIFY(model.timers().items.enabled());
        QVERIFY(waiting_interval(model.timers().items.interval()));
        const Report report = model.take_report();
        const int maze = first(report, EventKind::MazeChanged);
        QVERIFY(maze >= 0);
        QVERIFY(changed_cells(Report(report.begin() + maze, report.end())).isEmpty());
    }

    // A lost life: the item goes and its cell is given back before the level
    // restarts, whether the item was still there or ran out during the death.
    void a_lost_life_removes_the_item_data() {
        QTest::addColumn<bool>("runs_out_during_the_death");
        QTest::newRow("item still there") << false;
        QTest::newRow("item gone during the death") << true;
    }
    void a_lost_life_removes_the_item() {
        QFETCH(bool, runs_out_during_the_death);
        GameModel model;
        start(model);
        QVERIFY(lay_item(model, 6, 6, PELLET, BOMB));
        if (runs_out_during_the_death) {
            model.advance(ITEM_MS - 1000);
        }
        put_glouto(model, 1, 3);
        ghost_on_glouto(model);
        model.take_report();
        model.ghost_contact(model.setup_state().ghosts[0]);
        QCOMPARE(model.state().phase, Phase::Dying);
        if (runs_out_during_the_death) {
            model.take_report();
            model.advance(1000);
            QCOMPARE(model.state().phase, Phase::Dying);
            QVERIFY(!model.state().item.present);
            QCOMPARE(int(model.state().grid[6][6]), PELLET);
            QCOMPARE(changed_cells(model.take_report()), QList<QPoint>{QPoint(6, 6)});
        }
        model.advance(until(model, model.timers().death) - 1);
        model.take_report();
        model.advance(1);

        const GameState& s = model.state();
        QCOMPARE(s.phase, Phase::Playing);
        QVERIFY(!s.item.present);
        QCOMPARE(int(s.grid[6][6]), PELLET);
        QVERIFY(!model.timers().item_frames.enabled());
        QVERIFY(model.timers().items.enabled());
        QVERIFY(waiting_interval(model.timers().items.interval()));
        QCOMPARE(int(s.lives), 2);
        // An item still there is reported gone before the level's banner.
        const Report report = model.take_report();
        const int banner = first(report, EventKind::BannerShown);
        QVERIFY(banner >= 0);
        QCOMPARE(changed_cells(report),
                 runs_out_during_the_death ? QList<QPoint>{} : QList<QPoint>{QPoint(6, 6)});
        QVERIFY(first(report, EventKind::CellChanged) < banner);
    }

    // A lost life ends the powers: they are off again, their timers
    // stopped, when the level starts again.
    void a_lost_life_ends_the_powers_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("mask") << int(MASK);
        QTest::newRow("invisibility") << int(INVISIBILITY);
    }
    void a_lost_life_ends_the_powers() {
        QFETCH(int, kind);
        GameModel model;
        start(model);
        put_glouto(model, 1, 3);
        ghost_on_glouto(model);
        model.ghost_contact(model.setup_state().ghosts[0]);
        QCOMPARE(model.state().phase, Phase::Dying);
        // With a power on the ghost could not have caught the glouto: the
        // power comes once it is caught.
        item_under_glouto(model, kind);
        model.take_item(kind);
        const uint8_t& power =
            kind == MASK ? model.state().glouto.mask : model.state().glouto.invisible;
        const GameTimer& main = kind == MASK ? model.timers().mask : model.timers().invisible;
        QCOMPARE(int(power), int(POWER_ON));
        QVERIFY(main.enabled());

        model.advance(until(model, model.timers().death));

        QCOMPARE(model.state().phase, Phase::Playing);
        QCOMPARE(int(power), int(POWER_OFF));
        QVERIFY(!main.enabled());
        QVERIFY(!model.timers().mask_blink.enabled());
        QVERIFY(!model.timers().invisible_blink.enabled());
        QCOMPARE(int(model.state().lives), 2);
    }
};

QTEST_APPLESS_MAIN(TestItems)
#include "test_items.moc"
