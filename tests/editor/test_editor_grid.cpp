// The level being edited: mirror painting, unsaved changes against the saved
// copy, the rules a level must follow to be saved, and the state kept in
// data/conf.inf.
#include <QtTest>

#include "editor/editor_grid.h"
#include "editor/editor_state.h"

namespace {

// Fills the rectangle of rows r0..r1 and columns c0..c1 with `code`.
void fill_rect(Grid& g, int r0, int r1, int c0, int c1, int16_t code) {
    // Both bounds are inclusive, so fill_rect(g, 1, 1, 1, 13, 0) sets 13 cells of row 1.
    for (int l = r0; l <= r1; ++l) {
        for (int c = c0; c <= c1; ++c) {
            g[l][c] = code;
        }
    }
}

// A playable level: walls, one ghost-house cell at (8, 13), a corridor of
// pellets on row 1 from column 1 to 13 and down column 13 to the house.
Grid playable_grid() {
    Grid g{};
    // Code 4 fills rows 0 to 16 and columns 0 to 26, the whole grid, as the out-of-range paints at
    // row 17 and column 27 show. Code 0 then opens the pellet corridor, and code 3 marks the house
    // cell.
    fill_rect(g, 0, 16, 0, 26, 4);
    fill_rect(g, 1, 1, 1, 13, 0);
    fill_rect(g, 2, 7, 13, 13, 0);
    g[8][13] = 3;
    return g;
}

}  // namespace

class TestEditorGrid : public QObject {
    Q_OBJECT

private slots:
    // Expected points are (column, row). The mirror of column c is 26 − c and of row r is 16 − r,
    // so (3, 2) adds (23, 2), then (3, 14) and (23, 14). A cell on row 8 or column 13 is its own
    // mirror and appears once.
    void mirrors_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QList<QPoint>>("expected");  // (column, row)
        QTest::newRow("none") << 2 << 3 << false << false << QList<QPoint>{{3, 2}};
        QTest::newRow("vertical") << 2 << 3 << true << false << QList<QPoint>{{3, 2}, {23, 2}};
        QTest::newRow("horizontal") << 2 << 3 << false << true << QList<QPoint>{{3, 2}, {3, 14}};
        QTest::newRow("both") << 2 << 3 << true << true
                              << QList<QPoint>{{3, 2}, {23, 2}, {3, 14}, {23, 14}};
        QTest::newRow("centre, both") << 8 << 13 << true << true << QList<QPoint>{{13, 8}};
        QTest::newRow("centre column, both")
            << 0 << 13 << true << true << QList<QPoint>{{13, 0}, {13, 16}};
        QTest::newRow("corner, both")
            << 16 << 26 << true << true << QList<QPoint>{{26, 16}, {0, 16}, {26, 0}, {0, 0}};
    }
    void mirrors() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        QFETCH(QList<QPoint>, expected);
        EditorGrid g;
        // Filling the grid with 2 first lets the check tell painted cells (7) from untouched ones.
        for (auto& l : g.cells) {
            l.fill(2);
        }
        QCOMPARE(g.paint(row, column, 7, vertical, horizontal), expected);
        // Every cell is checked, so no cell outside the list may change. The count must equal the
        // list's size, so the list holds no duplicates.
        int painted_count = 0;
        for (int l = 0; l < MAZE_ROWS; ++l) {
            for (int c = 0; c < MAZE_COLUMNS; ++c) {
                const bool is_expected = expected.contains(QPoint(c, l));
                QCOMPARE(g.cells[l][c], int16_t(is_expected ? 7 : 2));
                painted_count += is_expected;
            }
        }
        QCOMPARE(painted_count, expected.size());
    }

    // Row −1, row 17 and column 27 are each out of range. Each paint must return an empty list and
    // leave the level unmodified.
    void outside_grid_paints_nothing() {
        EditorGrid g;
        QVERIFY(g.paint(-1, 3, 5, true, true).isEmpty());
        QVERIFY(g.paint(17, 3, 5, true, true).isEmpty());
        QVERIFY(g.paint(3, 27, 5, true, true).isEmpty());
        QVERIFY(!g.is_modified());
    }

    // Painting a cell back to its saved code clears the flag, so the comparison is made against
    // the copy taken by mark_saved, not by counting edits.
    void changes_against_saved_copy() {
        EditorGrid g;
        g.cells = playable_grid();
        g.mark_saved();
        QVERIFY(!g.is_modified());
        g.paint(3, 3, 4, false, false);  // already a wall: no change
        QVERIFY(!g.is_modified());
        g.paint(3, 3, 1, true, false);
        QVERIFY(g.is_modified());
        g.paint(3, 3, 4, true, false);  // painted back
        QVERIFY(!g.is_modified());
        g.paint(5, 5, 2, false, false);
        g.mark_saved();
        QVERIFY(!g.is_modified());
    }

    // Codes fill the grid in row order. With 29 codes, index 27 lands at row 1 column 0 and index
    // 28 at row 1 column 1. Every later cell becomes 0, overwriting the earlier 9s.
    void load_fills_row_by_row() {
        EditorGrid g;
        for (auto& l : g.cells) {
            l.fill(9);
        }
        QList<int16_t> codes(MAZE_COLUMNS + 2, 4);
        codes[MAZE_COLUMNS] = 3;
        g.load(codes);
        QCOMPARE(g.cells[0][26], int16_t(4));
        QCOMPARE(g.cells[1][0], int16_t(3));
        QCOMPARE(g.cells[1][1], int16_t(4));
        QCOMPARE(g.cells[1][2], int16_t(0));  // no code: a pellet
        QCOMPARE(g.cells[16][26], int16_t(0));
    }

    // Each rectangle is five numbers: first row, last row, first column, last column and code, all
    // drawn over the playable grid. The second column is the expected refusal text, where 0 means
    // the level is accepted.
    void rules_data() {
        QTest::addColumn<QList<int>>("rectangles");  // r0, r1, c0, c1, code, ...
        QTest::addColumn<int>("refusal");
        QTest::newRow("playable") << QList<int>{} << 0;
        QTest::newRow("empty cells around the pellets") << QList<int>{1, 1, 1, 12, 2} << 0;
        // Emptying (1, 0) and putting a pellet at (1, 26) is accepted, since the row's two edge
        // cells connect. The next row keeps (1, 0) a wall, and the pellet at (1, 26) becomes
        // unreachable.
        QTest::newRow("pellet reached through a tunnel")
            << QList<int>{1, 1, 0, 0, 2, 1, 1, 26, 26, 0} << 0;
        QTest::newRow("pellet behind a closed tunnel")
            << QList<int>{1, 1, 26, 26, 0} << EditorGrid::TEXT_UNREACHABLE_PELLETS;
        QTest::newRow("no ghost house") << QList<int>{8, 8, 13, 13, 4} << 53;
        QTest::newRow("no corridor") << QList<int>{1, 7, 1, 26, 4} << 55;
        // Pellets only on row 0, only in column 0, or a single code-1 cell at (1, 1) all leave the
        // level refused with text 55.
        QTest::newRow("corridor only on the first row")
            << QList<int>{1, 7, 1, 26, 4, 0, 0, 1, 5, 0} << 55;
        QTest::newRow("corridor only in the first column")
            << QList<int>{1, 7, 1, 26, 4, 2, 6, 0, 0, 0} << 55;
        QTest::newRow("power pellet is not a start")
            << QList<int>{1, 7, 1, 26, 4, 1, 1, 1, 1, 1} << 55;
        // The corridor stays open but holds only code 2, so nothing is left to eat.
        QTest::newRow("nothing to eat")
            << QList<int>{1, 1, 1, 13, 2, 2, 7, 13, 13, 2} << EditorGrid::TEXT_NO_PELLET;
        // A wall at (1, 2) leaves (1, 1) with walls on all four sides. A wall at (1, 7) instead
        // cuts the corridor, stranding the pellets beyond it.
        QTest::newRow("start walled in")
            << QList<int>{1, 1, 2, 2, 4} << EditorGrid::TEXT_START_WALLED_IN;
        QTest::newRow("corridor cut in two")
            << QList<int>{1, 1, 7, 7, 4} << EditorGrid::TEXT_UNREACHABLE_PELLETS;
        QTest::newRow("ghost house walled in")
            << QList<int>{7, 7, 13, 13, 4} << EditorGrid::TEXT_GHOST_HOUSE_SHUT;
        // When both faults are present, text 53 is returned, so the ghost-house rule is checked
        // before the corridor rule.
        QTest::newRow("neither: the ghost house first")
            << QList<int>{8, 8, 13, 13, 4, 1, 7, 1, 26, 4} << 53;
    }
    void rules() {
        QFETCH(QList<int>, rectangles);
        QFETCH(int, refusal);
        Grid g = playable_grid();
        // The i + 4 bound ignores any trailing group with fewer than five numbers.
        for (qsizetype i = 0; i + 4 < rectangles.size(); i += 5) {
            fill_rect(g, rectangles[i], rectangles[i + 1], rectangles[i + 2], rectangles[i + 3],
                      int16_t(rectangles[i + 4]));
        }
        QCOMPARE(EditorGrid::refused_rule(g), refusal);
    }

    // The cells a refusal points at, for the editor to frame in red.
    void cells_at_fault() {
        // A wall at (1, 7) splits the corridor. The report lists only the pellets on the far side,
        // as (column, row) points, never those still joined to column 1.
        Grid g = playable_grid();
        g[1][7] = 4;
        const playability::Report cut_report = playability::check(g);
        QCOMPARE(cut_report.fault, playability::Fault::UnreachablePellets);
        QCOMPARE(cut_report.cells.size(), 6 + 6);  // (8..13, 1) and (13, 2..7)
        QVERIFY(cut_report.cells.contains(QPoint(8, 1)));
        QVERIFY(cut_report.cells.contains(QPoint(13, 7)));
        QVERIFY(!cut_report.cells.contains(QPoint(6, 1)));

        g = playable_grid();
        // When the wall is just above the house, the report points at the house cell (13, 8)
        // itself.
        g[7][13] = 4;
        QCOMPARE(playability::check(g).cells, QList<QPoint>{QPoint(13, 8)});
    }

    // Undo and redo walk back and forth over whole strokes; a new stroke
    // after an undo drops what could have been redone; a stroke that
    // changes nothing leaves no step.
    void history() {
        EditorGrid g;
        g.cells = playable_grid();
        const Grid start = g.cells;
        QVERIFY(!g.can_undo() && !g.can_redo());

        g.begin_stroke();
        g.paint(3, 3, 0, false, false);
        g.paint(3, 4, 0, false, false);
        g.end_stroke();
        Grid first = g.cells;
        g.begin_stroke();
        g.paint(5, 5, 1, true, false);
        g.end_stroke();
        const Grid second = g.cells;
        g.begin_stroke();
        g.paint(1, 1, 0, false, false);  // already a pellet
        g.end_stroke();

        // Only two steps exist, because the third stroke changed nothing. Redo is impossible until
        // something has been undone.
        QVERIFY(g.can_undo() && !g.can_redo());
        QVERIFY(g.undo());
        QCOMPARE(g.cells, first);
        QVERIFY(g.undo());
        QCOMPARE(g.cells, start);
        QVERIFY(!g.can_undo());
        // Undo with no step left returns false and leaves the cells as they are.
        QVERIFY(!g.undo());
        QCOMPARE(g.cells, start);
        QVERIFY(g.redo());
        QCOMPARE(g.cells, first);
        QVERIFY(g.redo());
        QCOMPARE(g.cells, second);
        QVERIFY(!g.redo());

        // After going back to `first`, the new stroke discards the redo of `second`. Undoing that
        // stroke returns to `first` again.
        QVERIFY(g.undo());
        g.begin_stroke();
        g.paint(9, 9, 2, false, false);
        g.end_stroke();
        QVERIFY(!g.can_redo());
        QVERIFY(g.undo());
        QCOMPARE(g.cells, first);

        g.clear_history();
        QVERIFY(!g.can_undo() && !g.can_redo());
    }

    void history_bounded() {
        EditorGrid g;
        g.cells = playable_grid();
        // Cell (3, 3) alternates between 2 and 0 across HISTORY_LIMIT + 5 strokes, and since it
        // starts as a wall even the first stroke changes it. Only the last HISTORY_LIMIT strokes
        // can be undone, so the oldest five are dropped.
        for (int i = 0; i < EditorGrid::HISTORY_LIMIT + 5; ++i) {
            g.begin_stroke();
            g.paint(3, 3, int16_t(i % 2 ? 0 : 2), false, false);  // a change each time
            g.end_stroke();
        }
        int steps = 0;
        while (g.undo()) {
            ++steps;
        }
        QCOMPARE(steps, EditorGrid::HISTORY_LIMIT);
    }

    void state_round_trip() {
        EditorState state;
        state.file = QStringLiteral("/tmp/my levels/é.niv");
        state.level = QStringLiteral("3");
        state.vertical_symmetry = QStringLiteral("0");
        state.horizontal_symmetry = QStringLiteral("1");
        const QByteArray text = state.conf_text();
        // The text has six lines, each ending in a newline, and the last two lines are 100% and 0.
        QVERIFY(text.endsWith("\n100%\n0\n"));
        QCOMPARE(text.count('\n'), 6);
        const auto reread = EditorState::read_conf(text);
        QVERIFY(reread.has_value());
        QCOMPARE(reread->file, state.file);
        QCOMPARE(reread->level, state.level);
        QCOMPARE(reread->vertical_symmetry, state.vertical_symmetry);
        QCOMPARE(reread->horizontal_symmetry, state.horizontal_symmetry);
        // The main window rewrites its own two lines with CR LF or LF.
        const auto after_main_window =
            EditorState::read_conf(QByteArray("/a.niv\r\n2\r\n1\r\n0\r\n800\r\n600"));
        QVERIFY(after_main_window.has_value());
        QCOMPARE(after_main_window->file, QStringLiteral("/a.niv"));
        QCOMPARE(after_main_window->horizontal_symmetry, QStringLiteral("0"));
    }

    void state_missing() {
        // Both an empty text and a text with only two lines must give no state at all, rather than
        // a partly filled one.
        QVERIFY(!EditorState::read_conf(QByteArray()).has_value());
        QVERIFY(!EditorState::read_conf(QByteArray("752\n584")).has_value());
    }
};

// The tests run without an application object, so they use no widgets.
QTEST_APPLESS_MAIN(TestEditorGrid)
#include "test_editor_grid.moc"
