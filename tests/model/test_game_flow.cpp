// The life of a game on the model: a new game and its banner, the
// difficulty, placing the figures, a level cleared and the game won, a lost
// life and the lost game with their timings, an unreadable level, the pause
// and what it holds, ending a game, and the sounds these rules start.
#include <QSet>
#include <QtTest>

#include "model_fixture.h"

using namespace fixture;

namespace {

constexpr int BANNER_MS = 4500;

// A small level: a wall border, one corridor row (row 1) whose first two
// cells hold pellets, and `houses` ghost-house cells on row 3, walled in.
Grid small_level(int houses) {
    Grid grid = filled(WALL);
    dig(grid, 1, 1, 1, 25);
    grid[1][1] = cell::PELLET;
    grid[1][2] = cell::PELLET;
    if (houses > 0) {
        dig(grid, 3, 1, 3, houses, cell::GHOST_HOUSE);
    }
    return grid;
}

// The small level with one more pellet, walled in the corner: it does not
// end when the glouto has eaten its way along the corridor.
Grid endless_level() {
    Grid grid = small_level(2);
    grid[0][0] = cell::PELLET;
    return grid;
}

// A personal level file's text holding one level: its header line, the 30
// further header lines, then the level.
QByteArray personal_text(const Grid& grid) {
    QByteArray text = "personal levels\r\n";
    for (int i = 0; i < 30; ++i) {
        text += "-\r\n";
    }
    return text + level_text(grid).mid(level_text(grid).indexOf('\n') + 1);
}

GameSetup personal_setup(const Grid& grid) {
    GameSetup setup;
    setup.level_text = personal_text(grid);
    setup.header_lines = 30;
    return setup;
}

GameSetup builtin_setup(int difficulty = 1, uint32_t seed = 1) {
    GameSetup setup;
    setup.level_text = builtin_levels();
    setup.difficulty = difficulty;
    setup.seed = seed;
    return setup;
}

// The places of the glouto and the ghosts.
QList<QPoint> figures(const GameState& s) {
    QList<QPoint> places{QPoint(s.glouto.x, s.glouto.y)};
    for (int i = 0; i < s.ghost_count; ++i) {
        places << QPoint(s.ghosts[i].x, s.ghosts[i].y);
    }
    return places;
}

// Ghost 0 moved onto the glouto and touching it: the glouto is caught.
void catch_glouto(GameModel& model) {
    GameState& s = model.setup_state();
    Ghost& ghost = s.ghosts[0];
    ghost.x = s.glouto.x;
    ghost.y = s.glouto.y;
    model.ghost_contact(ghost);
}

}  // namespace

class TestGameFlow : public QObject {
    Q_OBJECT

private slots:
    // A new game on the built-in set: level 1 of 60, three lives, the
    // banner for 4.5 s with the level-start sound; the glouto on row 1,
    // column 1 going right; four power pellets.
    void new_game_on_the_builtin_levels() {
        GameModel model;
        const GameSetup setup = builtin_setup();
        QVERIFY(!setup.level_text.isEmpty());
        model.start_game(setup);
        const GameState& s = model.state();
        QCOMPARE(s.phase, Phase::Playing);
        QCOMPARE(int(s.level), 1);
        QCOMPARE(int(s.lives), 3);
        QCOMPARE(s.score, 0);
        QCOMPARE(int(s.bombs), 0);
        QCOMPARE(int(s.level_count), 60);
        QCOMPARE(s.pellets_left, 224);
        QCOMPARE(s.ghost_count, 4);  // difficulty 1
        QCOMPARE(s.ghost_range, 4);
        QVERIFY(s.waiting_start);
        QVERIFY(model.timers().banner.enabled());
        QCOMPARE(until(model, model.timers().banner), BANNER_MS);
        QCOMPARE(int(s.glouto.x), 26);
        QCOMPARE(int(s.glouto.y), 26);
        QCOMPARE(int(s.glouto.direction), int(RIGHT));
        QCOMPARE(s.power_pellet_cells.size(), size_t(4));
        Report report = model.take_report();
        for (EventKind kind :
             {EventKind::LivesChanged, EventKind::ScoreChanged, EventKind::BombsChanged,
              EventKind::LevelChanged, EventKind::MazeChanged, EventKind::BannerShown}) {
            QVERIFY2(fixture::has(report, kind), qPrintable(QString::number(int(kind))));
        }
        QCOMPARE(sounds(report), (QStringList{"stop", "replay LevelStart"}));

        // Under the banner nothing moves and the pause key is ignored.
        model.player_pause();
        QCOMPARE(s.phase, Phase::Playing);
        model.advance(BANNER_MS - 1);
        QVERIFY(s.waiting_start);
        QCOMPARE(QPoint(s.glouto.x, s.glouto.y), QPoint(26, 26));
        report = model.take_report();
        QVERIFY(!fixture::has(report, EventKind::Paused));
        QVERIFY(!fixture::has(report, EventKind::BannerHidden));

        model.advance(1);
        QVERIFY(!s.waiting_start);
        QVERIFY(!model.timers().banner.enabled());
        QVERIFY(fixture::has(model.take_report(), EventKind::BannerHidden));
        model.player_pause();
        QCOMPARE(s.phase, Phase::Paused);
    }

    // The difficulty gives the ghosts' number and range; each ghost has a
    // colour of its own.
    void difficulty_data() {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("ghosts");
        QTest::addColumn<int>("range");
        QTest::newRow("easy") << 0 << 1u << 4 << 2;
        QTest::newRow("normal") << 1 << 1u << 4 << 4;
        for (uint seed : {1u, 2u, 3u, 99u}) {
            QTest::addRow("hard, seed %u", seed) << 2 << seed << 5 << 5;
        }
    }
    void difficulty() {
        QFETCH(int, difficulty);
        QFETCH(uint, seed);
        QFETCH(int, ghosts);
        QFETCH(int, range);
        GameModel model;
        model.start_game(builtin_setup(difficulty, seed));
        const GameState& s = model.state();
        QCOMPARE(s.ghost_count, ghosts);
        QCOMPARE(s.ghost_range, range);
        QSet<int> colours;
        for (int i = 0; i < s.ghost_count; ++i) {
            colours.insert(s.ghosts[i].colour);
        }
        QCOMPARE(colours.size(), ghosts);
    }

    // Ghosts start on the ghost-house cells in reading order; extra ghosts
    // share the first cells in turn; without a ghost house there is none.
    void ghost_placement_data() {
        QTest::addColumn<int>("houses");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("two cells, four ghosts") << 2 << 4 << QList<int>{1, 2, 1, 2};
        QTest::newRow("one cell, five ghosts") << 1 << 5 << QList<int>{1, 1, 1, 1, 1};
        QTest::newRow("six cells, four ghosts") << 6 << 4 << QList<int>{1, 2, 3, 4};
        QTest::newRow("three cells, five ghosts") << 3 << 5 << QList<int>{1, 2, 3, 1, 2};
        QTest::newRow("no ghost house") << 0 << 4 << QList<int>{};
    }
    void ghost_placement() {
        QFETCH(int, houses);
        QFETCH(int, wanted);
        QFETCH(QList<int>, columns);
        GameModel model;
        GameSetup setup;
        setup.level_text = level_text(small_level(houses));
        setup.difficulty = wanted == 5 ? 2 : 1;
        setup.seed = 7;
        model.start_game(setup);
        const GameState& s = model.state();
        QCOMPARE(s.ghost_count, int(columns.size()));
        QSet<int> colours;
        for (int i = 0; i < columns.size(); ++i) {
            const Ghost& g = s.ghosts[i];
            QCOMPARE(int(g.x), T * columns[i]);
            QCOMPARE(int(g.y), T * 3);
            QVERIFY(g.half_step);
            QVERIFY(g.direction <= 3);
            QVERIFY(g.colour < 5);
            colours.insert(g.colour);
        }
        QCOMPARE(colours.size(), columns.size());
        QCOMPARE(int(s.glouto.x), 26);
        QCOMPARE(int(s.glouto.y), 26);
        QCOMPARE(int(s.glouto.direction), int(RIGHT));
        QCOMPARE(int(s.glouto.requested), int(NO_DIRECTION));
    }

    // The glouto's only cell is the last row's last column: nothing is open
    // to its right, below or to its left, so it faces up.
    void start_in_the_last_column() {
        Grid grid = filled(WALL);
        grid[16][26] = cell::CORRIDOR;
        grid[5][5] = cell::GHOST_HOUSE;
        GameModel model;
        GameSetup setup;
        setup.level_text = level_text(grid);
        model.start_game(setup);
        QCOMPARE(int(model.state().glouto.x), 676);
        QCOMPARE(int(model.state().glouto.y), 416);
        QCOMPARE(int(model.state().glouto.direction), int(UP));
    }

    // The last pellet: +1000 and the next level behind its banner; the game
    // goes on, the pause key waits for the banner's end.
    void the_last_pellet_starts_the_next_level() {
        GameModel model;
        model.start_game(builtin_setup());
        model.advance(BANNER_MS);
        GameState& s = model.setup_state();
        s.score = 500;
        s.pellets_left = 0;
        model.take_report();

        model.check_level_end();

        QCOMPARE(int(s.level), 2);
        QCOMPARE(s.score, 1500);
        QVERIFY(s.waiting_start);
        QVERIFY(model.timers().banner.enabled());
        QCOMPARE(until(model, model.timers().banner), BANNER_MS);
        QCOMPARE(s.phase, Phase::Playing);
        QVERIFY(s.pellets_left > 0);
        QCOMPARE(s.pellets_left, count_pellets(s.grid));
        const Report report = model.take_report();
        for (EventKind kind : {EventKind::ScoreChanged, EventKind::LevelChanged,
                               EventKind::MazeChanged, EventKind::BannerShown}) {
            QVERIFY2(fixture::has(report, kind), qPrintable(QString::number(int(kind))));
        }
        QCOMPARE(sounds(report), (QStringList{"stop", "replay LevelStart"}));
        model.player_pause();
        QCOMPARE(s.phase, Phase::Playing);
    }

    // The last pellet of the last level, eaten: +1000, the game is won and
    // every timed rule stops; the score is offered 4 s later.
    void after_the_last_level_the_game_is_won() {
        GameModel model;
        model.start_game(personal_setup(small_level(4)));
        const GameState& s = model.state();
        QCOMPARE(int(s.level_count), 1);
        QCOMPARE(s.pellets_left, 2);
        model.advance(BANNER_MS);  // the glouto eats its start cell
        QCOMPARE(s.pellets_left, 1);
        for (int i = 0; i < 100 && s.phase == Phase::Playing; ++i) {
            model.advance(10);
        }
        QCOMPARE(s.phase, Phase::Won);
        QCOMPARE(s.score, 2 + 2 + 1000);
        Report report = model.take_report();
        QVERIFY(fixture::has(report, EventKind::GameWon));
        QVERIFY(!fixture::has(report, EventKind::ScoreOffered));
        QVERIFY(model.timers().game_won.enabled());
        QCOMPARE(model.timers().game_won.interval(), 4000);
        QCOMPARE(model.time_to_next_event(), 4000);  // nothing else runs

        model.advance(3999);
        QVERIFY(!fixture::has(model.take_report(), EventKind::ScoreOffered));
        model.advance(1);
        report = model.take_report();
        QCOMPARE(count(report, EventKind::ScoreOffered), 1);
        QVERIFY(!model.timers().game_won.enabled());
        QCOMPARE(model.time_to_next_event(), -1);
        QCOMPARE(s.phase, Phase::Won);
    }

    // A level with nothing to eat, from a file made by hand, is cleared as
    // soon as its banner goes, instead of a game that can never end.
    void a_level_without_pellets_is_cleared() {
        Grid grid = small_level(4);
        grid[1][1] = cell::CORRIDOR;
        grid[1][2] = cell::CORRIDOR;
        GameModel model;
        model.start_game(personal_setup(grid));
        const GameState& s = model.state();
        QCOMPARE(s.pellets_left, 0);
        QCOMPARE(s.phase, Phase::Playing);
        model.advance(BANNER_MS);
        QCOMPARE(s.phase, Phase::Won);
        QCOMPARE(s.score, 1000);
        QVERIFY(fixture::has(model.take_report(), EventKind::GameWon));
    }

    // A level set that cannot be read stops the game at once: it is
    // reported, and nothing runs afterwards.
    void an_unreadable_level_stops_the_game_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("missing file (no text)") << QByteArray();
        QByteArray above = level_text(small_level(2));
        above.replace("0404", "1204");
        QTest::newRow("a code above 11") << above;
        QByteArray short_line = level_text(small_level(2));
        short_line.replace("0000", "00");
        QTest::newRow("a short line") << short_line;
    }
    void an_unreadable_level_stops_the_game() {
        QFETCH(QByteArray, text);
        GameModel model;
        GameSetup setup;
        setup.level_text = text;
        model.start_game(setup);
        QCOMPARE(model.state().phase, Phase::Stopped);
        QVERIFY(fixture::has(model.take_report(), EventKind::LevelUnreadable));
        QCOMPARE(model.time_to_next_event(), -1);
        model.advance(10'000);
        QVERIFY(model.take_report().empty());
    }

    // Caught: a life goes, the death plays 2.7 s (its pictures every
    // 140 ms) and nothing else happens meanwhile, the pause included; then
    // the same level starts again behind its banner, the figures at their
    // start places, the pellets eaten still eaten.
    void losing_a_life_restarts_the_level() {
        GameModel model;
        model.start_game(builtin_setup());
        const GameState& s = model.state();
        const QPoint glouto_start(s.glouto.x, s.glouto.y);
        const QPoint ghost_start(s.ghosts[0].x, s.ghosts[0].y);
        model.advance(BANNER_MS);
        GameState& setup = model.setup_state();
        setup.grid[1][2] = cell::CORRIDOR;  // eaten
        setup.glouto.x = 78;
        model.take_report();

        catch_glouto(model);
        QCOMPARE(int(s.lives), 2);
        QCOMPARE(s.phase, Phase::Dying);
        QVERIFY(s.glouto.dead);
        QVERIFY(model.timers().death.enabled());
        QCOMPARE(model.timers().death.interval(), 2700);
        QVERIFY(model.timers().death_frames.enabled());
        QCOMPARE(model.timers().death_frames.interval(), 140);
        Report report = model.take_report();
        QVERIFY(fixture::has(report, EventKind::Caught));
        QVERIFY(fixture::has(report, EventKind::LivesChanged));
        QCOMPARE(sounds(report), QStringList{"play GloutoCaught"});

        // Nothing else while dying.
        model.toggle_pause();
        model.player_pause();
        QCOMPARE(s.phase, Phase::Dying);
        const QList<QPoint> caught = figures(s);
        model.advance(2 * 140);
        QCOMPARE(s.death_frame, 2);
        model.advance(2700 - 2 * 140 - 1);
        QCOMPARE(s.phase, Phase::Dying);
        QCOMPARE(figures(s), caught);
        QVERIFY(!fixture::has(model.take_report(), EventKind::Paused));

        model.advance(1);
        QCOMPARE(s.phase, Phase::Playing);
        QVERIFY(!s.glouto.dead);
        QCOMPARE(QPoint(s.glouto.x, s.glouto.y), glouto_start);
        QCOMPARE(QPoint(s.ghosts[0].x, s.ghosts[0].y), ghost_start);
        QCOMPARE(int(s.grid[1][2]), cell::CORRIDOR);  // the eaten pellet stays eaten
        QCOMPARE(int(s.level), 1);
        QCOMPARE(int(s.lives), 2);
        QVERIFY(s.waiting_start);
        QVERIFY(model.timers().banner.enabled());
        QVERIFY(!model.timers().death.enabled());
        QVERIFY(!model.timers().death_frames.enabled());
        report = model.take_report();
        QVERIFY(fixture::has(report, EventKind::LifeResumed));
        QVERIFY(fixture::has(report, EventKind::BannerShown));
        QVERIFY(!fixture::has(report, EventKind::GameLost));
        QCOMPARE(sounds(report), (QStringList{"stop", "replay LevelStart"}));
        model.player_pause();
        QCOMPARE(s.phase, Phase::Playing);
    }

    // The last life: after the death the game is lost (effects stop, the
    // lost sound plays, the closing circle runs 3 s), then the lost panel
    // shows and the score is offered; the pause does nothing meanwhile.
    void the_last_life_leads_to_the_lost_panel() {
        GameModel model;
        model.start_game(builtin_setup());
        model.advance(BANNER_MS);
        model.setup_state().lives = 1;
        model.take_report();
        catch_glouto(model);
        const GameState& s = model.state();
        QCOMPARE(int(s.lives), 0);
        QCOMPARE(sounds(model.take_report()), QStringList{"play GloutoCaught"});

        model.advance(2699);
        QCOMPARE(s.phase, Phase::Dying);
        QVERIFY(!fixture::has(model.take_report(), EventKind::GameLost));
        model.advance(1);
        QCOMPARE(s.phase, Phase::GameOver);
        Report report = model.take_report();
        QVERIFY(fixture::has(report, EventKind::GameLost));
        QVERIFY(!fixture::has(report, EventKind::LifeResumed));
        QVERIFY(!fixture::has(report, EventKind::BannerShown));
        QCOMPARE(sounds(report), (QStringList{"stop", "replay GameLost"}));
        QVERIFY(model.timers().game_over.enabled());
        QCOMPARE(model.timers().game_over.interval(), 3000);
        QCOMPARE(until(model, model.timers().game_over), 3000);

        model.toggle_pause();
        QCOMPARE(s.phase, Phase::GameOver);
        model.advance(2999);
        report = model.take_report();
        QVERIFY(!fixture::has(report, EventKind::LostPanel));
        QVERIFY(!fixture::has(report, EventKind::Paused));
        model.advance(1);
        report = model.take_report();
        const int panel = first(report, EventKind::LostPanel);
        QVERIFY(panel >= 0);
        QVERIFY(first(report, EventKind::ScoreOffered) > panel);
        QCOMPARE(s.phase, Phase::GameOver);
        QCOMPARE(model.time_to_next_event(), -1);
    }

    // The pause: reported both ways; paused, nothing moves and the clock
    // stands still; resumed, the ticks go on.
    void pause_and_resume() {
        GameModel model;
        play_on(model, endless_level());
        const GameState& s = model.state();
        model.player_pause();
        QCOMPARE(s.phase, Phase::Paused);
        QCOMPARE(sounds(model.take_report()), QStringList{});
        const QList<QPoint> paused = figures(s);
        const int64_t now = model.now();
        model.advance(5000);
        QCOMPARE(figures(s), paused);
        QCOMPARE(model.now(), now);
        model.player_pause();
        QCOMPARE(s.phase, Phase::Playing);
        const Report report = model.take_report();
        QCOMPARE(count(report, EventKind::Unpaused), 1);
        QVERIFY(!fixture::has(report, EventKind::Paused));
        model.advance(10);
        QCOMPARE(s.glouto.x, paused[0].x() + 1);
    }

    // Paused however long, no timed rule runs out: an edible period and the
    // mask each keep their remaining time and end when it has run after the
    // resume.
    void pause_keeps_the_timed_rules() {
        GameModel model;
        play_on(model, small_level(4));
        GameState& s = model.setup_state();
        model.power_pellet_eaten();
        s.glouto.x = 5 * T;
        s.item.present = true;
        s.item.row = 1;
        s.item.column = 5;
        s.item.under = cell::CORRIDOR;
        s.grid[1][5] = int16_t(cell::FIRST_ITEM + MASK);
        model.take_item(MASK);
        QCOMPARE(int(s.glouto.mask), int(POWER_ON));
        model.advance(300);

        const int64_t edible_left = until(model, model.timers().edible);
        const int64_t mask_left = until(model, model.timers().mask);
        QCOMPARE(edible_left, 6000 - 300);
        QCOMPARE(mask_left, 9000 - 300);
        const QList<QPoint> before = figures(s);
        model.toggle_pause();
        model.advance(20'000);
        QCOMPARE(figures(s), before);
        QCOMPARE(until(model, model.timers().edible), edible_left);
        QCOMPARE(until(model, model.timers().mask), mask_left);
        QVERIFY(model.timers().edible.enabled());
        QVERIFY(!model.timers().edible_warning.enabled());
        QCOMPARE(int(s.glouto.mask), int(POWER_ON));
        QCOMPARE(int(s.ghosts[0].edible), int(EDIBLE));
        model.toggle_pause();

        // The game goes on: the figures move and both periods end in time.
        model.advance(edible_left - 1);
        QVERIFY(figures(s) != before);
        QVERIFY(!model.timers().edible_warning.enabled());
        model.advance(1);
        QVERIFY(model.timers().edible_warning.enabled());
        model.advance(mask_left - edible_left - 1);
        QVERIFY(!model.timers().mask_blink.enabled());
        model.advance(1);
        QVERIFY(model.timers().mask_blink.enabled());
    }

    // Nothing pauses a game that does not run: under the banner (the pause
    // key), while the glouto dies, once the game is lost, won or stopped.
    void pause_refused_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("under the banner") << "banner";
        QTest::newRow("dying") << "dying";
        QTest::newRow("game over") << "game over";
        QTest::newRow("won") << "won";
        QTest::newRow("stopped") << "stopped";
    }
    void pause_refused() {
        QFETCH(QString, when);
        GameModel model;
        if (when == "won") {
            Grid grid = small_level(2);
            grid[1][1] = grid[1][2] = cell::CORRIDOR;
            model.start_game(personal_setup(grid));
        } else {
            model.start_game(builtin_setup());
        }
        if (when != "banner") {
            model.advance(BANNER_MS);
        }
        if (when == "dying" || when == "game over") {
            model.setup_state().lives = when == "dying" ? 3 : 1;
            catch_glouto(model);
        }
        if (when == "game over") {
            model.advance(2700);
        } else if (when == "stopped") {
            model.stop();
        }
        const Phase phase = model.state().phase;
        model.take_report();

        if (when == "banner") {
            model.player_pause();
        } else {
            model.toggle_pause();
        }

        QCOMPARE(model.state().phase, phase);
        QVERIFY(phase != Phase::Paused);
        QVERIFY(!fixture::has(model.take_report(), EventKind::Paused));
    }

    // Ending a game on request: it is paused while the player is asked;
    // "yes" stops it (nothing runs any more), "no" or closing the question
    // lets it go on.
    void ending_a_game_on_request_data() {
        QTest::addColumn<bool>("ended");
        QTest::newRow("no, or the question closed") << false;
        QTest::newRow("yes") << true;
    }
    void ending_a_game_on_request() {
        QFETCH(bool, ended);
        GameModel model;
        play_on(model, endless_level());
        const GameState& s = model.state();
        model.toggle_pause();
        QCOMPARE(s.phase, Phase::Paused);
        const QList<QPoint> asked = figures(s);
        if (ended) {
            model.stop();
        } else {
            model.toggle_pause();
        }
        model.take_report();
        model.advance(10'000);
        if (ended) {
            QCOMPARE(s.phase, Phase::Stopped);
            QCOMPARE(model.time_to_next_event(), -1);
            QCOMPARE(figures(s), asked);
            QVERIFY(model.take_report().empty());
        } else {
            QCOMPARE(s.phase, Phase::Playing);
            QVERIFY(figures(s) != asked);
        }
    }

    // Pellets eaten one after another each start their sound again from
    // its beginning; a power pellet's sound starts only if it is not
    // already playing.
    void pellets_restart_their_sound() {
        Grid grid = filled(WALL);
        dig(grid, 1, 1, 1, 12, cell::PELLET);
        dig(grid, 1, 14, 1, 20);
        grid[1][13] = cell::POWER_PELLET;
        grid[0][0] = cell::PELLET;  // out of reach: the level goes on
        GameModel model;
        play_on(model, grid);  // the first pellet is eaten as the banner ends
        model.advance(12 * T * 10);
        QCOMPARE(int(model.state().grid[1][13]), cell::CORRIDOR);
        QStringList expected;
        for (int i = 2; i <= 12; ++i) {
            expected << "replay Pellet";
        }
        expected << "play PowerPellet";
        QCOMPARE(sounds(model.take_report()), expected);
    }
};

QTEST_APPLESS_MAIN(TestGameFlow)
#include "test_game_flow.moc"
