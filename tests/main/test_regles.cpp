// The random generator and the collision silhouettes.
#include <QtTest>

#include "main/aleatoire.h"
#include "main/masques.h"
#include "main/sprites.h"

class TestRegles : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a seed and the first draws expected after it. The row for seed 0 is the row
    // for seed 1 with 346 in front, as the comment below traces. The last row uses the largest
    // 32-bit seed, where the multiply-add in that comment overflows 32 bits.
    void generateur_data() {
        QTest::addColumn<quint32>("graine");
        QTest::addColumn<QList<int>>("tirages");
        // seed 0: the discarded draw leaves seed 1; the next seed is
        // 1 * 22695477 + 1 = 22695478, whose bits 16-30 are 346.
        QTest::newRow("0") << 0u << QList<int>{346, 130, 10982, 1090, 11656};
        QTest::newRow("1") << 1u << QList<int>{130, 10982, 1090, 11656, 7117};
        QTest::newRow("12345") << 12345u << QList<int>{24996, 10921, 23577, 19316, 10386};
        QTest::newRow("2^32-1") << 0xFFFFFFFFu << QList<int>{561, 22046, 20874};
    }
    void generateur() {
        QFETCH(quint32, graine);
        QFETCH(QList<int>, tirages);
        Aleatoire a;
        a.semer(graine);
        // Draws are compared in order, so a single draw out of step makes every later comparison
        // fail as well.
        for (int attendu : tirages) {
            QCOMPARE(a.tirer(), attendu);
        }
    }

    // The existing comment takes bits 16-30 of the seed, so draws must stay within 0..32767. Over
    // 100000 draws, a maximum above 32000 shows that the top of that range is reached.
    void tirages_dans_l_intervalle() {
        Aleatoire a;
        a.semer(987654321u);
        int min = 32767, max = 0;
        for (int i = 0; i < 100000; ++i) {
            const int t = a.tirer();
            min = std::min(min, t);
            max = std::max(max, t);
            // tirer_modulo is called twice in this check, and each call advances the generator, so
            // every loop pass draws three times.
            QVERIFY(a.tirer_modulo(13) >= 0 && a.tirer_modulo(13) < 13);
        }
        QVERIFY(min >= 0);
        QVERIFY(max <= 32767);
        QVERIFY(max > 32000);  // the whole range is used
    }

    // Two instances with the same seed must give the same 1000 draws, so each instance keeps its
    // own state.
    void meme_graine_meme_partie() {
        Aleatoire a, b;
        a.semer(42);
        b.semer(42);
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(a.tirer(), b.tirer());
        }
    }

    // The table has one row per mask row 0-25. Each entry holds the first and last solid columns,
    // bounds included, for the glouto and then the ghost. For example, row 2 means glouto columns
    // 7..18 and ghost columns 8..17 are solid.
    void masques_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("glouto_de");
        QTest::addColumn<int>("glouto_a");
        QTest::addColumn<int>("fantome_de");
        QTest::addColumn<int>("fantome_a");
        // Solid columns per row, -1 = none.
        const int table[26][4] = {
            {-1, -1, -1, -1}, {-1, -1, 11, 14}, {7, 18, 8, 17}, {6, 19, 7, 18}, {5, 20, 6, 19},
            {4, 21, 5, 20},   {3, 22, 4, 21},   {2, 23, 3, 22}, {2, 23, 2, 23}, {2, 23, 1, 23},
            {2, 23, 1, 24},   {2, 23, 1, 24},   {2, 23, 1, 24}, {2, 23, 1, 24}, {2, 23, 1, 24},
            {2, 23, 1, 24},   {2, 23, 1, 24},   {2, 23, 1, 24}, {2, 23, 1, 24}, {3, 22, 1, 24},
            {4, 21, 1, 24},   {5, 20, 1, 24},   {6, 19, 1, 24}, {7, 18, 1, 24}, {-1, -1, 1, 24},
            {-1, -1, -1, -1}};
        for (int r = 0; r < 26; ++r) {
            QTest::newRow(qPrintable(QString::number(r)))
                << r << table[r][0] << table[r][1] << table[r][2] << table[r][3];
        }
    }
    void masques() {
        QFETCH(int, ligne);
        QFETCH(int, glouto_de);
        QFETCH(int, glouto_a);
        QFETCH(int, fantome_de);
        QFETCH(int, fantome_a);
        // 676 = 26 × 26, one character per cell of a 26-by-26 silhouette.
        QCOMPARE(int(std::strlen(texte_masque_glouto)), 676);
        QCOMPARE(int(std::strlen(texte_masque_fantome)), 676);
        const Masque g = construire_masque(texte_masque_glouto);
        const Masque f = construire_masque(texte_masque_fantome);
        for (int c = 0; c < 26; ++c) {
            // A value of -1 in the first field fails the first test, so the whole row is expected
            // empty.
            const bool g_plein = glouto_de >= 0 && c >= glouto_de && c <= glouto_a;
            const bool f_plein = fantome_de >= 0 && c >= fantome_de && c <= fantome_a;
            QVERIFY2(g.at(ligne).at(c) == (g_plein ? 1 : 0),
                     qPrintable(QString("glouto col %1").arg(c)));
            QVERIFY2(f.at(ligne).at(c) == (f_plein ? 1 : 0),
                     qPrintable(QString("fantome col %1").arg(c)));
        }
    }

    // The four directions swap in pairs; AUCUNE and the out-of-range 200 both give BAS.
    void opposee_table() {
        QCOMPARE(opposee(HAUT), uint8_t(BAS));
        QCOMPARE(opposee(BAS), uint8_t(HAUT));
        QCOMPARE(opposee(DROITE), uint8_t(GAUCHE));
        QCOMPARE(opposee(GAUCHE), uint8_t(DROITE));
        QCOMPARE(opposee(AUCUNE), uint8_t(BAS));
        QCOMPARE(opposee(200), uint8_t(BAS));
    }
};

QTEST_APPLESS_MAIN(TestRegles)
#include "test_regles.moc"
