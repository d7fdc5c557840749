// Text rules of personal level files: new file, append, replace and delete
// keep the header and the score lines, write LF line ends, and give a text
// that reads back level by level.
#include <QtTest>

#include "levels/game.h"
#include "levels/level_file.h"
#include "store/split.h"

namespace {

const QByteArray FILE_HEADER = "Niveaux persos - Glouto 2005 - test";

// A grid whose every cell holds `code`, with the cell (row, column)
// holding `mark`, so levels can be told apart.
Grid filled_grid(int16_t code, int row = 0, int column = 0, int16_t mark = 0) {
    Grid g{};
    for (auto& l : g) {
        l.fill(code);
    }
    g[row][column] = mark;
    return g;
}

QList<int16_t> codes_of(const Grid& g) {
    QList<int16_t> codes;
    for (const auto& l : g) {
        for (int16_t c : l) {
            codes << c;
        }
    }
    return codes;
}

// Level n of a text, as the game reads it.
QList<int16_t> level_of(const QByteArray& text, int n, int* count = nullptr) {
    Game game_menu(nullptr, 26, 0, 0, 17, 27);
    QList<int16_t> codes;
    game_menu.read_level(codes, text, PERSONAL_LEVEL_HEADER_LINES, n);
    if (count) {
        *count = game_menu.level_count();
    }
    return codes;
}

// Header, 30 score lines and three levels (codes 4, 6, 8), with CR LF ends
// as the score dialog writes them and a score line that is not "-".
QByteArray three_level_file() {
    QByteArray text = FILE_HEADER + "\r\nDUPONT;1200\r\n";
    for (int i = 1; i < 30; ++i) {
        text += "-\r\n";
    }
    for (int16_t code : {4, 6, 8}) {
        text += level_block(filled_grid(code, 1, 1, 3)).replace("\n", "\r\n");
    }
    return text;
}

}  // namespace

class TestLevelFile : public QObject {
    Q_OBJECT

private slots:
    void block_two_digits_per_cell() {
        Grid g = filled_grid(4);
        g[0][0] = 0;
        g[0][1] = 10;
        g[16][26] = 11;
        const QByteArray block = level_block(g);
        const QList<QByteArray> lines = block.split('\n');
        QCOMPARE(lines.size(), 18);  // 17 lines, each ended by LF
        QVERIFY(lines.last().isEmpty());
        QVERIFY(lines[0].startsWith("001004"));
        QVERIFY(lines[16].endsWith("0411"));
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(lines[i].size(), 54);
        }
        QVERIFY(!block.contains('\r'));
    }

    void new_file() {
        const Grid g = filled_grid(4, 8, 13, 3);
        const QByteArray text = new_level_file_text(FILE_HEADER, level_block(g));
        QVERIFY(text.startsWith(FILE_HEADER + "\n-\n"));
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.size(), 1 + 30 + 17 + 1);
        for (int i = 1; i <= 30; ++i) {
            QCOMPARE(lines[i], QByteArray("-"));
        }
        QVERIFY(text.endsWith('\n'));
        int count = 0;
        QCOMPARE(level_of(text, 1, &count), codes_of(g));
        QCOMPARE(count, 1);
    }

    // Files as written by hand or cut short: the new level must follow the
    // last whole level, which keeps its rows, and the header and score lines
    // stay as they were.
    void append_data() {
        QTest::addColumn<QByteArray>("old_text");
        QTest::addColumn<int>("whole_levels");  // whole levels in `old_text`
        const QByteArray crlf = three_level_file();
        QByteArray lf = crlf;
        lf.replace("\r\n", "\n");
        QTest::newRow("CR LF") << crlf << 3;
        QTest::newRow("LF") << lf << 3;
        QTest::newRow("CR LF, no final break") << crlf.chopped(2) << 3;
        QTest::newRow("LF, no final break") << lf.chopped(1) << 3;
        // Ten rows of the third level, the last one cut in the middle.
        const qsizetype cut_at = lf.indexOf('\n', lf.size() - 7 * 55 - 1);
        QTest::newRow("truncated last level") << lf.left(cut_at - 20) << 2;
        QTest::newRow("header and scores only") << lf.split('\n').mid(0, 31).join('\n') << 0;
    }
    void append() {
        QFETCH(QByteArray, old_text);
        QFETCH(int, whole_levels);
        const Grid g = filled_grid(11);
        const QByteArray text = text_with_level_appended(old_text, level_block(g));
        QVERIFY(!text.contains('\r'));
        QVERIFY(text.endsWith('\n'));
        const QList<QByteArray> lines = split_text(text, "\n");
        QCOMPARE(lines.size(), 31 + MAZE_ROWS * (whole_levels + 1));
        for (const QByteArray& row : lines.mid(31)) {
            QCOMPARE(row.size(), 2 * 27);
        }
        QCOMPARE(lines.mid(0, 31), split_text(old_text, "\r\n").mid(0, 31));
        int count = 0;
        QCOMPARE(level_of(text, whole_levels + 1, &count), codes_of(g));
        QCOMPARE(count, whole_levels + 1);
        for (int k = 1; k <= whole_levels; ++k) {
            QCOMPARE(level_of(text, k), codes_of(filled_grid(int16_t(2 + 2 * k), 1, 1, 3)));
        }
    }

    void replace_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("first") << 1;
        QTest::newRow("middle") << 2;
        QTest::newRow("last") << 3;
    }
    void replace() {
        QFETCH(int, n);
        const QByteArray old_text = three_level_file();
        const Grid g = filled_grid(10, 5, 5, 3);
        const QByteArray text = text_with_level_replaced(old_text, n, level_block(g));
        QVERIFY(!text.contains('\r'));
        QVERIFY(text.endsWith('\n'));
        const QList<QByteArray> before = split_text(old_text, "\r\n");
        const QList<QByteArray> after = split_text(text, "\r\n");
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(0, 31), before.mid(0, 31));  // header and scores
        int count = 0;
        for (int k = 1; k <= 3; ++k) {
            const Grid expected = k == n ? g : filled_grid(int16_t(2 + 2 * k), 1, 1, 3);
            QCOMPARE(level_of(text, k, &count), codes_of(expected));
        }
        QCOMPARE(count, 3);
    }

    void level_deletion_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("remaining");
        QTest::newRow("first") << 1 << QList<int>{6, 8};
        QTest::newRow("middle") << 2 << QList<int>{4, 8};
        QTest::newRow("last") << 3 << QList<int>{4, 6};
    }
    void level_deletion() {
        QFETCH(int, n);
        QFETCH(QList<int>, remaining);
        const QByteArray text = text_with_level_deleted(three_level_file(), n);
        QVERIFY(!text.contains('\r'));
        QVERIFY(text.startsWith(FILE_HEADER + "\nDUPONT;1200\n-\n"));
        QCOMPARE(split_text(text, "\r\n").size(), 31 + 2 * 17);
        int count = 0;
        for (int k = 1; k <= 2; ++k) {
            QCOMPARE(level_of(text, k, &count),
                     codes_of(filled_grid(int16_t(remaining[k - 1]), 1, 1, 3)));
        }
        QCOMPARE(count, 2);
    }

    void blank_lines_ignored() {
        QByteArray text = three_level_file();
        text.replace("\r\n", "\n\n\r\n");
        const QByteArray replaced = text_with_level_replaced(text, 2, level_block(filled_grid(5)));
        QVERIFY(!replaced.contains("\n\n"));
        QCOMPARE(level_of(replaced, 2), codes_of(filled_grid(5)));
        QCOMPARE(level_of(replaced, 3), codes_of(filled_grid(8, 1, 1, 3)));
    }
};

QTEST_APPLESS_MAIN(TestLevelFile)
#include "test_level_file.moc"
