// The game timer: equal values change nothing, a new enable or a new
// interval restarts the full countdown, a handler that disables its timer
// fires once, an interval of 0 never fires.
#include <QElapsedTimer>
#include <QtTest>

#include "platform/timer.h"

namespace {
constexpr int INTERVALLE = 400;
constexpr int INSTANT_ACTION = 200;
constexpr int TOLERANCE = 90;
}  // namespace

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void semantique_data() {
        QTest::addColumn<bool>("actif_au_depart");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("premier_tir");  // ms after start, -1 = never within the wait
        QTest::newRow("untouched") << true << "" << INTERVALLE;
        QTest::newRow("enabled again") << true << "enable" << INTERVALLE;
        QTest::newRow("same interval") << true << "interval=400" << INTERVALLE;
        QTest::newRow("disabled then enabled")
            << true << "disable,enable" << INSTANT_ACTION + INTERVALLE;
        QTest::newRow("restart") << true << "restart" << INSTANT_ACTION + INTERVALLE;
        QTest::newRow("new interval") << true << "interval=500" << INSTANT_ACTION + 500;
        QTest::newRow("shorter interval") << true << "interval=100" << INSTANT_ACTION + 100;
        QTest::newRow("disabled") << true << "disable" << -1;
        QTest::newRow("interval 0") << true << "interval=0" << -1;
        QTest::newRow("interval while disabled") << false << "interval=100" << -1;
        QTest::newRow("enabled later") << false << "enable" << INSTANT_ACTION + INTERVALLE;
    }
    void semantique() {
        QFETCH(bool, actif_au_depart);
        QFETCH(QString, action);
        QFETCH(int, premier_tir);

        Timer timer(nullptr, INTERVALLE, false);
        QElapsedTimer horloge;
        QList<qint64> tirs;
        connect(&timer, &Timer::timeout, this, [&] { tirs << horloge.elapsed(); });

        horloge.start();
        timer.setEnabled(actif_au_depart);
        QTest::qWait(INSTANT_ACTION);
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
        const int attente =
            (premier_tir < 0 ? INSTANT_ACTION + 2 * INTERVALLE : premier_tir + TOLERANCE) -
            INSTANT_ACTION;
        QTest::qWait(attente);
        timer.setEnabled(false);

        if (premier_tir < 0) {
            QVERIFY2(tirs.isEmpty(), qPrintable(QString("fired at %1 ms").arg(tirs.value(0))));
        } else {
            QVERIFY2(!tirs.isEmpty(), "never fired");
            QVERIFY2(qAbs(tirs.first() - premier_tir) <= TOLERANCE,
                     qPrintable(QString("fired at %1 ms, expected about %2")
                                    .arg(tirs.first())
                                    .arg(premier_tir)));
        }
    }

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
        QTRY_VERIFY_WITH_TIMEOUT(tirs >= 3, 2000);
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
