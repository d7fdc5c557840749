// Every property the built-in level set must keep, checked on the text that
// is built into the executable.
#include <QMap>
#include <QSet>
#include <QTest>
#include <array>

#include "levels/builtin_levels.h"
#include "levels/game.h"
#include "levels/playability.h"
#include "model/maze.h"

namespace {

constexpr int LEVEL_COUNT = 60;
using Cell = std::pair<int, int>;

// Codes 0, 1 and 2 are the cells a corridor may hold; code 3, used for ghost-house cells, does not
// count, so a house cell neither opens a tunnel nor fills a 2 × 2 square.
bool walkable(int16_t code) {
    return code >= 0 && code <= 2;
}
// The four wall codes; any other code on the border makes that cell an opening in openings().
bool is_wall(int16_t code) {
    return code == 4 || code == 6 || code == 8 || code == 11;
}
bool on_border(int r, int c) {
    return r == 0 || c == 0 || r == MAZE_ROWS - 1 || c == MAZE_COLUMNS - 1;
}

// Reads one level through Game::read_level with no extra header lines and lays the codes out row
// by row: code i lands at row i / MAZE_COLUMNS, column i % MAZE_COLUMNS, so with 27 columns code
// 28 goes to row 1, column 1.
Grid load_level(int level) {
    Game board(nullptr, CELL_SIZE, 0, 0, MAZE_ROWS, MAZE_COLUMNS);
    QList<int16_t> codes;
    // A level that cannot be read, or that gives anything other than MAZE_ROWS × MAZE_COLUMNS
    // codes, stops the whole run through qFatal, because every check below indexes the full grid.
    if (!board.read_level(codes, built_in_levels(), 0, level) ||
        codes.size() != MAZE_ROWS * MAZE_COLUMNS) {
        qFatal("level %d cannot be read", level);
    }
    Grid g;
    for (int i = 0; i < codes.size(); ++i) {
        g[i / MAZE_COLUMNS][i % MAZE_COLUMNS] = codes[i];
    }
    return g;
}

// Border cells that are not walls, in row-major order; an empty list means the level has no
// tunnel.
QList<Cell> openings(const Grid& g) {
    QList<Cell> out;
    for (int r = 0; r < MAZE_ROWS; ++r) {
        for (int c = 0; c < MAZE_COLUMNS; ++c) {
            if (on_border(r, c) && !is_wall(g[r][c])) {
                out.append({r, c});
            }
        }
    }
    return out;
}

std::array<Cell, 4> neighbours(Cell x) {
    return {Cell{x.first - 1, x.second}, Cell{x.first + 1, x.second}, Cell{x.first, x.second - 1},
            Cell{x.first, x.second + 1}};
}

// Groups code-3 cells into 4-connected regions by breadth-first search: each group is scanned
// while it grows, and seen keeps a cell from joining two groups. A house split in two becomes two
// groups, and each must find its own exit in level().
QList<QList<Cell>> ghost_houses(const Grid& g) {
    QList<QList<Cell>> groups;
    QSet<Cell> seen;
    for (int r = 0; r < MAZE_ROWS; ++r) {
        for (int c = 0; c < MAZE_COLUMNS; ++c) {
            if (g[r][c] != 3 || seen.contains({r, c})) {
                continue;
            }
            QList<Cell> group{{r, c}};
            seen.insert({r, c});
            // An index loop, not a range-for, because append grows the list during the scan.
            for (int i = 0; i < group.size(); ++i) {
                for (const Cell& y : neighbours(group[i])) {
                    if (y.first >= 0 && y.first < MAZE_ROWS && y.second >= 0 &&
                        y.second < MAZE_COLUMNS && g[y.first][y.second] == 3 && !seen.contains(y)) {
                        seen.insert(y);
                        group.append(y);
                    }
                }
            }
            groups.append(group);
        }
    }
    return groups;
}

// Codes absent from the grid get no key, so value() returns 0 for them.
QMap<int, int> count_codes(const Grid& g) {
    QMap<int, int> n;
    for (const auto& row : g) {
        for (const int16_t code : row) {
            ++n[code];
        }
    }
    return n;
}

}  // namespace

class TestBuiltInLevels : public QObject {
    Q_OBJECT

private slots:
    void text_shape() {
        const QByteArray& text = built_in_levels();
        // 57 header characters, 1020 level lines of 54 digits and the 1020 newlines between lines
        // give 57 + 55080 + 1020 = 56157.
        QCOMPARE(text.size(), 56157);
        QVERIFY(!text.contains('\r'));
        QVERIFY(!text.endsWith('\n'));
        const QList<QByteArray> lines = text.split('\n');
        // One header line plus 60 levels × 17 rows.
        QCOMPARE(lines.size(), 1021);
        QCOMPARE(lines[0].size(), 57);
        for (int i = 1; i < lines.size(); ++i) {
            // 27 cells of two digits each.
            QCOMPARE(lines[i].size(), 54);
            for (const char ch : lines[i]) {
                QVERIFY2(ch >= '0' && ch <= '9', qPrintable(QString("line %1").arg(i)));
            }
        }
        Game board(nullptr, CELL_SIZE, 0, 0, MAZE_ROWS, MAZE_COLUMNS);
        QList<int16_t> codes;
        // Reading the last level must succeed, and afterwards the board reports exactly 60 levels.
        QVERIFY(board.read_level(codes, text, 0, LEVEL_COUNT));
        QCOMPARE(board.level_count(), uint16_t(LEVEL_COUNT));
    }

    void totals_by_code() {
        QMap<int, int> total;
        for (int n = 1; n <= LEVEL_COUNT; ++n) {
            const QMap<int, int> counts = count_codes(load_level(n));
            for (auto it = counts.begin(); it != counts.end(); ++it) {
                total[it.key()] += it.value();
            }
        }
        // These totals add up to 27540 = 60 × 17 × 27, so every cell of every level holds one of
        // these eight codes.
        const QMap<int, int> expected{{0, 12975}, {1, 214}, {2, 551}, {3, 698},
                                      {4, 12434}, {6, 402}, {8, 150}, {11, 116}};
        QCOMPARE(total, expected);
    }

    void three_levels_without_tunnel() {
        int without_tunnel = 0;
        for (int n = 1; n <= LEVEL_COUNT; ++n) {
            without_tunnel += openings(load_level(n)).isEmpty() ? 1 : 0;
        }
        QCOMPARE(without_tunnel, 3);
    }

    // One data row per level, so a failure names the level it came from.
    void level_data() {
        QTest::addColumn<int>("level");
        for (int n = 1; n <= LEVEL_COUNT; ++n) {
            QTest::addRow("level %d", n) << n;
        }
    }

    void level() {
        QFETCH(int, level);
        const Grid g = load_level(level);
        const QMap<int, int> counts = count_codes(g);

        // Only codes present in this level are keys; anything from 5 up that is not a wall code
        // fails, such as 5, 7, 9, 10 or 12.
        for (const int code : counts.keys()) {
            QVERIFY2(code <= 4 || is_wall(static_cast<int16_t>(code)),
                     qPrintable(QString("code %1").arg(code)));
        }
        QVERIFY2(counts.value(0) >= 193 && counts.value(0) <= 234,
                 qPrintable(QString("%1 pellets").arg(counts.value(0))));
        QVERIFY(counts.value(1) >= 1 && counts.value(1) <= 4);
        QVERIFY(counts.value(3) >= 4 && counts.value(3) <= 36);

        // border: walls, except openings facing an opening on the other side
        const QList<Cell> holes = openings(g);
        QVERIFY(holes.size() <= 12);
        for (const Cell& t : holes) {
            const auto [r, c] = t;
            // A corner has no single facing cell, so any corner opening is refused.
            const bool corner = (r == 0 || r == MAZE_ROWS - 1) && (c == 0 || c == MAZE_COLUMNS - 1);
            QVERIFY2(!corner && walkable(g[r][c]),
                     qPrintable(QString("opening %1,%2").arg(r).arg(c)));
            // A hole on the top or bottom row pairs with the same column on the opposite row, any
            // other with the same row on the opposite column; row 8, column 0 of level 1 faces row
            // 8, column 26.
            const Cell facing = (r == 0 || r == MAZE_ROWS - 1) ? Cell{MAZE_ROWS - 1 - r, c}
                                                               : Cell{r, MAZE_COLUMNS - 1 - c};
            QVERIFY2(walkable(g[facing.first][facing.second]),
                     qPrintable(QString("opening %1,%2 faces a wall").arg(r).arg(c)));
        }

        // start on row 1 near column 1, away from the ghost house
        const std::optional<QPoint> start = playability::start_cell(g);
        QVERIFY(start.has_value());
        // start_cell gives x as the column and y as the row, so the pair is swapped into (row,
        // column).
        const Cell d{start->y(), start->x()};
        QCOMPARE(d.first, 1);
        QVERIFY(d.second >= 1 && d.second <= 3);
        // With the start on row 1 and columns 1 to 3, this 3 × 3 window stays inside the grid:
        // rows 0–2, columns 0–4.
        for (int r = d.first - 1; r <= d.first + 1; ++r) {
            for (int c = d.second - 1; c <= d.second + 1; ++c) {
                QVERIFY(g[r][c] != 3);
            }
        }

        // every corridor cell, pellets included, is reachable from the start
        const playability::CellSet reached =
            playability::reachable(g, *start, playability::glouto_may_enter);
        // reached is indexed [row][column], like the grid.
        const auto is_reached = [&](Cell x) { return reached[x.first][x.second]; };
        for (int r = 0; r < MAZE_ROWS; ++r) {
            for (int c = 0; c < MAZE_COLUMNS; ++c) {
                QVERIFY2(!walkable(g[r][c]) || is_reached({r, c}),
                         qPrintable(QString("cell %1,%2 unreachable").arg(r).arg(c)));
            }
        }

        // each ghost house opens onto a reachable corridor cell (0 or 2)
        for (const QList<Cell>& house : ghost_houses(g)) {
            bool has_exit = false;
            for (const Cell& x : house) {
                for (const Cell& y : neighbours(x)) {
                    const int16_t code = g[y.first][y.second];
                    // Only codes 0 and 2 count as an exit; a power pellet (code 1) beside the
                    // house does not.
                    has_exit = has_exit || ((code == 0 || code == 2) && is_reached(y));
                }
            }
            QVERIFY2(
                has_exit,
                qPrintable(
                    QString("closed house at %1,%2").arg(house[0].first).arg(house[0].second)));
        }

        // the editor's rules accept it
        const playability::Report report = playability::check(g);
        // report.fault is cast to int so the message shows its numeric value.
        QVERIFY2(report.playable(), qPrintable(QString("fault %1").arg(int(report.fault))));

        // corridors one cell wide: no 2 x 2 square of walkable cells
        for (int r = 0; r + 1 < MAZE_ROWS; ++r) {
            for (int c = 0; c + 1 < MAZE_COLUMNS; ++c) {
                QVERIFY2(!(walkable(g[r][c]) && walkable(g[r][c + 1]) && walkable(g[r + 1][c]) &&
                           walkable(g[r + 1][c + 1])),
                         qPrintable(QString("open square at %1,%2").arg(r).arg(c)));
            }
        }
    }
};

QTEST_MAIN(TestBuiltInLevels)
#include "test_builtin_levels.moc"
