// The game timer: equal values change nothing, a new enable or a new
// interval restarts the full countdown, a handler that disables its timer
// fires once, an interval of 0 never fires; on the game clock it stands
// still while the clock is held.
#include <QElapsedTimer>
#include <QtTest>

#include "main/game_clock.h"
#include "platform/timer.h"

namespace {
// INTERVALLE is the timer's period and INSTANT_ACTION is when each case applies its actions.
// TOLERANCE is the slack allowed on real-time waits, in ms.
constexpr int INTERVALLE = 400;
constexpr int INSTANT_ACTION = 200;
constexpr int TOLERANCE = 90;
}  // namespace

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    // Every rule holds alike for a timer counting real time and for one
    // counting on a running game clock.
    void semantique_data() {
        QTest::addColumn<bool>("sur_horloge");
        QTest::addColumn<bool>("actif_au_depart");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("premier_tir");  // ms after start, -1 = never within the wait
        struct Cas {
            const char* nom;
            bool actif;
            const char* action;
            int premier_tir;
        };
        // For example, "new interval" changes the interval to 500 at 200 ms, which restarts the
        // full countdown, so the timer fires near 200 + 500 = 700 ms. "enabled again" enables a
        // timer that already runs, which changes nothing, so it still fires near 400 ms.
        const Cas cas[] = {
            {"untouched", true, "", INTERVALLE},
            {"enabled again", true, "enable", INTERVALLE},
            {"same interval", true, "interval=400", INTERVALLE},
            {"disabled then enabled", true, "disable,enable", INSTANT_ACTION + INTERVALLE},
            {"restart", true, "restart", INSTANT_ACTION + INTERVALLE},
            {"new interval", true, "interval=500", INSTANT_ACTION + 500},
            {"shorter interval", true, "interval=100", INSTANT_ACTION + 100},
            {"disabled", true, "disable", -1},
            {"interval 0", true, "interval=0", -1},
            {"interval while disabled", false, "interval=100", -1},
            {"enabled later", false, "enable", INSTANT_ACTION + INTERVALLE},
        };
        // Each case runs twice, once on real time and once on the game clock.
        for (const bool horloge : {false, true}) {
            for (const Cas& c : cas) {
                QTest::addRow("%s, %s", c.nom, horloge ? "game clock" : "real time")
                    << horloge << c.actif << QString(c.action) << c.premier_tir;
            }
        }
    }
    void semantique() {
        QFETCH(bool, sur_horloge);
        QFETCH(bool, actif_au_depart);
        QFETCH(QString, action);
        QFETCH(int, premier_tir);

        // The timer is created disabled and enabled after horloge.start(), so its countdown and
        // the measured time begin together.
        Timer timer(nullptr, INTERVALLE, false);
        GameClock horloge_jeu;
        if (sur_horloge) {
            // The game clock is never held in this test, so it counts like real time.
            timer.setClock(&horloge_jeu);
        }
        QElapsedTimer horloge;
        QList<qint64> tirs;
        connect(&timer, &Timer::timeout, this, [&] { tirs << horloge.elapsed(); });

        horloge.start();
        timer.setEnabled(actif_au_depart);
        QTest::qWait(INSTANT_ACTION);
        // SkipEmptyParts turns the empty action of "untouched" into no steps at all.
        for (const QString& pas : action.split(',', Qt::SkipEmptyParts)) {
            if (pas == "enable") {
                timer.setEnabled(true);
            } else if (pas == "disable") {
                timer.setEnabled(false);
            } else if (pas == "restart") {
                timer.restart();
            } else if (pas.startsWith("interval=")) {
                timer.setInterval(pas.mid(9).toInt());
            }
        }
        // The wait runs from the action instant to the expected shot plus TOLERANCE. For example,
        // "restart" waits 600 + 90 - 200 = 490 ms. Cases that must not fire wait until 1000 ms
        // from the start, more than two full intervals after their action.
        const int attente =
            (premier_tir < 0 ? INSTANT_ACTION + 2 * INTERVALLE : premier_tir + TOLERANCE) -
            INSTANT_ACTION;
        // qWait runs the event loop, so the timer can fire during the wait.
        QTest::qWait(attente);
        // The timer is disabled here so that no further shots join the list while it is checked.
        timer.setEnabled(false);

        if (premier_tir < 0) {
            QVERIFY2(tirs.isEmpty(), qPrintable(QString("fired at %1 ms").arg(tirs.value(0))));
        } else {
            QVERIFY2(!tirs.isEmpty(), "never fired");
            // Only the first shot is compared; later periodic shots are ignored.
            QVERIFY2(qAbs(tirs.first() - premier_tir) <= TOLERANCE,
                     qPrintable(QString("fired at %1 ms, expected about %2")
                                    .arg(tirs.first())
                                    .arg(premier_tir)));
        }
    }

    // At 30 ms a running timer would fire about ten times in 300 ms, so exactly one shot shows
    // that the handler's disable held.
    void handler_that_disables_fires_once() {
        Timer timer(nullptr, 30, false);
        int tirs = 0;
        connect(&timer, &Timer::timeout, this, [&] {
            ++tirs;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QTest::qWait(300);
        QCOMPARE(tirs, 1);
        QVERIFY(!timer.enabled());
    }

    void keeps_firing_while_enabled() {
        Timer timer(nullptr, 30, true);
        int tirs = 0;
        connect(&timer, &Timer::timeout, this, [&] { ++tirs; });
        // QTRY polls until the condition holds or 2000 ms pass. Three shots at 30 ms need about 90
        // ms.
        QTRY_VERIFY_WITH_TIMEOUT(tirs >= 3, 2000);
    }

    // A timer on the game clock stands still while the clock is held: it
    // keeps its remaining time and fires that much after the clock runs
    // again. Holds for different reasons add up. Times in ms from the start.
    void horloge_retenue_data() {
        // Each step is "<ms from start> <action>". In "held while counting", the hold at 100
        // leaves 300 ms, and the release at 500 makes the timer fire at 800. In "same hold twice",
        // one release ends a reason held twice, so the timer fires at 400 + 200.
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("premier_tir");
        QTest::newRow("held while counting")
            << "0 enable,100 hold-pause,500 release-pause" << INTERVALLE + 400;
        QTest::newRow("enabled while held")
            << "0 hold-menu,100 enable,400 release-menu" << 400 + INTERVALLE;
        QTest::newRow("new interval while held")
            << "0 enable,100 hold-pause,200 interval=250,500 release-pause" << 500 + 250;
        QTest::newRow("two holds")
            << "0 enable,100 hold-pause,200 hold-menu,300 release-pause,500 release-menu"
            << INTERVALLE + 400;
        QTest::newRow("same hold twice")
            << "0 enable,100 hold-menu,200 hold-menu,300 release-menu" << INTERVALLE + 200;
        QTest::newRow("released without a hold") << "0 enable,100 release-pause" << INTERVALLE;
    }
    void horloge_retenue() {
        QFETCH(QString, script);
        QFETCH(int, premier_tir);
        GameClock horloge_jeu;
        Timer timer(nullptr, INTERVALLE, false);
        timer.setClock(&horloge_jeu);
        QElapsedTimer horloge;
        QList<qint64> tirs;
        connect(&timer, &Timer::timeout, this, [&] { tirs << horloge.elapsed(); });
        // While the clock is held the time left stays what it was at the
        // hold or at the last change made during the hold.
        int reste_fige = -1;
        horloge.start();
        for (const QString& pas : script.split(',')) {
            const int instant = pas.section(' ', 0, 0).toInt();
            const QString action = pas.section(' ', 1);
            // A step that is already late is applied at once, with no wait.
            const qint64 attente = instant - horloge.elapsed();
            if (attente > 0) {
                QTest::qWait(int(attente));
            }
            // In every row the expected shot comes after the last step, so any earlier shot fails
            // here.
            QVERIFY2(tirs.isEmpty(), qPrintable(QString("fired at %1 ms").arg(tirs.value(0))));
            // The reason is chosen only by the suffix; enable and interval steps compute it
            // without using it.
            const auto raison =
                action.endsWith("menu") ? GameClock::Hold::Menu : GameClock::Hold::Pause;
            // While the clock is held, the remaining time must equal the value recorded after the
            // previous step.
            if (!horloge_jeu.running()) {
                QCOMPARE(timer.remainingTime(), reste_fige);
            }
            if (action == "enable") {
                timer.setEnabled(true);
            } else if (action.startsWith("interval=")) {
                timer.setInterval(action.mid(9).toInt());
            } else if (action.startsWith("hold")) {
                horloge_jeu.hold(raison);
                QVERIFY(!horloge_jeu.running());
            } else {
                horloge_jeu.release(raison);
            }
            reste_fige = timer.remainingTime();
        }
        QVERIFY(horloge_jeu.running());
        // The timeout counts from this call, not from the start, so it is a generous upper bound;
        // the tolerance check below decides.
        QTRY_VERIFY_WITH_TIMEOUT(!tirs.isEmpty(), premier_tir + 2 * TOLERANCE);
        QVERIFY2(
            qAbs(tirs.first() - premier_tir) <= TOLERANCE,
            qPrintable(
                QString("fired at %1 ms, expected about %2").arg(tirs.first()).arg(premier_tir)));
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
