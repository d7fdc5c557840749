// The main window: command line, menus, size limits, animation threads and
// the shutdown order.
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "app_folder.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui/animation_thread.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

namespace {

// Plays a failing event handler: a QEvent::User event throws, and each User + 1 event counts as
// one handled afterwards.
class Thrower : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw std::runtime_error("boom");
        }
        if (e->type() == QEvent::Type(QEvent::User + 1)) {
            ++events_after;
            return true;
        }
        return QObject::event(e);
    }
    int events_after = 0;
};

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        messages.clear();
        // Installed before each test and removed in cleanup, so messages holds only the current
        // test's texts.
        toolkit::intercept_messages([this](const toolkit::Message& m) { messages << m.text; });
    }
    void cleanup() { toolkit::intercept_messages(nullptr); }

    void command_line() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        // A path on the command line sets opened_with_file to 1 and keeps the path as given,
        // spaces included. A later call with no arguments resets the flag to 0.
        f.FormCreate({"/home/player/my levels/mazes.niv"});
        QCOMPARE(f.opened_with_file, uint8_t(1));
        QCOMPARE(f.command_line_file, QString("/home/player/my levels/mazes.niv"));
        f.FormCreate({});
        QCOMPARE(f.opened_with_file, uint8_t(0));
    }

    void initial_state() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        QCOMPARE(f.windowTitle(), QString("Glouto 2005"));
        QCOMPARE(f.app_folder, d.path());
        // With no game yet the window is stopped, and its game area, frame image, maze image and
        // source rectangle all measure 702 × 442.
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QCOMPARE(f.form()->PaintBox_Game->size(), QSize(702, 442));
        QCOMPARE(f.frame_image.size(), QSize(702, 442));
        QCOMPARE(f.maze_image.size(), QSize(702, 442));
        QCOMPARE(f.rect_source, QRect(0, 0, 702, 442));
        QCOMPARE(int(f.game().state().glouto.step), 1);
        QCOMPARE(f.game().state().phase, Phase::Stopped);
        QCOMPARE(f.version, QString("1.1"));
        QVERIFY(f.personal_levels_header.startsWith("Niveaux persos - Glouto 2005 - "));
        // CRLF, the separator the options files in the game tests are written with.
        QCOMPARE(f.line_separators, QByteArray("\r\n"));
        QVERIFY(!f.loop_running());
        // The joystick pause timer has a 20 ms interval and stays off until a pause.
        QVERIFY(f.Timer_Joystick_Pause->interval() == 20 && !f.Timer_Joystick_Pause->enabled());
    }

    // One row per menu command: object name, owning menu, shortcut (empty when none), and whether
    // it is enabled before any game. Only end_game and Pause start disabled.
    void menus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("new_game") << "new_game"
                                  << "game_menu" << QKeySequence(Qt::Key_F2) << true;
        QTest::newRow("new_game_personal_levels")
            << "new_game_personal_levels"
            << "game_menu" << QKeySequence(Qt::Key_F3) << true;
        QTest::newRow("end_game") << "end_game"
                                  << "game_menu" << QKeySequence(Qt::Key_F10) << false;
        QTest::newRow("Pause") << "Pause"
                               << "game_menu" << QKeySequence(Qt::Key_F5) << false;
        QTest::newRow("options") << "options"
                                 << "game_menu" << QKeySequence(Qt::Key_F4) << true;
        QTest::newRow("high_scores") << "high_scores"
                                     << "game_menu" << QKeySequence() << true;
        QTest::newRow("Config_keys") << "Config_keys"
                                     << "game_menu" << QKeySequence() << true;
        QTest::newRow("quit") << "quit"
                              << "game_menu" << QKeySequence(Qt::CTRL | Qt::Key_Q) << true;
        QTest::newRow("manage_levels") << "manage_levels"
                                       << "editor_menu" << QKeySequence() << true;
        QTest::newRow("glouto_help") << "glouto_help"
                                     << "help_menu" << QKeySequence(Qt::Key_F1) << true;
        QTest::newRow("version") << "version"
                                 << "help_menu" << QKeySequence() << true;
        QTest::newRow("Web_site") << "Web_site"
                                  << "help_menu" << QKeySequence() << true;
        QTest::newRow("about") << "about"
                               << "help_menu" << QKeySequence() << true;
    }
    void menus() {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        AppFolder d;
        MainWindow f(nullptr, d.path());
        auto* action = f.findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        QVERIFY(!action->text().isEmpty());
        auto* m = f.findChild<QMenu*>(menu);
        QVERIFY(m);
        QVERIFY(m->actions().contains(action));
    }

    void minimum_size() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        // Smaller sizes are raised to the 708 × 546 minimum, and larger ones are kept as asked.
        QCOMPARE(f.minimumSize(), QSize(708, 546));
        f.resize(300, 200);
        QVERIFY(f.width() >= 708);
        QVERIFY(f.height() >= 546);
        f.resize(900, 700);
        QCOMPARE(f.size(), QSize(900, 700));
    }

    void mouth_and_ghosts() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        // Starting at frame 0 and going up, the mouth turns back at 2 and again at 0, giving the
        // repeating cycle 1, 2, 1, 0.
        f.mouth_frame = 0;
        f.mouth_direction = 1;
        QList<int> images;
        for (int i = 0; i < 8; ++i) {
            f.step_mouth();
            images << f.mouth_frame;
        }
        QCOMPARE(images, (QList<int>{1, 2, 1, 0, 1, 2, 1, 0}));

        // One toggle sets all five ghost frames to 1, and a second brings frame 0 back to 0.
        f.toggle_ghost_frames();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(int(f.ghost_frames[i]), 1);
        }
        f.toggle_ghost_frames();
        QCOMPARE(int(f.ghost_frames[0]), 0);
    }

    void threads_animate_while_the_loop_runs() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        // A new game: under the banner nothing moves, the frames still change.
        f.new_gameClick();
        QVERIFY(f.game().state().waiting_start);
        QVERIFY(f.loop_running() && f.mouth_thread && f.ghost_thread);
        QVERIFY(f.mouth_thread->running() && f.ghost_thread->running());
        // Following the same phase again starts nothing new.
        auto* first = f.mouth_thread.get();
        // Following an unchanged phase keeps the same mouth thread object instead of starting
        // another.
        f.follow_phase();
        QCOMPARE(f.mouth_thread.get(), first);

        QSet<int> mouths, bodies;
        // Each retry records the current mouth frame and the body frame of ghost 2. The check
        // passes once three mouth frames and two body frames are seen within 3 s, so both threads
        // animate under the banner.
        QTRY_VERIFY_WITH_TIMEOUT((mouths.insert(f.mouth_frame), bodies.insert(f.ghost_frames[2]),
                                  mouths.size() == 3 && bodies.size() == 2),
                                 3000);

        f.abandon_game();
        QCOMPARE(f.game_status.load(), uint8_t(2));
        QVERIFY(!f.loop_running() && !f.mouth_thread && !f.ghost_thread);
        const int mouth = f.mouth_frame;
        // 300 ms of real time with no change shows nothing still steps the mouth.
        QTest::qWait(300);
        QCOMPARE(int(f.mouth_frame), mouth);  // nothing animates once stopped
    }

    void quit_stops_the_threads_before_the_sounds() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        f.new_gameClick();
        QVERIFY(f.mouth_thread && f.ghost_thread);
        int close_count = 0;
        bool threads_joined_first = false;
        // Counts each sounds close and records whether the threads and the loop were already gone
        // at that moment.
        connect(&f, &MainWindow::soundsClosed, this, [&] {
            ++close_count;
            // A thread object is destroyed only once its thread is joined.
            threads_joined_first = !f.mouth_thread && !f.ghost_thread && !f.loop_running();
        });
        // Lets the threads run briefly, so there is something to stop.
        QTest::qWait(150);

        // Quit followed by close must close the sounds once and leave sounds_closed at 1.
        f.form()->quit->trigger();
        f.close();  // the window closing after the quit closes nothing twice
        QCOMPARE(close_count, 1);
        QCOMPARE(f.sounds_closed, uint8_t(1));
        QVERIFY(threads_joined_first);
    }

    void closing_during_the_pause_closes_the_sounds() {
        AppFolder d;
        MainWindow f(nullptr, d.path());
        f.show();
        int close_count = 0;
        connect(&f, &MainWindow::soundsClosed, this, [&] { ++close_count; });
        f.new_gameClick();
        // Paused, so no loop runs when the window closes; the sounds must still close, and the
        // later close_sounds and quitClick calls must not close them again.
        f.toggle_pause();
        QCOMPARE(f.game_status.load(), uint8_t(1));
        f.close();
        QCOMPARE(close_count, 1);
        f.close_sounds();
        f.quitClick();
        QCOMPARE(close_count, 1);
    }

    void a_handler_exception_is_shown_and_the_game_goes_on() {
        Thrower l;
        // Both events are queued before processing, so the second arrives after the first one's
        // handler has thrown.
        QCoreApplication::postEvent(&l, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&l, new QEvent(QEvent::Type(QEvent::User + 1)));
        QCoreApplication::processEvents();
        // The exception's text is shown as a message, and the next event is still handled once.
        QCOMPARE(messages, QStringList{"boom"});
        QCOMPARE(l.events_after, 1);
    }

private:
    // Texts caught by the hook set in init.
    QStringList messages;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestMainWindow t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_main_window.moc"
