// Gathering the rectangles sent to the screen between two sends.
#include <QRandomGenerator>
#include <QRegion>
#include <QtTest>

#include "ui/screen_areas.h"

using Rects = QList<QRect>;

class TestScreenRects : public QObject {
    Q_OBJECT

private slots:
    void add_data() {
        QTest::addColumn<Rects>("before");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<Rects>("after");
        const QRect a(10, 10, 28, 28);
        QTest::newRow("first") << Rects{} << a << Rects{a};
        QTest::newRow("empty rectangle") << Rects{a} << QRect() << Rects{a};
        QTest::newRow("already held") << Rects{a} << QRect(12, 12, 10, 10) << Rects{a};
        QTest::newRow("same again") << Rects{a} << a << Rects{a};
        QTest::newRow("apart") << Rects{a} << QRect(100, 10, 28, 28)
                               << Rects{a, QRect(100, 10, 28, 28)};
        // Touching edges do not overlap: kept apart.
        QTest::newRow("side by side")
            << Rects{a} << QRect(38, 10, 28, 28) << Rects{a, QRect(38, 10, 28, 28)};
        QTest::newRow("one pixel on")
            << Rects{a} << QRect(11, 10, 28, 28) << Rects{QRect(10, 10, 29, 28)};
        QTest::newRow("holds an older one") << Rects{QRect(20, 20, 4, 4)} << a << Rects{a};
        // Joins two that lay apart.
        QTest::newRow("bridge") << Rects{QRect(0, 0, 10, 10), QRect(20, 0, 10, 10)}
                                << QRect(5, 2, 20, 4) << Rects{QRect(0, 0, 30, 10)};
        // Widened by the first, the rectangle then reaches the second.
        QTest::newRow("reaches further") << Rects{QRect(0, 12, 3, 3), QRect(0, 0, 10, 10)}
                                         << QRect(5, 5, 10, 10) << Rects{QRect(0, 0, 15, 15)};
    }

    void add() {
        QFETCH(Rects, before);
        QFETCH(QRect, rect);
        QFETCH(Rects, after);
        screen_rects::add(before, rect);
        QCOMPARE(before, after);
    }

    // Whatever the order, every pixel sent is still covered and the gathered
    // rectangles never overlap (so none is compared or painted twice).
    void covers_everything_without_overlap() {
        QRandomGenerator generator(7);
        for (int attempt = 0; attempt < 200; ++attempt) {
            Rects rects;
            QRegion sent;
            const int n = generator.bounded(1, 20);
            for (int i = 0; i < n; ++i) {
                const QRect r(generator.bounded(-2, 680), generator.bounded(-2, 420), 28, 28);
                screen_rects::add(rects, r);
                sent += r;
            }
            QRegion covered;
            for (qsizetype i = 0; i < rects.size(); ++i) {
                for (qsizetype j = i + 1; j < rects.size(); ++j) {
                    QVERIFY2(!rects[i].intersects(rects[j]), qPrintable(QString::number(attempt)));
                }
                covered += rects[i];
            }
            QVERIFY((sent - covered).isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestScreenRects)
#include "test_screen_areas.moc"
