// Whole games on the model: the invariants checker, replays (text form and
// states), the random player over every built-in level and difficulty, and
// the game clock (time stands still while paused).
#include <QtTest>

#include "model/autoplay.h"
#include "model/invariants.h"
#include "model/replay.h"
#include "model_fixture.h"

using namespace fixture;

// Each slot builds its own maze or loads the built-in levels and drives the model directly through
// `advance`, with no real clock.
class TestModelGame : public QObject {
    Q_OBJECT

private slots:
    // Each kind of broken state is reported, and a sound state is not.
    void invariants_catch_broken_states_data() {
        // Fault 0 leaves the state untouched and pairs with an empty expectation, which must make
        // `broken_invariant` return an empty string.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sound") << 0 << QString();
        QTest::newRow("glouto in a wall") << 1 << QStringLiteral("glouto is inside a wall");
        // A ghost-house cell counts as wall for the glouto, so the checker reports it with the
        // wall message.
        QTest::newRow("glouto in the ghost house")
            << 2 << QStringLiteral("glouto is inside a wall");
        QTest::newRow("glouto outside") << 3 << QStringLiteral("glouto is outside");
        QTest::newRow("ghost in a wall") << 4 << QStringLiteral("ghost 0 is inside a wall");
        QTest::newRow("ghost outside") << 5 << QStringLiteral("ghost 0 is outside");
        QTest::newRow("pellet count") << 6 << QStringLiteral("pellets left");
        QTest::newRow("lives") << 7 << QStringLiteral("8 lives");
        QTest::newRow("score dropped") << 8 << QStringLiteral("score dropped");
    }
    void invariants_catch_broken_states() {
        QFETCH(int, fault);
        QFETCH(QString, expected);
        // A corridor along row 1, columns 1 to 10, one ghost-house cell at row 2, column 5, and a
        // pellet at row 1, column 3, so the level is not over.
        Grid grid = filled(WALL);
        dig(grid, 1, 1, 1, 10);
        dig(grid, 2, 5, 2, 5, cell::GHOST_HOUSE);
        grid[1][3] = cell::PELLET;
        GameModel model;
        play_on(model, grid);
        GameState& s = model.setup_state();
        // The glouto at column 2 of row 1, and the ghost inside the ghost house, where a ghost may
        // stand: case 0 must pass with these.
        s.glouto.x = 2 * T;
        s.glouto.y = T;
        s.ghost_count = 1;
        s.ghosts[0].x = 5 * T;
        s.ghosts[0].y = 2 * T;
        // The count is matched to the grid so that only case 6 breaks it.
        s.pellets_left = count_pellets(s.grid);
        int32_t score_before = s.score;
        switch (fault) {
            case 1:
                s.glouto.y = T + 1;  // reaches into row 2's wall
                break;
            case 2:
                s.glouto.x = 5 * T;
                s.glouto.y = 2 * T;
                break;
            case 3:
                // One pixel left of the maze.
                s.glouto.x = -1;
                break;
            case 4:
                // Column 6 of row 2 is still wall; only column 5 was dug.
                s.ghosts[0].x = 6 * T;
                break;
            case 5:
                // One pixel past the last row's start, so the ghost's tile reaches below the maze.
                s.ghosts[0].y = MAZE_HEIGHT - T + 1;
                break;
            case 6:
                s.pellets_left += 1;
                break;
            case 7:
                // Seven lives is the ceiling (a heart at 7 lives leaves 7), so 8 must be reported.
                s.lives = 8;
                break;
            case 8:
                // The score is unchanged, so a previous score one higher reads as a drop.
                score_before = s.score + 1;
                break;
            default:
                break;
        }
        const QString broken = broken_invariant(s, score_before);
        if (expected.isEmpty()) {
            QCOMPARE(broken, QString());
        } else {
            // `contains` allows the message to carry more detail than the expected phrase.
            QVERIFY2(broken.contains(expected), qPrintable(broken));
        }
    }

    // A bonus item lying on a pellet still counts that pellet.
    void invariants_count_the_pellet_under_an_item() {
        Grid grid = filled(WALL);
        dig(grid, 1, 1, 1, 10, cell::PELLET);
        GameModel model;
        play_on(model, grid);
        GameState& s = model.setup_state();
        s.item.present = true;
        s.item.row = 1;
        s.item.column = 8;
        // The pellet now lives only in `under`; the checker must count it, or `pellets_left` would
        // exceed the grid's count by one.
        s.item.under = s.grid[1][8];
        s.grid[1][8] = cell::FIRST_ITEM + CUP;
        QCOMPARE(broken_invariant(s, s.score), QString());
    }

    // A recorded game survives its text form and replays to the same
    // states and score; a changed input is caught at the first state that
    // differs.
    void replay_reaches_the_same_states() {
        GameSetup setup;
        setup.level_text = builtin_levels();
        QVERIFY(!setup.level_text.isEmpty());
        setup.seed = 77;
        setup.difficulty = 2;
        GameModel played;
        // The player draws from seed 4242 for up to 5 × 60 × 1000 = 300 000 ms of game time.
        const AutoplayResult result = autoplay(played, setup, 4242, 5 * 60 * 1000);
        QVERIFY(result.broken.isEmpty());
        // More than 20 inputs leaves room to alter one after the first five.
        QVERIFY(played.inputs().size() > 20);
        const Replay record = Replay::of(played);
        const std::optional<Replay> read = Replay::from_text(record.to_text());
        QVERIFY(read.has_value());
        QCOMPARE(read->inputs.size(), record.inputs.size());
        QCOMPARE(read->setup.level_text, setup.level_text);

        GameModel replayed;
        QCOMPARE(play_replay(*read, replayed), QString());
        QCOMPARE(replayed.state().score, played.state().score);

        Replay changed = *read;
        auto it = std::find_if(changed.inputs.begin() + 5, changed.inputs.end(),
                               [](const Input& i) { return i.kind == Input::Direction; });
        QVERIFY(it != changed.inputs.end());
        // For values 0 to 3, `(value + 1) % 4` always differs from the old value: 3 becomes 0, 1
        // becomes 2.
        it->value = (it->value + 1) % 4;
        GameModel diverted;
        // A non-empty string names the first state that differs.
        QVERIFY(!play_replay(changed, diverted).isEmpty());
    }

    void replay_text_refuses_damaged_records_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        // Only a version 1 header is accepted.
        QTest::newRow("other header") << QByteArray("glouto-replay 2\nend 0 0 0\n");
        QTest::newRow("no end") << QByteArray("glouto-replay 1\nseed 1\n");
        QTest::newRow("unknown line") << QByteArray("glouto-replay 1\nfoo 1\nend 0 0 0\n");
        QTest::newRow("bad number") << QByteArray("glouto-replay 1\ninput x 0 0 0\nend 0 0 0\n");
        // Kind 5 is not an input kind the reader accepts.
        QTest::newRow("bad kind") << QByteArray("glouto-replay 1\ninput 5 9 0 0\nend 0 0 0\n");
    }
    void replay_text_refuses_damaged_records() {
        QFETCH(QByteArray, text);
        QVERIFY(!Replay::from_text(text).has_value());
    }

    // The random and greedy players on every built-in level at every
    // difficulty: no invariant breaks. (The headless tool runs the same for
    // longer.)
    void random_player_keeps_every_invariant() {
        const QByteArray levels = builtin_levels();
        GameModel model;
        for (int level = 1; level <= 60; ++level) {
            for (int difficulty = 0; difficulty <= 2; ++difficulty) {
                GameSetup setup;
                setup.level_text = levels;
                setup.first_level = level;
                setup.difficulty = difficulty;
                // Each level and difficulty pair gets its own seed: level 3 at difficulty 2 uses
                // 32, and its player uses 33. Odd levels get the greedy player.
                setup.seed = uint32_t(level * 10 + difficulty);
                const PlayerStyle style = level % 2 ? PlayerStyle::Greedy : PlayerStyle::Random;
                const AutoplayResult result =
                    autoplay(model, setup, setup.seed + 1, 60 * 1000, style);
                QVERIFY2(result.broken.isEmpty(),
                         qPrintable(QStringLiteral("level %1 difficulty %2 seed %3: %4")
                                        .arg(level)
                                        .arg(difficulty)
                                        .arg(setup.seed)
                                        .arg(result.broken)));
                // More than 100 ticks shows that the game really ran and did not end at once.
                QVERIFY(result.ticks > 100);
            }
        }
    }

    // Paused, the game clock stands still: nothing moves and every timed
    // rule keeps its remaining time.
    void pause_holds_game_time() {
        Grid grid = filled(WALL);
        dig(grid, 1, 1, 1, 20);
        // The pellet at the corridor's far end keeps the level from ending.
        grid[1][20] = cell::PELLET;
        GameModel model;
        play_on(model, grid);
        QCOMPARE(model.state().phase, Phase::Playing);
        const int64_t before = model.now();
        const int16_t x = model.state().glouto.x;
        // Read before the pause; while paused the model reports -1, meaning no event is pending.
        const int64_t banner_left = model.time_to_next_event();
        model.toggle_pause();
        QVERIFY(fixture::has(model.take_report(), EventKind::Paused));
        model.advance(10'000);
        QCOMPARE(model.now(), before);
        QCOMPARE(model.state().glouto.x, x);
        QCOMPARE(model.time_to_next_event(), -1);
        model.toggle_pause();
        QVERIFY(fixture::has(model.take_report(), EventKind::Unpaused));
        model.advance(50);
        // The glouto moves 5 pixels in 50 ms once time runs again, so the pause neither lost its
        // motion nor let time pile up.
        QCOMPARE(model.state().glouto.x, x + 5);
        QVERIFY(banner_left >= 0);
    }
};

// The tests need no application object, since the model runs on its own clock.
QTEST_APPLESS_MAIN(TestModelGame)
#include "test_model_game.moc"
