// The game timer: equal values change nothing, a new enable or a new
// interval restarts the full countdown, a handler that disables its timer
// fires once, an interval of 0 never fires; on the game clock it stands
// still while the clock is held.
#include <QElapsedTimer>
#include <QtTest>

#include "platform/game_clock.h"
#include "platform/timer.h"

namespace {
constexpr int INTERVALLE = 400;
constexpr int INSTANT_ACTION = 200;
// A timer may fire this much before its deadline (timer slack), never more.
constexpr int EN_AVANCE = 25;
// Lateness allowed where only "it fires" matters: a loaded machine may run
// the event loop late, which says nothing of the rules.
constexpr int RETARD_LARGE = 1500;
}  // namespace

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    // Every rule holds alike for a timer counting real time and for one
    // counting on a running game clock. Deadlines count from the times the
    // steps really ran; the lateness allowed is tight only where a wrong
    // rule would fire later (a timer that restarts when it must not).
    void semantique_data() {
        QTest::addColumn<bool>("sur_horloge");
        QTest::addColumn<bool>("actif_au_depart");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("depuis_l_action");  // the deadline counts from the action
        QTest::addColumn<int>("delai");             // ms; -1 = never
        QTest::addColumn<int>("retard");            // lateness allowed
        struct Cas {
            const char* nom;
            bool actif;
            const char* action;
            bool depuis_l_action;
            int delai;
            int retard;
        };
        const Cas cas[] = {
            {"untouched", true, "", false, INTERVALLE, 150},
            {"enabled again", true, "enable", false, INTERVALLE, 150},
            {"same interval", true, "interval=400", false, INTERVALLE, 150},
            {"disabled then enabled", true, "disable,enable", true, INTERVALLE, RETARD_LARGE},
            {"restart", true, "restart", true, INTERVALLE, RETARD_LARGE},
            {"new interval", true, "interval=500", true, 500, RETARD_LARGE},
            {"shorter interval", true, "interval=100", true, 100, 90},
            {"disabled", true, "disable", true, -1, 0},
            {"interval 0", true, "interval=0", true, -1, 0},
            {"interval while disabled", false, "interval=100", true, -1, 0},
            {"enabled later", false, "enable", true, INTERVALLE, RETARD_LARGE},
        };
        for (const bool horloge : {false, true}) {
            for (const Cas& c : cas) {
                QTest::addRow("%s, %s", c.nom, horloge ? "game clock" : "real time")
                    << horloge << c.actif << QString(c.action) << c.depuis_l_action << c.delai
                    << c.retard;
            }
        }
    }
    void semantique() {
        QFETCH(bool, sur_horloge);
        QFETCH(bool, actif_au_depart);
        QFETCH(QString, action);
        QFETCH(bool, depuis_l_action);
        QFETCH(int, delai);
        QFETCH(int, retard);

        Timer timer(nullptr, INTERVALLE, false);
        GameClock horloge_jeu;
        if (sur_horloge) {
            timer.setClock(&horloge_jeu);
        }
        QElapsedTimer horloge;
        QList<qint64> tirs;
        connect(&timer, &Timer::timeout, this, [&] { tirs << horloge.elapsed(); });

        horloge.start();
        timer.setEnabled(actif_au_depart);
        QTest::qWait(INSTANT_ACTION);
        const qint64 instant_action = horloge.elapsed();
        if (!tirs.isEmpty() && depuis_l_action) {
            QSKIP("the machine ran this test too late to see the action happen first");
        }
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

        if (delai < 0) {
            QTest::qWait(2 * INTERVALLE);
            timer.setEnabled(false);
            QVERIFY2(tirs.isEmpty(), qPrintable(QString("fired at %1 ms").arg(tirs.value(0))));
            return;
        }
        const qint64 echeance = (depuis_l_action ? instant_action : 0) + delai;
        QTRY_VERIFY_WITH_TIMEOUT(!tirs.isEmpty(), int(echeance + RETARD_LARGE));
        timer.setEnabled(false);
        QVERIFY2(
            tirs.first() >= echeance - EN_AVANCE && tirs.first() <= echeance + retard,
            qPrintable(QString("fired at %1 ms, deadline %2 ms").arg(tirs.first()).arg(echeance)));
    }

    void handler_that_disables_fires_once() {
        Timer timer(nullptr, 30, false);
        int tirs = 0;
        connect(&timer, &Timer::timeout, this, [&] {
            ++tirs;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(tirs, 1, RETARD_LARGE);
        QTest::qWait(300);  // ten more intervals
        QCOMPARE(tirs, 1);
        QVERIFY(!timer.enabled());
    }

    void keeps_firing_while_enabled() {
        Timer timer(nullptr, 30, true);
        int tirs = 0;
        connect(&timer, &Timer::timeout, this, [&] { ++tirs; });
        QTRY_VERIFY_WITH_TIMEOUT(tirs >= 3, 2000);
    }

    // A timer on the game clock stands still while the clock is held: it
    // keeps its remaining time and fires that much after the clock runs
    // again. Holds for different reasons add up. Times in ms from the start.
    void horloge_retenue_data() {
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
            const qint64 attente = instant - horloge.elapsed();
            if (attente > 0) {
                QTest::qWait(int(attente));
            }
            QVERIFY2(tirs.isEmpty(), qPrintable(QString("fired at %1 ms").arg(tirs.value(0))));
            const auto raison =
                action.endsWith("menu") ? GameClock::Hold::Menu : GameClock::Hold::Pause;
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
        // Steps run late on a loaded machine only push the deadline later;
        // a hold that let the timer count would make it fire early.
        QTRY_VERIFY_WITH_TIMEOUT(!tirs.isEmpty(), premier_tir + RETARD_LARGE);
        QVERIFY2(
            tirs.first() >= premier_tir - EN_AVANCE && tirs.first() <= premier_tir + RETARD_LARGE,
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
