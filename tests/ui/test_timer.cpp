// The game timer: equal values change nothing, a new enable or a new
// interval restarts the full countdown, a handler that disables its timer
// fires once, an interval of 0 never fires; on the game clock it stands
// still while the clock is held.
#include <QElapsedTimer>
#include <QtTest>

#include "platform/game_clock.h"
#include "platform/timer.h"

namespace {
constexpr int INTERVAL_MS = 400;
constexpr int ACTION_TIME_MS = 200;
// A timer may fire this much before its deadline (timer slack), never more.
constexpr int EARLY_SLACK_MS = 25;
// Lateness allowed where only "it fires" matters: a loaded machine may run
// the event loop late, which says nothing of the rules.
constexpr int WIDE_LATENESS_MS = 1500;
}  // namespace

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    // Every rule holds alike for a timer counting real time and for one
    // counting on a running game clock. Deadlines count from the times the
    // steps really ran; the lateness allowed is tight only where a wrong
    // rule would fire later (a timer that restarts when it must not).
    void semantics_data() {
        QTest::addColumn<bool>("on_game_clock");
        QTest::addColumn<bool>("enabled_at_start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("from_action");  // the deadline counts from the action
        QTest::addColumn<int>("delay");         // ms; -1 = never
        QTest::addColumn<int>("lateness");      // lateness allowed
        struct TimerCase {
            const char* name;
            bool enabled;
            const char* action;
            bool from_action;
            int delay;
            int lateness;
        };
        const TimerCase cases[] = {
            {"untouched", true, "", false, INTERVAL_MS, 150},
            {"enabled again", true, "enable", false, INTERVAL_MS, 150},
            {"same interval", true, "interval=400", false, INTERVAL_MS, 150},
            {"disabled then enabled", true, "disable,enable", true, INTERVAL_MS, WIDE_LATENESS_MS},
            {"restart", true, "restart", true, INTERVAL_MS, WIDE_LATENESS_MS},
            {"new interval", true, "interval=500", true, 500, WIDE_LATENESS_MS},
            {"shorter interval", true, "interval=100", true, 100, 90},
            {"disabled", true, "disable", true, -1, 0},
            {"interval 0", true, "interval=0", true, -1, 0},
            {"interval while disabled", false, "interval=100", true, -1, 0},
            {"enabled later", false, "enable", true, INTERVAL_MS, WIDE_LATENESS_MS},
        };
        for (const bool clock : {false, true}) {
            for (const TimerCase& c : cases) {
                QTest::addRow("%s, %s", c.name, clock ? "game clock" : "real time")
                    << clock << c.enabled << QString(c.action) << c.from_action << c.delay
                    << c.lateness;
            }
        }
    }
    void semantics() {
        QFETCH(bool, on_game_clock);
        QFETCH(bool, enabled_at_start);
        QFETCH(QString, action);
        QFETCH(bool, from_action);
        QFETCH(int, delay);
        QFETCH(int, lateness);

        Timer timer(nullptr, INTERVAL_MS, false);
        GameClock game_clock;
        if (on_game_clock) {
            timer.setClock(&game_clock);
        }
        QElapsedTimer clock;
        QList<qint64> fires;
        connect(&timer, &Timer::timeout, this, [&] { fires << clock.elapsed(); });

        clock.start();
        timer.setEnabled(enabled_at_start);
        QTest::qWait(ACTION_TIME_MS);
        const qint64 action_time = clock.elapsed();
        if (!fires.isEmpty() && from_action) {
            QSKIP("the machine ran this test too late to see the action happen first");
        }
        for (const QString& step : action.split(',', Qt::SkipEmptyParts)) {
            if (step == "enable") {
                timer.setEnabled(true);
            } else if (step == "disable") {
                timer.setEnabled(false);
            } else if (step == "restart") {
                timer.restart();
            } else if (step.startsWith("interval=")) {
                timer.setInterval(step.mid(9).toInt());
            }
        }

        if (delay < 0) {
            QTest::qWait(2 * INTERVAL_MS);
            timer.setEnabled(false);
            QVERIFY2(fires.isEmpty(), qPrintable(QString("fired at %1 ms").arg(fires.value(0))));
            return;
        }
        const qint64 deadline = (from_action ? action_time : 0) + delay;
        QTRY_VERIFY_WITH_TIMEOUT(!fires.isEmpty(), int(deadline + WIDE_LATENESS_MS));
        timer.setEnabled(false);
        QVERIFY2(
            fires.first() >= deadline - EARLY_SLACK_MS && fires.first() <= deadline + lateness,
            qPrintable(QString("fired at %1 ms, deadline %2 ms").arg(fires.first()).arg(deadline)));
    }

    void handler_that_disables_fires_once() {
        Timer timer(nullptr, 30, false);
        int fires = 0;
        connect(&timer, &Timer::timeout, this, [&] {
            ++fires;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(fires, 1, WIDE_LATENESS_MS);
        QTest::qWait(300);  // ten more intervals
        QCOMPARE(fires, 1);
        QVERIFY(!timer.enabled());
    }

    void keeps_firing_while_enabled() {
        Timer timer(nullptr, 30, true);
        int fires = 0;
        connect(&timer, &Timer::timeout, this, [&] { ++fires; });
        QTRY_VERIFY_WITH_TIMEOUT(fires >= 3, 2000);
    }

    // A timer on the game clock stands still while the clock is held: it
    // keeps its remaining time and fires that much after the clock runs
    // again. Holds for different reasons add up. Times in ms from the start.
    void held_clock_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("first_fire");
        QTest::newRow("held while counting")
            << "0 enable,100 hold-pause,500 release-pause" << INTERVAL_MS + 400;
        QTest::newRow("enabled while held")
            << "0 hold-menu,100 enable,400 release-menu" << 400 + INTERVAL_MS;
        QTest::newRow("new interval while held")
            << "0 enable,100 hold-pause,200 interval=250,500 release-pause" << 500 + 250;
        QTest::newRow("two holds")
            << "0 enable,100 hold-pause,200 hold-menu,300 release-pause,500 release-menu"
            << INTERVAL_MS + 400;
        QTest::newRow("same hold twice")
            << "0 enable,100 hold-menu,200 hold-menu,300 release-menu" << INTERVAL_MS + 200;
        QTest::newRow("released without a hold") << "0 enable,100 release-pause" << INTERVAL_MS;
    }
    void held_clock() {
        QFETCH(QString, script);
        QFETCH(int, first_fire);
        GameClock game_clock;
        Timer timer(nullptr, INTERVAL_MS, false);
        timer.setClock(&game_clock);
        QElapsedTimer clock;
        QList<qint64> fires;
        connect(&timer, &Timer::timeout, this, [&] { fires << clock.elapsed(); });
        // While the clock is held the time left stays what it was at the
        // hold or at the last change made during the hold.
        int frozen_remaining = -1;
        clock.start();
        for (const QString& step : script.split(',')) {
            const int instant = step.section(' ', 0, 0).toInt();
            const QString action = step.section(' ', 1);
            const qint64 wait_ms = instant - clock.elapsed();
            if (wait_ms > 0) {
                QTest::qWait(int(wait_ms));
            }
            QVERIFY2(fires.isEmpty(), qPrintable(QString("fired at %1 ms").arg(fires.value(0))));
            const auto reason =
                action.endsWith("menu") ? GameClock::Hold::Menu : GameClock::Hold::Pause;
            if (!game_clock.running()) {
                QCOMPARE(timer.remainingTime(), frozen_remaining);
            }
            if (action == "enable") {
                timer.setEnabled(true);
            } else if (action.startsWith("interval=")) {
                timer.setInterval(action.mid(9).toInt());
            } else if (action.startsWith("hold")) {
                game_clock.hold(reason);
                QVERIFY(!game_clock.running());
            } else {
                game_clock.release(reason);
            }
            frozen_remaining = timer.remainingTime();
        }
        QVERIFY(game_clock.running());
        // Steps run late on a loaded machine only push the deadline later;
        // a hold that let the timer count would make it fire early.
        QTRY_VERIFY_WITH_TIMEOUT(!fires.isEmpty(), first_fire + WIDE_LATENESS_MS);
        QVERIFY2(
            fires.first() >= first_fire - EARLY_SLACK_MS &&
                fires.first() <= first_fire + WIDE_LATENESS_MS,
            qPrintable(
                QString("fired at %1 ms, expected about %2").arg(fires.first()).arg(first_fire)));
    }

    void accessors() {
        Timer timer(nullptr, 4500, false);
        QCOMPARE(timer.interval(), 4500);
        QVERIFY(!timer.enabled());
        timer.setInterval(140);
        QCOMPARE(timer.interval(), 140);
        timer.setEnabled(true);
        QVERIFY(timer.enabled());
    }
};

QTEST_MAIN(TestTimer)
#include "test_timer.moc"
