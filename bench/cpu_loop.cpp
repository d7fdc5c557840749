// CPU use of the game loop alone: the real main window on the current
// display, a game on level 1 held in its banner (every tick still draws the
// frame and sends its rectangles to the screen) or playing with the glouto
// running, measured with getrusage over a fixed time.
//   cpu_loop [seconds] [speed position] [banner|play]   (needs a display, e.g. Xvfb)
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "cpu_time.h"
#include "platform/application.h"
#include "platform/toolkit.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    Application app(argc, argv);  // the game's platform settings too
    const int seconds = argc > 1 ? atoi(argv[1]) : 10;
    const int position = argc > 2 ? atoi(argv[2]) : 4;
    toolkit::intercept_messages([](const toolkit::Message&) {});
    MainWindow f(nullptr, QCoreApplication::applicationDirPath() + "/../app/");
    f.show();
    f.new_gameClick();
    f.game_delay = static_cast<uint16_t>(14 - position);
    const bool playing = argc > 3 && QByteArray(argv[3]) == "play";
    // Past the banner at once; the banner mode then holds the figures still
    // as the banner does (frames still drawn and sent on every tick).
    GameModel& m = f.model_for_tests();
    m.advance(m.timers().banner.deadline() - m.now());
    f.follow_model();
    m.setup_state().waiting_start = !playing;
    QElapsedTimer t;
    double c0 = 0;
    QTimer::singleShot(1000, [&] {
        c0 = cpu_time_s();
        t.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const double cpu = cpu_time_s() - c0;
            std::printf("game_delay %d ms: %.2f%% of one core over %.1f s\n", f.game_delay,
                        100.0 * cpu / (t.elapsed() / 1000.0), t.elapsed() / 1000.0);
            f.stop_loop();
            app.quit();
        });
    });
    return app.exec();
}
