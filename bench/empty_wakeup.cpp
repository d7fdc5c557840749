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
    const int periode = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int secondes = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    QTimer reveil;
    reveil.setTimerType(Qt::PreciseTimer);
    QObject::connect(&reveil, &QTimer::timeout, [] {});
    reveil.start(periode);
    const double c0 = temps_cpu_s();
    QElapsedTimer t;
    t.start();
    QTimer::singleShot(secondes * 1000, [&] {
        std::printf("%.2f\n", 100.0 * (temps_cpu_s() - c0) / (t.elapsed() / 1000.0));
        app.quit();
    });
    return app.exec();
}
