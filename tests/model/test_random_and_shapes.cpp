// The model's random generator, the collision silhouettes and the opposite
// directions: the small tables every rule builds on.
#include <QtTest>
#include <algorithm>

#include "model/maze.h"
#include "model/random.h"
#include "model/silhouettes.h"

// Checks the seeded generator against fixed draw sequences, its output range and repeatability,
// the two collision silhouettes row by row, and the opposite-direction table.
class TestRandomAndShapes : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a seed with the first draws expected after seeding; exact values pin the
    // generator's arithmetic, so any change to it breaks the rows.
    void generator_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("draws");
        // seed 0: the discarded draw leaves seed 1; the next seed is
        // 1 * 22695477 + 1 = 22695478, whose bits 16-30 are 346.
        QTest::newRow("0") << 0u << QList<int>{346, 130, 10982, 1090, 11656};
        // Seed 1 gives seed 0's sequence from its second draw on: seeding 0 reaches, after its
        // discarded draw, the state that seeding 1 starts from.
        QTest::newRow("1") << 1u << QList<int>{130, 10982, 1090, 11656, 7117};
        QTest::newRow("12345") << 12345u << QList<int>{24996, 10921, 23577, 19316, 10386};
        // Pins the draws for the largest 32-bit seed value.
        QTest::newRow("2^32-1") << 0xFFFFFFFFu << QList<int>{561, 22046, 20874};
    }
    void generator() {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, draws);
        Random random;
        random.seed(seed);
        // Draws are compared in order, so one draw more or less during seeding shifts every
        // expected value.
        for (int expected : draws) {
            QCOMPARE(random.draw(), expected);
        }
    }

    // Over 100000 draws every value must lie in 0..32767, a 15-bit range; draw_below(13) is
    // interleaved and must give 0 to 12.
    void draws_in_range() {
        Random random;
        random.seed(987654321u);
        // Each bound starts at the opposite end, so the first draw sets both.
        int lowest = 32767, highest = 0;
        for (int i = 0; i < 100000; ++i) {
            const int draw = random.draw();
            lowest = std::min(lowest, draw);
            highest = std::max(highest, draw);
            const int below = random.draw_below(13);
            QVERIFY(below >= 0 && below < 13);
        }
        QVERIFY(lowest >= 0);
        QVERIFY(highest <= 32767);
        QVERIFY(highest > 32000);  // the whole range is used
    }

    // Two generators with the same seed must agree for 1000 draws, so each instance keeps its own
    // state.
    void same_seed_same_draws() {
        Random a, b;
        a.seed(42);
        b.seed(42);
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(a.draw(), b.draw());
        }
    }

    void silhouettes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("glouto_from");
        QTest::addColumn<int>("glouto_to");
        QTest::addColumn<int>("ghost_from");
        QTest::addColumn<int>("ghost_to");
        // Solid columns per row, -1 = none.
        const int table[26][4] = {
            {-1, -1, -1, -1}, {-1, -1, 11, 14}, {7, 18, 8, 17}, {6, 19, 7, 18}, {5, 20, 6, 19},
            {4, 21, 5, 20},   {3, 22, 4, 21},   {2, 23, 3, 22}, {2, 23, 2, 23}, {2, 23, 1, 23},
            {2, 23, 1, 24},   {2, 23, 1, 24},   {2, 23, 1, 24}, {2, 23, 1, 24}, {2, 23, 1, 24},
            {2, 23, 1, 24},   {2, 23, 1, 24},   {2, 23, 1, 24}, {2, 23, 1, 24}, {3, 22, 1, 24},
            {4, 21, 1, 24},   {5, 20, 1, 24},   {6, 19, 1, 24}, {7, 18, 1, 24}, {-1, -1, 1, 24},
            {-1, -1, -1, -1}};
        // One data row per silhouette row, tagged with its number.
        for (int r = 0; r < 26; ++r) {
            QTest::newRow(qPrintable(QString::number(r)))
                << r << table[r][0] << table[r][1] << table[r][2] << table[r][3];
        }
    }
    void silhouettes() {
        QFETCH(int, row);
        QFETCH(int, glouto_from);
        QFETCH(int, glouto_to);
        QFETCH(int, ghost_from);
        QFETCH(int, ghost_to);
        const Silhouette& glouto = glouto_silhouette();
        const Silhouette& ghost = ghost_silhouette();
        // All 26 columns are checked: solid exactly inside the inclusive from..to range, empty
        // elsewhere, and empty on the whole row when from is -1.
        for (int c = 0; c < 26; ++c) {
            const bool glouto_solid = glouto_from >= 0 && c >= glouto_from && c <= glouto_to;
            const bool ghost_solid = ghost_from >= 0 && c >= ghost_from && c <= ghost_to;
            QVERIFY2(glouto[row][c] == glouto_solid,
                     qPrintable(QString("glouto column %1").arg(c)));
            QVERIFY2(ghost[row][c] == ghost_solid, qPrintable(QString("ghost column %1").arg(c)));
        }
    }

    // Values that are no direction, NO_DIRECTION and 200 here, come back as DOWN.
    void opposite_table() {
        QCOMPARE(opposite(UP), DOWN);
        QCOMPARE(opposite(DOWN), UP);
        QCOMPARE(opposite(RIGHT), LEFT);
        QCOMPARE(opposite(LEFT), RIGHT);
        QCOMPARE(opposite(NO_DIRECTION), DOWN);
        QCOMPARE(opposite(200), DOWN);
    }
};

QTEST_APPLESS_MAIN(TestRandomAndShapes)
#include "test_random_and_shapes.moc"
