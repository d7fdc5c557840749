/*
 * Tests Game's conversions between pixels and cells, its drawing on an optional surface, and
 * read_level, which appends the codes of one level to a list and updates level_count. The
 * generated level texts give every cell a code known from its level, row and column, so whole
 * levels can be compared with expected_codes. Pixel conversions subtract the origin and divide by
 * the cell size, truncating toward zero and wrapping to 16 bits. A failed read_level leaves the
 * list and level_count as they were, while asking for a missing or partial level still succeeds.
 */
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "levels/game.h"
#include "model/maze.h"

namespace {

// A level text: header line, `header_lines` extra header lines, then `levels`
// levels whose cell (r, c) of level n holds (n + r + c) mod 12.
QByteArray levels_text(int header_lines, int levels, const QByteArray& line_end = "\n") {
    // Codes cycle through 0 to 11, all of them valid; rightJustified writes two digits, so 7
    // becomes "07".
    QByteArray text = "header";
    for (int i = 0; i < header_lines; ++i) {
        text += line_end + "extra header " + QByteArray::number(i);
    }
    for (int n = 1; n <= levels; ++n) {
        for (int r = 0; r < MAZE_ROWS; ++r) {
            QByteArray line;
            for (int c = 0; c < MAZE_COLUMNS; ++c) {
                line += QByteArray::number((n + r + c) % 12).rightJustified(2, '0');
            }
            text += line_end + line;
        }
    }
    return text;
}

// The first `lines` rows of a level, in the row-by-row order read_level appends them.
QList<int16_t> expected_codes(int level, int lines = MAZE_ROWS) {
    QList<int16_t> codes;
    for (int r = 0; r < lines; ++r) {
        for (int c = 0; c < MAZE_COLUMNS; ++c) {
            codes.append(static_cast<int16_t>((level + r + c) % 12));
        }
    }
    return codes;
}

// Standard cell size at origin 0,0; with no surface the board can still read levels but draws
// nothing.
Game main_board(QPaintDevice* surface = nullptr) {
    return Game(surface, CELL_SIZE, 0, 0, MAZE_ROWS, MAZE_COLUMNS);
}

}  // namespace

class TestGame : public QObject {
    Q_OBJECT

private slots:
    void pixel_to_cell_data() {
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("expected");
        // Division truncates toward zero, so pixels -1 to -25 all map to cell 0 and only -26
        // reaches -1.
        QTest::newRow("-1 truncates to 0") << 0 << -1 << 0;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("25, last pixel of cell 0") << 0 << 25 << 0;
        QTest::newRow("26, first pixel of cell 1") << 0 << 26 << 1;
        // 701 / 26 = 26.96 gives column 26, the last of 27; 702 is the first pixel past the maze.
        QTest::newRow("701, last pixel of the maze") << 0 << 701 << 26;
        QTest::newRow("702, just outside") << 0 << 702 << 27;
        QTest::newRow("-25") << 0 << -25 << 0;
        QTest::newRow("-26") << 0 << -26 << -1;
        QTest::newRow("-51") << 0 << -51 << -1;
        QTest::newRow("-52") << 0 << -52 << -2;
        // With origin 30, pixel 29 is offset -1 (cell 0), 56 is offset 26 (cell 1) and 4 is offset
        // -26 (cell -1).
        QTest::newRow("origin 30: 29") << 30 << 29 << 0;
        QTest::newRow("origin 30: 56") << 30 << 56 << 1;
        QTest::newRow("origin 30: 4") << 30 << 4 << -1;
    }

    void pixel_to_cell() {
        QFETCH(int, origin);
        QFETCH(int, pixel);
        QFETCH(int, expected);
        // The same origin on both axes lets one expected value check columns and rows.
        const Game board(nullptr, CELL_SIZE, static_cast<uint16_t>(origin),
                         static_cast<uint16_t>(origin), MAZE_ROWS, MAZE_COLUMNS);
        QCOMPARE(board.x_to_column(pixel), expected);
        QCOMPARE(board.y_to_row(pixel), expected);
    }

    void results_in_16_bits() {
        const Game board(nullptr, 1, 0, 0, MAZE_ROWS, MAZE_COLUMNS);
        // With cell size 1, 40000 does not fit in int16_t and wraps to 40000 - 65536 = -25536.
        QCOMPARE(board.x_to_column(40000), int16_t(-25536));
        QCOMPARE(board.column_to_x(40000), int16_t(-25536));
        const Game full_size_board(nullptr, CELL_SIZE, 0, 0, MAZE_ROWS, MAZE_COLUMNS);
        // 1261 × 26 = 32786, just past 32767, so it wraps too.
        QCOMPARE(full_size_board.column_to_x(1261), int16_t(32786 - 65536));
        QCOMPARE(full_size_board.row_to_y(1261), int16_t(32786 - 65536));
    }

    void cell_to_pixel_data() {
        QTest::addColumn<int>("origin_x");
        QTest::addColumn<int>("origin_y");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("cell 0") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("column 26") << 0 << 0 << 26 << 676 << 676;
        QTest::newRow("row 16") << 0 << 0 << 16 << 416 << 416;
        QTest::newRow("-1") << 0 << 0 << -1 << -26 << -26;
        // 30 + 2 × 26 = 82 and 40 + 2 × 26 = 92.
        QTest::newRow("editor origin") << 30 << 40 << 2 << 82 << 92;
    }

    void cell_to_pixel() {
        QFETCH(int, origin_x);
        QFETCH(int, origin_y);
        QFETCH(int, index);
        QFETCH(int, x);
        QFETCH(int, y);
        const Game board(nullptr, CELL_SIZE, static_cast<uint16_t>(origin_x),
                         static_cast<uint16_t>(origin_y), MAZE_ROWS, MAZE_COLUMNS);
        QCOMPARE(board.column_to_x(index), x);
        QCOMPARE(board.row_to_y(index), y);
        // Round trip: the first pixel of each cell maps back to that cell, -1 included, since -26
        // / 26 is exactly -1.
        QCOMPARE(board.x_to_column(x), index);
        QCOMPARE(board.y_to_row(y), index);
    }

    void draw_on_the_surface() {
        QImage surface(40, 40, QImage::Format_RGB32);
        surface.fill(Qt::black);
        QImage tile(3, 2, QImage::Format_RGB32);
        tile.fill(Qt::red);
        QPixmap blue_tile(2, 2);
        blue_tile.fill(Qt::blue);

        Game board = main_board(&surface);
        // Both a QImage and a QPixmap are drawn at their top-left corner and their own size.
        board.draw(5, 7, tile);
        board.draw(20, 30, blue_tile);
        QCOMPARE(surface.pixel(5, 7), QColor(Qt::red).rgb());
        QCOMPARE(surface.pixel(7, 8), QColor(Qt::red).rgb());
        // The 3 × 2 tile covers x 5–7 and y 7–8, so (8,7) and (5,9) lie just outside it.
        QCOMPARE(surface.pixel(8, 7), QColor(Qt::black).rgb());
        QCOMPARE(surface.pixel(5, 9), QColor(Qt::black).rgb());
        QCOMPARE(surface.pixel(21, 31), QColor(Qt::blue).rgb());

        // without a surface nothing is drawn anywhere
        board.set_surface(nullptr);
        board.draw(0, 0, tile);
        board.draw(0, 0, blue_tile);
        QCOMPARE(surface.pixel(0, 0), QColor(Qt::black).rgb());
    }

    void line_ends_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray lf = levels_text(0, 3);
        QTest::newRow("LF") << lf;
        QTest::newRow("CR LF") << levels_text(0, 3, "\r\n");
        QTest::newRow("CR") << levels_text(0, 3, "\r");
        QByteArray with_blank_lines = lf;
        // Each newline becomes a newline, an empty line and a CR LF pair, so blank lines with
        // mixed endings sit between all lines.
        with_blank_lines.replace("\n", "\n\n\r\n");
        QTest::newRow("blank lines between all lines") << with_blank_lines;
        QTest::newRow("blank lines before and after") << "\r\n\n" + lf + "\n\r\n\n";
    }

    void line_ends() {
        QFETCH(QByteArray, text);
        Game board = main_board();
        QList<int16_t> codes;
        // Every variant must give the same level 2 and three levels, so CR, LF, CR LF and blank
        // lines are all handled alike.
        QVERIFY(board.read_level(codes, text, 0, 2));
        QCOMPARE(codes, expected_codes(2));
        QCOMPARE(board.level_count(), uint16_t(3));
    }

    void number_of_levels_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("header_lines");
        QTest::addColumn<int>("expected");
        QTest::newRow("60 levels") << levels_text(0, 60) << 0 << 60;
        QTest::newRow("level file: 31 header lines, 34 level lines")
            << levels_text(30, 2) << 30 << 2;
        // A text with no complete level still reports one level, as do the empty text and a header
        // longer than the text.
        QTest::newRow("header only") << QByteArray("header") << 0 << 1;
        QTest::newRow("level file header only") << levels_text(30, 0) << 30 << 1;
        // Only 5 lines exist, although 30 extra header lines are requested.
        QTest::newRow("fewer lines than the header") << levels_text(4, 0) << 30 << 1;
        QTest::newRow("empty text") << QByteArray() << 0 << 1;
        QByteArray incomplete = levels_text(0, 2);
        // Cutting the last line leaves level 2 with 16 rows, and it is not counted.
        incomplete.truncate(incomplete.lastIndexOf('\n'));
        QTest::newRow("second level one line short") << incomplete << 0 << 1;
    }

    void number_of_levels() {
        QFETCH(QByteArray, text);
        QFETCH(int, header_lines);
        QFETCH(int, expected);
        Game board = main_board();
        QList<int16_t> codes;
        // Reading level 1 succeeds even when the text holds no complete level.
        QVERIFY(board.read_level(codes, text, header_lines, 1));
        QCOMPARE(board.level_count(), uint16_t(expected));
    }

    void level_with_file_header() {
        Game board = main_board();
        QList<int16_t> codes;
        QVERIFY(board.read_level(codes, levels_text(30, 2), 30, 2));
        QCOMPARE(codes, expected_codes(2));
    }

    void appends_to_the_list() {
        Game board = main_board();
        QList<int16_t> codes{42};
        QVERIFY(board.read_level(codes, levels_text(0, 1), 0, 1));
        // The 42 stays first: read_level appends and does not replace.
        QCOMPARE(codes, QList<int16_t>{42} + expected_codes(1));
    }

    void level_beyond_the_text() {
        Game board = main_board();
        QList<int16_t> codes{42};
        // A level past the end is not an error: nothing is appended, and level_count still reports
        // the two full levels.
        QVERIFY(board.read_level(codes, levels_text(0, 2), 0, 3));
        QCOMPARE(codes, QList<int16_t>{42});
        QCOMPARE(board.level_count(), uint16_t(2));
    }

    // Level 0 would start one level before line 1: of its rows only those
    // that exist in the text, here line 0 alone, give codes.
    void level_before_the_first() {
        QByteArray text = levels_text(0, 1);
        text.remove(0, text.indexOf('\n') + 1);  // line 0 is now row 0 of level 1
        Game board = main_board();
        QList<int16_t> codes;
        QVERIFY(board.read_level(codes, text, 0, 0));
        QCOMPARE(codes, expected_codes(1, 1));
        QCOMPARE(board.level_count(), uint16_t(1));
    }

    void incomplete_level_at_the_end_of_the_text() {
        QByteArray text = levels_text(0, 2);
        for (int i = 0; i < 12; ++i) {
            text.truncate(text.lastIndexOf('\n'));
        }
        Game board = main_board();
        QList<int16_t> codes;
        QVERIFY(board.read_level(codes, text, 0, 2));
        // The five rows present are returned, and the call still succeeds.
        QCOMPARE(codes, expected_codes(2, 5));
    }

    void refused_line_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("replacement");
        // Position -1 chops one character instead, leaving 53.
        QTest::newRow("line of 53 characters") << -1 << QByteArray();
        QTest::newRow("letter") << 10 << QByteArray("0a");
        // Only the digits 0–9 are accepted, so a space or sign is never read as part of a number.
        QTest::newRow("space") << 10 << QByteArray(" 4");
        QTest::newRow("plus sign") << 10 << QByteArray("+4");
        QTest::newRow("minus sign") << 10 << QByteArray("-4");
        QTest::newRow("code 12") << 10 << QByteArray("12");
        QTest::newRow("code 99") << 10 << QByteArray("99");
        QTest::newRow("code 12 in the last cell") << 52 << QByteArray("12");
        QTest::newRow("letter in the last cell") << 52 << QByteArray("4x");
    }

    // A bad line in the level read refuses the level and changes nothing;
    // the same line in another level does not matter.
    void refused_line() {
        QFETCH(int, position);
        QFETCH(QByteArray, replacement);
        QList<QByteArray> lines = levels_text(0, 3).split('\n');
        QByteArray& line = lines[17 + 9];  // level 2, row 8
        if (position < 0) {
            line.chop(1);
        } else {
            line.replace(position, 2, replacement);
        }
        const QByteArray text = lines.join('\n');

        Game board = main_board();
        QList<int16_t> codes{42};
        // A successful read of a five-level text first sets level_count to 5, so the test can see
        // that the failed read below keeps it.
        QVERIFY(board.read_level(codes, levels_text(0, 5), 0, 1));
        // Reset, because the read above appended level 1's codes after the 42.
        codes = {42};
        QVERIFY(!board.read_level(codes, text, 0, 2));
        QCOMPARE(codes, QList<int16_t>{42});
        QCOMPARE(board.level_count(), uint16_t(5));

        // Level 3 of the same damaged text reads fine and sets the count to 3, so only the lines
        // of the requested level are checked.
        QVERIFY(board.read_level(codes, text, 0, 3));
        QCOMPARE(codes, QList<int16_t>{42} + expected_codes(3));
        QCOMPARE(board.level_count(), uint16_t(3));
    }
};

QTEST_MAIN(TestGame)
#include "test_game.moc"
