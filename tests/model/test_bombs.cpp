// Bombs, explosions and score pop-ups on the model: when a bomb may be
// used, the nine explosion frames and the eyes they leave, the bomb count,
// and the pop-ups' lifetime and order.
#include <QtTest>

#include "model_fixture.h"

using namespace fixture;

namespace {

// An open maze: a ghost house at (row 8, column 2) and one pellet in the
// corner, out of the glouto's way (the level is not over).
Grid open_maze() {
    Grid grid = filled(cell::CORRIDOR);
    grid[0][0] = cell::PELLET;
    grid[8][2] = cell::GHOST_HOUSE;
    return grid;
}

// A game past its banner; the glouto stands still at (row 15, column 20),
// far from the ghosts.
void start(GameModel& model) {
    play_on(model, open_maze());
    Glouto& g = model.setup_state().glouto;
    g.x = 20 * T;
    g.y = 15 * T;
    g.direction = NO_DIRECTION;
    g.requested = NO_DIRECTION;
    model.take_report();
}

// Ghosts in a row on row 8, from column 4, each as placed at a level start.
void ghosts_in_a_row(GameModel& model, int n) {
    GameState& s = model.setup_state();
    s.ghost_count = n;
    for (int i = 0; i < n; ++i) {
        Ghost& g = s.ghosts[i];
        g = Ghost{};
        g.x = int16_t((4 + 4 * i) * T);
        g.y = int16_t(8 * T);
        g.direction = RIGHT;
    }
}

QList<bool> exploding(const GameState& s) {
    QList<bool> list;
    for (int i = 0; i < s.ghost_count; ++i) {
        list << s.ghosts[i].exploding;
    }
    return list;
}

QPoint place(const Ghost& g) {
    return QPoint(g.x, g.y);
}

// A ghost eaten on the glouto's cell: its pop-up appears and the pop-up
// timer runs.
void eat_a_ghost(GameModel& model) {
    GameState& s = model.setup_state();
    Ghost& g = s.ghosts[0];
    g.x = s.glouto.x;
    g.y = s.glouto.y;
    g.edible = EDIBLE;
    model.ghost_contact(g);
}

}  // namespace

class TestBombs : public QObject {
    Q_OBJECT

private slots:
    // The bomb does nothing without a bomb, under the level banner, while
    // paused or while the glouto dies; the bombs are kept.
    void bomb_refused_data() {
        QTest::addColumn<int>("bombs");
        QTest::addColumn<QString>("when");
        QTest::newRow("no bomb") << 0 << "playing";
        QTest::newRow("under the banner") << 2 << "banner";
        QTest::newRow("paused") << 2 << "paused";
        QTest::newRow("glouto caught") << 2 << "caught";
    }
    void bomb_refused() {
        QFETCH(int, bombs);
        QFETCH(QString, when);
        GameModel model;
        if (when == "banner") {
            GameSetup setup;
            setup.level_text = level_text(open_maze());
            model.start_game(setup);
            QVERIFY(model.state().waiting_start);
        } else {
            start(model);
        }
        ghosts_in_a_row(model, 4);
        GameState& s = model.setup_state();
        s.bombs = uint16_t(bombs);
        s.explosion_frame = 3;
        if (when == "paused") {
            model.toggle_pause();
            QCOMPARE(s.phase, Phase::Paused);
        } else if (when == "caught") {
            s.ghosts[3].x = s.glouto.x;
            s.ghosts[3].y = s.glouto.y;
            model.ghost_contact(s.ghosts[3]);
            QCOMPARE(s.phase, Phase::Dying);
        }
        model.take_report();

        model.use_bomb();

        QCOMPARE(int(s.bombs), bombs);
        QCOMPARE(exploding(s), (QList<bool>{false, false, false, false}));
        QVERIFY(!model.timers().explosion.enabled());
        QCOMPARE(s.explosion_frame, 3);
        const Report report = model.take_report();
        QVERIFY(!fixture::has(report, EventKind::BombsChanged));
        QVERIFY(sounds(report).isEmpty());
    }

    // Every living ghost, edible or not, blows up; eyes are spared. Frozen,
    // they show nine frames of 40 ms, then become eyes going home, with no
    // points and no pop-up, keeping their direction. A ghost eaten right
    // after scores again.
    void explosion() {
        GameModel model;
        start(model);
        // Ticks every 15 ms: none falls at the moment the explosion ends,
        // so the eyes are seen as the explosion leaves them.
        model.set_tick_ms(15);
        ghosts_in_a_row(model, 4);
        GameState& s = model.setup_state();
        s.ghosts[1].edible = EDIBLE;
        s.ghosts[2].eyes = true;  // already going home
        s.ghosts[2].target_x = 20 * T;
        s.ghosts[2].target_y = 3 * T;
        s.ghosts[3].edible = EDIBLE_BLINK;
        s.ghosts[3].direction = UP;
        s.bombs = 2;
        s.explosion_frame = 7;
        const int32_t score = s.score;
        const QPoint start_place = place(s.ghosts[0]);

        model.use_bomb();

        QCOMPARE(int(s.bombs), 1);
        QCOMPARE(s.explosion_frame, 0);
        QCOMPARE(exploding(s), (QList<bool>{true, true, false, true}));
        QVERIFY(model.timers().explosion.enabled());
        QCOMPARE(model.timers().explosion.interval(), 40);
        QCOMPARE(until(model, model.timers().explosion), 40);
        Report report = model.take_report();
        QVERIFY(fixture::has(report, EventKind::BombsChanged));
        QCOMPARE(sounds(report), QStringList{"replay Explosion"});

        // Frozen while they explode, though the ticks run.
        for (int frame = 1; frame <= 8; ++frame) {
            model.advance(40);
            QCOMPARE(s.explosion_frame, frame);
            QCOMPARE(exploding(s), (QList<bool>{true, true, false, true}));
            QVERIFY(model.timers().explosion.enabled());
            QCOMPARE(place(s.ghosts[0]), start_place);
        }
        model.advance(40);

        QVERIFY(!model.timers().explosion.enabled());
        QCOMPARE(exploding(s), (QList<bool>{false, false, false, false}));
        for (int i : {0, 1, 3}) {
            QVERIFY(s.ghosts[i].eyes);
            QCOMPARE(int(s.ghosts[i].edible), int(NOT_EDIBLE));
            QCOMPARE(QPoint(s.ghosts[i].target_x, s.ghosts[i].target_y), QPoint(2, 8) * T);
        }
        QCOMPARE(place(s.ghosts[0]), start_place);  // no tick since
        QCOMPARE(int(s.ghosts[0].direction), int(RIGHT));
        QCOMPARE(int(s.ghosts[3].direction), int(UP));
        QCOMPARE(QPoint(s.ghosts[2].target_x, s.ghosts[2].target_y), QPoint(20, 3) * T);
        QCOMPARE(s.score, score);
        QCOMPARE(s.popup_count, 0);
        QVERIFY(!s.no_points);
        report = model.take_report();
        QVERIFY(!fixture::has(report, EventKind::ScoreChanged));
        QVERIFY(sounds(report).isEmpty());

        s.ghosts[0].eyes = false;
        s.ghosts[0].edible = EDIBLE;
        model.ghost_eaten(s.ghosts[0]);
        QCOMPARE(s.score, score + 100);
        QCOMPARE(s.popup_count, 1);
    }

    // A second bomb during an explosion starts the frames again and marks
    // the ghosts alive since; all end together.
    void second_bomb() {
        GameModel model;
        start(model);
        ghosts_in_a_row(model, 2);
        GameState& s = model.setup_state();
        s.ghosts[1].eyes = true;
        s.bombs = 2;
        const int32_t score = s.score;
        model.use_bomb();
        model.advance(5 * 40);
        QCOMPARE(s.explosion_frame, 5);
        s.ghosts[1].eyes = false;  // back home, whole again
        model.use_bomb();
        QCOMPARE(int(s.bombs), 0);
        QCOMPARE(s.explosion_frame, 0);
        QCOMPARE(exploding(s), (QList<bool>{true, true}));
        model.advance(8 * 40);
        QCOMPARE(exploding(s), (QList<bool>{true, true}));
        model.advance(40);
        QCOMPARE(exploding(s), (QList<bool>{false, false}));
        QVERIFY(s.ghosts[0].eyes);
        QVERIFY(s.ghosts[1].eyes);
        QCOMPARE(s.score, score);
    }

    // Each bomb used counts down and is reported; with none left the bomb
    // does nothing.
    void bombs_count_down() {
        GameModel model;
        start(model);
        ghosts_in_a_row(model, 4);
        GameState& s = model.setup_state();
        s.bombs = 3;
        for (int left : {2, 1, 0}) {
            model.use_bomb();
            QCOMPARE(int(s.bombs), left);
            const Report report = model.take_report();
            QCOMPARE(count(report, EventKind::BombsChanged), 1);
            QCOMPARE(sounds(report), QStringList{"replay Explosion"});
        }
        model.use_bomb();
        QCOMPARE(int(s.bombs), 0);
        QVERIFY(model.take_report().empty());
    }

    // A ghost eaten leaves a pop-up at its corner, with its sound and its
    // 100 points; the pop-up grows one step older every 50 ms (the window
    // draws it one pixel higher each time) and is gone after its eleventh.
    void life_of_a_popup() {
        GameModel model;
        start(model);
        ghosts_in_a_row(model, 1);
        const GameState& s = model.state();
        const int32_t score = s.score;
        eat_a_ghost(model);
        QVERIFY(s.ghosts[0].eyes);
        QCOMPARE(s.score, score + 100);
        const Report report = model.take_report();
        QVERIFY(fixture::has(report, EventKind::ScoreChanged));
        QCOMPARE(sounds(report), QStringList{"replay GhostEaten"});
        QCOMPARE(s.popup_count, 1);
        QCOMPARE(QPoint(s.popups[0].x, s.popups[0].y), QPoint(20, 15) * T);
        QCOMPARE(int(s.popups[0].age), 0);
        QVERIFY(model.timers().popups.enabled());
        QCOMPARE(model.timers().popups.interval(), 50);
        QCOMPARE(until(model, model.timers().popups), 50);

        for (int step = 1; step <= 10; ++step) {
            model.advance(50);
            QCOMPARE(s.popup_count, 1);
            QCOMPARE(int(s.popups[0].age), step);
            QCOMPARE(QPoint(s.popups[0].x, s.popups[0].y), QPoint(20, 15) * T);
        }
        model.advance(49);
        QCOMPARE(s.popup_count, 1);
        model.advance(1);
        QCOMPARE(s.popup_count, 0);
    }

    // Pop-ups age together; a finished one leaves its place to the next,
    // which still ages in the same step, and the order is kept.
    void popups_keep_their_order() {
        GameModel model;
        start(model);
        ghosts_in_a_row(model, 1);
        eat_a_ghost(model);
        GameState& s = model.setup_state();
        const QList<int> ages{10, 3, 10, 0};
        s.popup_count = 4;
        for (int i = 0; i < 4; ++i) {
            s.popups[i] = Popup{int16_t((3 + 5 * i) * T), int16_t(4 * T), int16_t(ages[i])};
        }
        model.advance(until(model, model.timers().popups));
        QCOMPARE(s.popup_count, 2);
        QCOMPARE(QPoint(s.popups[0].x, s.popups[0].age), QPoint(8 * T, 4));
        QCOMPARE(QPoint(s.popups[1].x, s.popups[1].age), QPoint(18 * T, 1));
        QCOMPARE(int(s.popups[0].y), 4 * T);
    }
};

QTEST_APPLESS_MAIN(TestBombs)
#include "test_bombs.moc"
