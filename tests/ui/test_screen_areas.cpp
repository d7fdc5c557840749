// Gathering the rectangles sent to the screen between two sends.
#include <QRandomGenerator>
#include <QRegion>
#include <QtTest>

#include "ui/screen_areas.h"

using Zones = QList<QRect>;

class TestZonesEcran : public QObject {
    Q_OBJECT

private slots:
    void ajouter_data() {
        QTest::addColumn<Zones>("avant");
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<Zones>("apres");
        const QRect a(10, 10, 28, 28);
        QTest::newRow("first") << Zones{} << a << Zones{a};
        QTest::newRow("empty rectangle") << Zones{a} << QRect() << Zones{a};
        QTest::newRow("already held") << Zones{a} << QRect(12, 12, 10, 10) << Zones{a};
        QTest::newRow("same again") << Zones{a} << a << Zones{a};
        QTest::newRow("apart") << Zones{a} << QRect(100, 10, 28, 28)
                               << Zones{a, QRect(100, 10, 28, 28)};
        // Touching edges do not overlap: kept apart.
        QTest::newRow("side by side")
            << Zones{a} << QRect(38, 10, 28, 28) << Zones{a, QRect(38, 10, 28, 28)};
        QTest::newRow("one pixel on")
            << Zones{a} << QRect(11, 10, 28, 28) << Zones{QRect(10, 10, 29, 28)};
        QTest::newRow("holds an older one") << Zones{QRect(20, 20, 4, 4)} << a << Zones{a};
        // Joins two that lay apart.
        QTest::newRow("bridge") << Zones{QRect(0, 0, 10, 10), QRect(20, 0, 10, 10)}
                                << QRect(5, 2, 20, 4) << Zones{QRect(0, 0, 30, 10)};
        // Widened by the first, the rectangle then reaches the second.
        QTest::newRow("reaches further") << Zones{QRect(0, 12, 3, 3), QRect(0, 0, 10, 10)}
                                         << QRect(5, 5, 10, 10) << Zones{QRect(0, 0, 15, 15)};
    }

    void ajouter() {
        QFETCH(Zones, avant);
        QFETCH(QRect, zone);
        QFETCH(Zones, apres);
        zones_ecran::ajouter(avant, zone);
        QCOMPARE(avant, apres);
    }

    // Whatever the order, every pixel sent is still covered and the gathered
    // rectangles never overlap (so none is compared or painted twice).
    void couvre_tout_sans_chevauchement() {
        QRandomGenerator hasard(7);
        for (int essai = 0; essai < 200; ++essai) {
            Zones zones;
            QRegion envoyee;
            const int n = hasard.bounded(1, 20);
            for (int i = 0; i < n; ++i) {
                const QRect r(hasard.bounded(-2, 680), hasard.bounded(-2, 420), 28, 28);
                zones_ecran::ajouter(zones, r);
                envoyee += r;
            }
            QRegion couverte;
            for (qsizetype i = 0; i < zones.size(); ++i) {
                for (qsizetype j = i + 1; j < zones.size(); ++j) {
                    QVERIFY2(!zones[i].intersects(zones[j]), qPrintable(QString::number(essai)));
                }
                couverte += zones[i];
            }
            QVERIFY((envoyee - couverte).isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestZonesEcran)
#include "test_screen_areas.moc"
