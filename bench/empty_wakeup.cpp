// What the wake-ups alone cost on this machine: a precise Qt timer with an
// empty handler at the given period, for the given time, in a process with
// no window. Prints its own CPU use in percent of one core. The loop
// measurement runs it beside the game, with the game's tick period, so the
// game's figure can be read against the cost of merely waking up that often.
//   empty_wakeup <period ms> <seconds>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "cpu_time.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int period_ms = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    QTimer wake_timer;
    wake_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_timer, &QTimer::timeout, [] {});
    wake_timer.start(period_ms);
    const double c0 = cpu_time_s();
    QElapsedTimer t;
    t.start();
    QTimer::singleShot(seconds * 1000, [&] {
        std::printf("%.2f\n", 100.0 * (cpu_time_s() - c0) / (t.elapsed() / 1000.0));
        app.quit();
    });
    return app.exec();
}
