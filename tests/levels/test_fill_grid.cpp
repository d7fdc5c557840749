/*
 * Checks level_text::fill_grid, which writes the codes of one chosen level into a Grid, sets a
 * pellet count and reports how many levels the text holds. Each test starts from a grid filled
 * with a value its text never writes, so untouched cells stand out. An accepted read overwrites
 * only the cells the text supplies, and a refused read must leave the grid and both counters as
 * they were.
 */
#include <QTest>

#include "levels/builtin_levels.h"
#include "model/level_text.h"
#include "model/maze.h"

// Lets level_text::Result serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(level_text::Result)

namespace {

// Level 1 of the built-in set, row by row.
const char* const LEVEL_1[MAZE_ROWS] = {
    "040404040404040404040404040004040404040404040404040404",
    "040000000000000000000000000000000000000000000000000004",
    "040004040004000404040404040404040404040400040004040004",
    "040000000104000000000000000000000000000000040100000004",
    "040004040404000404040004040404040004040400040404040004",
    "040000000000000404040000000000000004040400000000000004",
    "040004000404000000000004040204040000000000040400040004",
    "040004000404000400040004030303040004000400040400040004",
    "000004000000000400040002030303020004000400000000040000",
    "040004000404000400040004030303040004000400040400040004",
    "040004000404000000000004040204040000000000040400040004",
    "040000000000000404040000000000000004040400000000000004",
    "040004040404000404040004040404040004040400040404040004",
    "040000000104000000000000000000000000000000040100000004",
    "040004040004000404040404040404040404040400040004040004",
    "040000000000000000000000000000000000000000000000000004",
    "040404040404040404040404040004040404040404040404040404",
};

// Each cell is two decimal digits at characters 2c and 2c + 1 of its line, so "04" gives 4 and
// "11" gives 11.
Grid grid_of(const char* const lines[MAZE_ROWS]) {
    Grid g{};
    for (int r = 0; r < MAZE_ROWS; ++r) {
        for (int c = 0; c < MAZE_COLUMNS; ++c) {
            g[r][c] =
                static_cast<int16_t>((lines[r][2 * c] - '0') * 10 + lines[r][2 * c + 1] - '0');
        }
    }
    return g;
}

Grid filled_grid(int16_t code) {
    Grid g;
    for (auto& row : g) {
        row.fill(code);
    }
    return g;
}

// One level of code 2 everywhere except pellets on row 1 (27 of them) and a
// power pellet at row 2, column 5, after `header_lines` extra header lines.
QByteArray simple_text(int header_lines, int levels) {
    QByteArray text = "header";
    for (int i = 0; i < header_lines; ++i) {
        text += "\nextra";
    }
    for (int n = 0; n < levels; ++n) {
        for (int r = 0; r < MAZE_ROWS; ++r) {
            QByteArray row = QByteArray("02").repeated(MAZE_COLUMNS);
            if (r == 1) {
                row = QByteArray("00").repeated(MAZE_COLUMNS);
            }
            if (r == 2) {
                // Characters 10 and 11 are the digits of column 5.
                row.replace(10, 2, "01");
            }
            text += "\n" + row;
        }
    }
    return text;
}

}  // namespace

class TestFillGrid : public QObject {
    Q_OBJECT

private slots:
    void built_in_level_1() {
        Grid grid = filled_grid(9);
        int pellets = -1;
        uint16_t level_count = 0;
        QCOMPARE(level_text::fill_grid(built_in_levels(), 0, 1, grid, pellets, level_count),
                 level_text::Result::Ok);
        QCOMPARE(pellets, 224);
        // The level count covers the whole text, not only the levels up to the one read.
        QCOMPARE(level_count, uint16_t(60));
        QCOMPARE(grid, grid_of(LEVEL_1));
    }

    void level_file() {
        Grid grid = filled_grid(9);
        int pellets = -1;
        uint16_t level_count = 0;
        QCOMPARE(level_text::fill_grid(simple_text(30, 2), 30, 2, grid, pellets, level_count),
                 level_text::Result::Ok);
        // The 27 code-0 cells on row 1 plus the code-1 cell at row 2, column 5 give MAZE_COLUMNS +
        // 1 = 28, so both codes are counted.
        QCOMPARE(pellets, MAZE_COLUMNS + 1);
        QCOMPARE(level_count, uint16_t(2));
        QCOMPARE(grid[1][13], int16_t(0));
        QCOMPARE(grid[2][5], int16_t(1));
        // Last cell of level 2, showing that all 17 rows were read.
        QCOMPARE(grid[16][26], int16_t(2));
    }

    void level_beyond_the_text_keeps_the_grid() {
        Grid grid = filled_grid(9);
        grid[3][4] = 0;
        const Grid before = grid;
        int pellets = 77;
        uint16_t level_count = 0;
        // Asking for level 3 of a two-level text still returns Ok.
        QCOMPARE(level_text::fill_grid(simple_text(0, 2), 0, 3, grid, pellets, level_count),
                 level_text::Result::Ok);
        QCOMPARE(grid, before);
        // The count is reset to 0 although no cell was written.
        QCOMPARE(pellets, 0);
        QCOMPARE(level_count, uint16_t(2));
    }

    void cells_without_codes_keep_their_value() {
        QByteArray text = simple_text(0, 1);
        // Dropping the last 14 lines leaves the header and rows 0–2 of the only level.
        for (int i = 0; i < 14; ++i) {
            text.truncate(text.lastIndexOf('\n'));
        }
        Grid grid = filled_grid(9);
        grid[5][5] = 0;
        int pellets = -1;
        uint16_t level_count = 0;
        QCOMPARE(level_text::fill_grid(text, 0, 1, grid, pellets, level_count),
                 level_text::Result::Ok);
        QCOMPARE(grid[0][0], int16_t(2));
        QCOMPARE(grid[2][5], int16_t(1));
        // Row 3 has no line in the text, so it keeps the filled 9.
        QCOMPARE(grid[3][0], int16_t(9));
        QCOMPARE(grid[5][5], int16_t(0));
        // The preset 0 at row 5, column 5 is not counted: the 28 come only from the rows the text
        // supplied.
        QCOMPARE(pellets, MAZE_COLUMNS + 1);
        QCOMPARE(level_count, uint16_t(1));
    }

    void refused_level_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<level_text::Result>("result");
        const QByteArray good = simple_text(0, 2);
        auto damaged = [&good](int position, const QByteArray& piece) {
            QList<QByteArray> lines = good.split('\n');
            lines[17 + 8].replace(position, 2, piece);  // level 2, row 7
            return lines.join('\n');
        };
        QList<QByteArray> short_lines = good.split('\n');
        // Two characters short: 52 instead of 54.
        short_lines[17 + 8].chop(2);
        QTest::newRow("empty text") << QByteArray() << level_text::Result::EmptyText;
        QTest::newRow("short line") << short_lines.join('\n') << level_text::Result::InvalidLevel;
        // Character 20 starts column 10, and character 52 starts the last column, 26.
        QTest::newRow("not a digit") << damaged(20, "0x") << level_text::Result::InvalidLevel;
        // Two valid digits still refuse the level when they form a code above 11.
        QTest::newRow("code 12") << damaged(20, "12") << level_text::Result::InvalidLevel;
        QTest::newRow("code 99") << damaged(52, "99") << level_text::Result::InvalidLevel;
    }

    // A refused level leaves the grid and both counters exactly as they were.
    void refused_level() {
        QFETCH(QByteArray, text);
        QFETCH(level_text::Result, result);
        Grid grid = filled_grid(7);
        grid[0][0] = 0;
        const Grid before = grid;
        // Both counters start at non-zero values, so a reset to 0 or a new level count would show.
        int pellets = 55;
        uint16_t level_count = 9;
        QCOMPARE(level_text::fill_grid(text, 0, 2, grid, pellets, level_count), result);
        QCOMPARE(grid, before);
        QCOMPARE(pellets, 55);
        QCOMPARE(level_count, uint16_t(9));
    }
};

QTEST_MAIN(TestFillGrid)
#include "test_fill_grid.moc"
