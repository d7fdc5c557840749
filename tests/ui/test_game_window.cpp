// The window along a game: what it shows at the start, on a level cleared,
// won, a life lost, game over, pause and end of game, and the menu states
// along the way. The rules themselves are the game model's (tests/model);
// here the model is driven through game time and the window's commands.
#include <QPushButton>
#include <QtTest>

#include "app_folder.h"
#include "dialogs/message_box.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "ui/game_over_animation.h"
#include "ui/main_window.h"
#include "ui_main_window.h"
#include "ui_message_box.h"
#include "window_game.h"

namespace {

// A small level: a wall border, one corridor row with two pellets, and the
// ghost-house cells given (code 3) on row 3.
QByteArray level_text(int house_cells) {
    // Builds 17 lines of 27 cells as two-digit codes with no separators, so each line is 54
    // characters plus '\n'. Any cell not picked out on row 1 or row 3 gets code 4.
    QByteArray t;
    for (int l = 0; l < 17; ++l) {
        for (int c = 0; c < 27; ++c) {
            int code = 4;
            if (l == 1 && c >= 1 && c <= 25) {
                // On row 1, columns 1 and 2 get code 0 and columns 3 to 25 get code 2. The tests
                // below find pellets_left at 2 with these code-0 cells and at 0 once they are
                // replaced, so the two code-0 cells are the pellets.
                code = c <= 2 ? 0 : 2;
            } else if (l == 3 && c >= 1 && c <= house_cells) {
                // house_cells counts cells from column 1 on row 3; with 4, columns 1 to 4 get code
                // 3.
                code = 3;
            }
            // Each code is padded to two digits, so 3 becomes "03". A whole code can then be
            // swapped by text replacement, as the "00" to "02" edits below do.
            t += QByteArray::number(code).rightJustified(2, '0');
        }
        t += '\n';
    }
    return t;
}

}  // namespace

class TestGameWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Installed once for the whole run: each message the window would show is recorded
        // instead, and init empties the list so each test sees only its own.
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    void init() { messages.clear(); }

    void new_game_on_the_built_in_levels() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        // Before any game the intro panel and its picture show, and neither end_game nor Pause is
        // available.
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
        QVERIFY(!f.form()->Img_Intro->pixmap().isNull());
        QVERIFY(!f.form()->end_game->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());

        // Starts the built-in set: 60 levels and 224 pellets on level 1.
        f.new_gameClick();
        const GameState& s = f.game().state();
        // Across these tests, status 0 is a game going on, 1 paused and 2 stopped. The loop
        // already runs while the start banner waits.
        QCOMPARE(f.game_status.load(), uint8_t(0));
        QVERIFY(f.loop_running());
        QCOMPARE(int(s.level), 1);
        QCOMPARE(int(s.lives), 3);
        QCOMPARE(s.score, 0);
        QCOMPARE(int(s.level_count), 60);
        QCOMPARE(s.pellets_left, 224);
        QCOMPARE(s.ghost_count, 4);  // difficulty "1"
        QCOMPARE(s.ghost_range, 4);
        QVERIFY(s.waiting_start);
        QVERIFY(!f.form()->Panel_Intro->isVisibleTo(&f));
        QVERIFY(f.form()->Img_Intro->pixmap().isNull());  // not held while playing
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->text().endsWith(" 1"));
        QVERIFY(f.form()->end_game->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());
        // Level 1: the glouto on row 1, column 1 going right; four power pellets.
        QCOMPARE(int(s.glouto.x), 26);
        // Positions are in pixels at 26 per cell, so 26, 26 is column 1, row 1; the later
        // positions such as 52 and 78 use the same scale.
        QCOMPARE(int(s.glouto.y), 26);
        QCOMPARE(int(s.glouto.direction), int(RIGHT));
        QCOMPARE(s.power_pellet_cells.size(), size_t(4));

        // The glouto waits while the banner shows; once skip_banner passes it, Pause becomes
        // available.
        skip_banner(f);
        QVERIFY(!s.waiting_start);
        QVERIFY(!f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Pause->isEnabled());
        // abandon_game leaves status 2 with no loop or animation threads before f is destroyed.
        f.abandon_game();
    }

    void the_last_pellet_goes_to_the_next_level() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.new_gameClick();
        skip_banner(f);
        // setup_state gives write access to the model's state, so a cleared level is forced
        // without eating 224 pellets. check_level_end applies the rule and follow_model makes the
        // window catch up.
        GameState& s = f.model_for_tests().setup_state();
        s.score = 500;
        s.pellets_left = 0;
        f.model_for_tests().check_level_end();
        f.follow_model();
        QCOMPARE(int(s.level), 2);
        // Clearing a level adds 1000: 500 before, 1500 after.
        QCOMPARE(s.score, 1500);
        QVERIFY(s.waiting_start);
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(f.form()->Panel_Level->text().endsWith(" 2"));
        QVERIFY(!f.form()->Pause->isEnabled());
        QCOMPARE(f.game_status.load(), uint8_t(0));  // the game goes on
        QVERIFY(f.loop_running());
        // The next level's pellets are already counted while its banner waits.
        QVERIFY(s.pellets_left > 0);
        f.abandon_game();
    }

    void after_the_last_level_the_win_panel_shows() {
        AppFolder d;
        const QString path = d.path() + "data/a level.niv";
        MainWindow f(nullptr, d.path());
        // The file is the header line, thirty "-" lines, then a single level, which the model
        // reads as level_count 1.
        QByteArray text = f.personal_levels_header + '\n';
        for (int i = 0; i < 30; ++i) {
            text += "-\n";
        }
        text += level_text(4);
        DataStore file(f.levels_file_key);
        file.path = path;
        QVERIFY(write_data_file(file, text, 0, false));

        f.levels_file = path;
        f.start_new_game();
        GameState& s = f.model_for_tests().setup_state();
        QCOMPARE(int(s.level_count), 1);
        QCOMPARE(s.pellets_left, 2);
        s.pellets_left = 0;
        f.model_for_tests().check_level_end();
        f.follow_model();
        // Clearing the only level wins: status 2, 1000 added to a score of 0, and the win panel
        // with language text 119.
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QCOMPARE(s.score, 1000);
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
        QCOMPARE(f.form()->Panel_Win->text(), f.language_texts.value(119));
        QVERIFY(!f.form()->end_game->isEnabled());
        // end_game turns on after 4000 ms of game time from the win: still off at 3999 and on
        // after one more.
        advance_game_time(f, 3999);
        QVERIFY(!f.form()->end_game->isEnabled());
        advance_game_time(f, 1);
        QVERIFY(f.form()->end_game->isEnabled());
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
        QVERIFY(!f.loop_running());  // nothing left to time
    }

    // A level with nothing to eat, from a file made by hand, is cleared as
    // soon as its banner goes, instead of a game that can never end.
    void a_level_without_pellets_is_cleared() {
        AppFolder d;
        const QString path = d.path() + "data/empty.niv";
        MainWindow f(nullptr, d.path());
        QByteArray text = f.personal_levels_header + '\n';
        for (int i = 0; i < 30; ++i) {
            text += "-\n";
        }
        // Swapping "00" for "02" turns the two code-0 cells into code 2. No other match is
        // possible, because only "00" ends in 0 and could start a match across two codes.
        text += level_text(4).replace("00", "02");
        DataStore file(f.levels_file_key);
        file.path = path;
        QVERIFY(write_data_file(file, text, 0, false));

        f.levels_file = path;
        f.start_new_game();
        // The game starts running even with no pellets; the clear is applied only once the banner
        // goes.
        QCOMPARE(f.game().state().pellets_left, 0);
        QCOMPARE(f.game_status.load(), uint8_t(0));
        skip_banner(f);
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QCOMPARE(f.game().state().score, 1000);
        QVERIFY(f.form()->Panel_Win->isVisibleTo(&f));
    }

    // The "all levels cleared" banner shows its whole text in every
    // language: no letter reaches the window's left or right edge.
    void the_win_panel_fits_in_the_window_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("personal");
        // Each of three languages is tried with both sets, six rows, because the two sets expect
        // different win texts, 119 and 118.
        for (const char* language : {"FR", "EN", "DE"}) {
            QTest::addRow("%s, personal set", language) << language << true;
            QTest::addRow("%s, built-in set", language) << language << false;
        }
    }
    void the_win_panel_fits_in_the_window() {
        QFETCH(QString, language);
        QFETCH(bool, personal);
        AppFolder d;
        DataStore options(71);
        options.path = d.path() + "data/inf002";
        // The options file's first line gives the language, and it is written before MainWindow is
        // built so the window reads it.
        QVERIFY(write_data_file(options, language.toLatin1() + "\r\n1\r\n4\r\n1", 0, false));
        MainWindow f(nullptr, d.path());
        // Shown and exposed so grab() below renders the panel at its real size.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // An empty levels_file expects text 118 and a personal path 119, though the levels come
        // from setup below in both cases.
        f.levels_file = personal ? d.path() + "data/a level.niv" : QString();
        // A one-level set with nothing to eat: won as its banner ends.
        GameSetup setup;
        setup.level_text = "-\n" + level_text(4).replace("00", "02");
        f.play_game(setup);
        skip_banner(f);
        QLabel* panel = f.form()->Panel_Win;
        QCOMPARE(panel->text(), f.language_texts.value(personal ? 119 : 118));
        QVERIFY(panel->isVisible());

        const QImage image = panel->grab().toImage();
        // A pixel counts as letter ink when red and green are both above 120 and blue below 100.
        const auto is_letter = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.red() > 120 && c.green() > 120 && c.blue() < 100;
        };
        // Any ink within 4 pixels of the left or right edge fails the test and reports its
        // coordinates.
        const int margin = 4;
        int letter_count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!is_letter(x, y)) {
                    continue;
                }
                QVERIFY2(x >= margin && x < image.width() - margin,
                         qPrintable(QString("a letter at (%1, %2)").arg(x).arg(y)));
                // Ink below the picture is counted, so the test also fails when no text is drawn
                // at all.
                if (y > f.form()->Image_Win->geometry().bottom()) {
                    ++letter_count;  // the text, below the picture
                }
            }
        }
        QVERIFY(letter_count > 0);
        f.hide_game(true);
    }

    void an_unreadable_file_shows_its_message() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        // A file that does not exist makes the start fail: message 62 shows once, the window stays
        // stopped with no loop, and the intro stays.
        f.levels_file = d.path() + "missing.niv";
        f.start_new_game();
        QCOMPARE(messages, QStringList{f.language_texts.value(62)});
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QVERIFY(!f.loop_running());
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
    }

    void losing_a_life_restarts_the_same_level() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.new_gameClick();
        GameState& s = f.model_for_tests().setup_state();
        // Copied before the banner ends, so the restart position can be compared with it.
        const Glouto glouto_at_start = s.glouto;
        skip_banner(f);
        QCOMPARE(int(s.grid[1][2]), int(cell::PELLET));
        // Given 10 ms of game time at x 52, column 2, the model eats that pellet.
        s.glouto.x = 52;  // eats the pellet of row 1, column 2
        advance_game_time(f, 10);
        QCOMPARE(int(s.grid[1][2]), int(cell::CORRIDOR));
        // Moved on to column 3 before the capture, so a restart at the start place is a real
        // reset.
        s.glouto.x = 78;

        // catch_the_glouto makes the glouto be taken: one life goes, status becomes 2 and both
        // animation threads are dropped while the death plays.
        catch_the_glouto(f);
        QCOMPARE(int(s.lives), 2);
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QVERIFY(!f.mouth_thread && !f.ghost_thread);
        QVERIFY(s.glouto.dead);
        // Nothing else while dying: no pause, nothing moves but the death.
        f.toggle_pause();
        QCOMPARE(f.game_status.load(), uint8_t(2));
        const int16_t ghost_x = s.ghosts[1].x;
        // The death runs on game time at 140 ms a frame: after 280 ms it shows frame 2, and ghost
        // 1 has not moved.
        advance_game_time(f, 2 * 140);
        QCOMPARE(s.death_frame, 2);
        QCOMPARE(s.ghosts[1].x, ghost_x);

        // The whole death lasts 2700 ms. The remainder brings back the same level under its
        // banner, with status 0 and the mouth thread running again.
        advance_game_time(f, 2700 - 2 * 140);
        QCOMPARE(f.game_status.load(), uint8_t(0));
        QVERIFY(f.loop_running() && f.mouth_thread);
        QVERIFY(!s.glouto.dead);
        QCOMPARE(s.glouto.x, glouto_at_start.x);
        QCOMPARE(s.glouto.y, glouto_at_start.y);
        QCOMPARE(int(s.grid[1][2]), int(cell::CORRIDOR));  // the eaten pellet stays eaten
        QCOMPARE(int(s.level), 1);
        QVERIFY(s.waiting_start);
        QVERIFY(f.form()->Panel_Level->isVisibleTo(&f));
        QVERIFY(!f.form()->Pause->isEnabled());
        // The frame starts again from the maze as eaten.
        QCOMPARE(f.frame_image.pixelColor(2 * 26 + 13, 26 + 13), QColor(Qt::black));
        f.abandon_game();
    }

    void the_last_life_leads_to_the_lost_panel() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        f.new_gameClick();
        skip_banner(f);
        f.model_for_tests().setup_state().lives = 1;
        catch_the_glouto(f);
        QCOMPARE(int(f.game().state().lives), 0);

        advance_game_time(f, 2700);
        // After the 2700 ms death the game-over animation exists. Its end is waited for in real
        // time, up to 5 s, not advanced with game time.
        QVERIFY(f.game_over_animation);
        QTRY_VERIFY_WITH_TIMEOUT(f.game_over_animation->finished(), 5000);
        // The closing circle leaves the middle black around the dead glouto.
        QCOMPARE(f.frame_image.pixelColor(5, 221), QColor(Qt::black));
        QCOMPARE(f.frame_image.pixelColor(700, 5), QColor(Qt::black));
        QVERIFY(!f.form()->Panel_Lost->isVisible());

        // The lost panel replaces the game area 3000 ms of game time later, and the animation
        // object is then released.
        advance_game_time(f, 3000);
        QVERIFY(!f.game_over_animation);
        QVERIFY(f.form()->Panel_Lost->isVisible());
        QVERIFY(!f.form()->PaintBox_Game->isVisible());
        QVERIFY(f.form()->end_game->isEnabled());
        QVERIFY(!f.form()->Pause->isEnabled());
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QVERIFY(!f.loop_running());
    }

    // The difficulty of the options file reaches the game.
    void hard_places_five_ghosts() {
        AppFolder d;
        DataStore options(71);
        options.path = d.path() + "data/inf002";
        // The second line is the difficulty: 2 gives five ghosts with a range of 5, against 4 and
        // 4 for difficulty 1.
        QVERIFY(write_data_file(options, "FR\r\n2\r\n4\r\n1", 0, false));
        MainWindow f(nullptr, d.path());
        f.new_gameClick();
        QCOMPARE(f.game().state().ghost_count, 5);
        QCOMPARE(f.game().state().ghost_range, 5);
        QCOMPARE(f.game().setup().difficulty, 2);
        f.abandon_game();
    }

    void pause_and_resume() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.new_gameClick();
        skip_banner(f);
        // The first click pauses: status 1, loop and mouth thread stopped, game clock halted,
        // pause panel shown, command relabelled with text 56, and the joystick pause timer
        // enabled.
        f.PauseClick();
        QCOMPARE(f.game_status.load(), uint8_t(1));
        QVERIFY(!f.loop_running() && !f.mouth_thread);
        QVERIFY(f.form()->Panel_Pause->isVisibleTo(&f));
        QCOMPARE(f.form()->Pause->text(), f.language_texts.value(56));
        QVERIFY(f.Timer_Joystick_Pause->enabled());
        QVERIFY(!f.game_clock->running());
        // The second click undoes each of these and restores text 54.
        f.PauseClick();
        QCOMPARE(f.game_status.load(), uint8_t(0));
        QVERIFY(f.loop_running() && f.mouth_thread);
        QVERIFY(!f.form()->Panel_Pause->isVisibleTo(&f));
        QCOMPARE(f.form()->Pause->text(), f.language_texts.value(54));
        QVERIFY(f.game_clock->running());
        f.abandon_game();
    }

    void end_of_game_asks_then_resumes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("game_ended");
        // The question is answered by No, by closing the box, or by Yes; only Yes ends the game.
        QTest::newRow("no") << "BtnNo" << false;
        QTest::newRow("closed") << "" << false;
        QTest::newRow("yes") << "BtnYes" << true;
    }
    void end_of_game_asks_then_resumes() {
        QFETCH(QString, button);
        QFETCH(bool, game_ended);
        AppFolder d;
        MainWindow f(nullptr, d.path());
        // message_box is set to this local box and cleared at the end, so no later test sees it
        // once the box is destroyed.
        MessageBox box(dialog_context(f));
        message_box = &box;
        f.show();
        f.new_gameClick();
        skip_banner(f);
        uint8_t state_while_asking = 255;
        // trigger below returns only once the box is answered, so the answer is queued first. 100
        // ms later it records the status, then clicks the named button or closes the box.
        QTimer::singleShot(100, &box, [&] {
            state_while_asking = f.game_status;
            if (button.isEmpty()) {
                box.close();
            } else {
                box.findChild<QPushButton*>(button)->click();
            }
        });
        f.form()->end_game->trigger();
        QCOMPARE(state_while_asking, uint8_t(1));  // paused while asking
        if (game_ended) {
            QCOMPARE(f.game_status.load(), uint8_t(2));
            QCOMPARE(f.game().state().phase, Phase::Stopped);
            QVERIFY(f.form()->Panel_Intro->isVisible());
            // Back at the intro, the picture is loaded again at 640 × 440.
            QCOMPARE(f.form()->Img_Intro->pixmap().size(), QSize(640, 440));
            QVERIFY(!f.form()->end_game->isEnabled());
        } else {
            QCOMPARE(f.game_status.load(), uint8_t(0));
            QVERIFY(f.loop_running());
            QVERIFY(!f.form()->Panel_Pause->isVisible());
        }
        f.abandon_game();
        message_box = nullptr;
    }

    void menus_along_a_game() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        // Pairs the enabled states of end_game and Pause, checked at each step of one game.
        auto menu_state = [&] {
            return QPair<bool, bool>(f.form()->end_game->isEnabled(), f.form()->Pause->isEnabled());
        };
        using P = QPair<bool, bool>;
        QCOMPARE(menu_state(), P(false, false));  // intro
        f.new_gameClick();
        QCOMPARE(menu_state(), P(true, false));  // banner
        skip_banner(f);
        QCOMPARE(menu_state(), P(true, true));  // playing
        f.PauseClick();
        QCOMPARE(menu_state(), P(true, true));  // paused
        f.PauseClick();
        // Resumed, then a forced clear of level 1 brings the level-2 banner, where Pause is off
        // again.
        f.model_for_tests().setup_state().pellets_left = 0;
        f.model_for_tests().check_level_end();
        f.follow_model();
        QCOMPARE(menu_state(), P(true, false));  // next banner
        skip_banner(f);
        f.model_for_tests().setup_state().lives = 1;
        catch_the_glouto(f);
        advance_game_time(f, 2700);
        // Enabled until the lost panel hides the game, but pausing does
        // nothing once the game is stopped.
        QCOMPARE(menu_state(), P(true, true));  // game over
        f.PauseClick();
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QTRY_VERIFY_WITH_TIMEOUT(f.game_over_animation && f.game_over_animation->finished(), 5000);
        advance_game_time(f, 3000);
        QCOMPARE(menu_state(), P(true, false));  // lost panel
        // Ending from the lost panel returns to the intro with both commands off.
        f.end_gameClick();
        QCOMPARE(menu_state(), P(false, false));  // back to the intro
        QVERIFY(f.form()->Panel_Intro->isVisibleTo(&f));
    }

private:
    QStringList messages;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestGameWindow t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_game_window.moc"
