/*
 * Implements grid painting, loading, the playability refusals and the stroke-based undo history.
 * paint and load write into cells; begin_stroke snapshots cells and end_stroke pushes that
 * snapshot, while undo and redo swap whole grids between the two deques and cells.
 */
#include "editor/editor_grid.h"

QList<QPoint> EditorGrid::mirrored_cells(int row, int column, bool vertical, bool horizontal) {
    QList<QPoint> points{QPoint(column, row)};
    const auto add = [&points](int c, int l) {
        if (!points.contains(QPoint(c, l))) {
            points << QPoint(c, l);
        }
    };
    // Example: with rows 0 to 16 and columns 0 to 26, cell (row 3, column 5) mirrors to column 21
    // and row 13.
    const int mirror_column = MAZE_COLUMNS - 1 - column;
    const int mirror_row = MAZE_ROWS - 1 - row;
    if (vertical) {
        add(mirror_column, row);
    }
    if (horizontal) {
        add(column, mirror_row);
    }
    if (vertical && horizontal) {
        add(mirror_column, mirror_row);
    }
    return points;
}

QList<QPoint> EditorGrid::paint(int row, int column, int16_t code, bool vertical, bool horizontal) {
    if (row < 0 || row >= MAZE_ROWS || column < 0 || column >= MAZE_COLUMNS) {
        return {};
    }
    const QList<QPoint> points = mirrored_cells(row, column, vertical, horizontal);
    for (const QPoint& p : points) {
        cells[p.y()][p.x()] = code;
    }
    return points;
}

void EditorGrid::clear() {
    for (auto& row : cells) {
        row.fill(0);
    }
}

void EditorGrid::load(const QList<int16_t>& codes) {
    clear();
    // Codes past the 17 x 27 = 459 cells are ignored; i / 27 is the row and i % 27 the column, so
    // code 30 lands at row 1, column 3.
    for (qsizetype i = 0; i < codes.size() && i < qsizetype(MAZE_ROWS) * MAZE_COLUMNS; ++i) {
        cells[i / MAZE_COLUMNS][i % MAZE_COLUMNS] = codes[i];
    }
}

int EditorGrid::refused_rule(const Grid& grid) {
    return refusal_text(playability::check(grid).fault);
}

int EditorGrid::refusal_text(playability::Fault fault) {
    switch (fault) {
        case playability::Fault::None:
            return 0;
        case playability::Fault::NoGhostHouse:
            return TEXT_NO_GHOST_HOUSE;
        case playability::Fault::NoStartCell:
            return TEXT_NO_START_CELL;
        case playability::Fault::NoPellet:
            return TEXT_NO_PELLET;
        case playability::Fault::StartWalledIn:
            return TEXT_START_WALLED_IN;
        case playability::Fault::UnreachablePellets:
            return TEXT_UNREACHABLE_PELLETS;
        case playability::Fault::GhostHouseShut:
            return TEXT_GHOST_HOUSE_SHUT;
    }
    // Reached only for a fault value outside the listed ones, which counts as no refusal.
    return 0;
}

void EditorGrid::begin_stroke() {
    stroke_start = cells;
    in_stroke = true;
}

void EditorGrid::end_stroke() {
    if (!in_stroke) {
        return;
    }
    in_stroke = false;
    // A stroke that left the cells unchanged is dropped, so a click that changes nothing neither
    // fills the history nor wipes redo.
    if (stroke_start == cells) {
        return;
    }
    undo_steps.push_back(stroke_start);
    // Keeps at most 200 snapshots, dropping the oldest.
    if (undo_steps.size() > HISTORY_LIMIT) {
        undo_steps.pop_front();
    }
    redo_steps.clear();
}

bool EditorGrid::undo() {
    return move_step(undo_steps, redo_steps);
}

bool EditorGrid::redo() {
    return move_step(redo_steps, undo_steps);
}

// The cells become the latest of `from`; the cells they were go onto `to`.
bool EditorGrid::move_step(std::deque<Grid>& from, std::deque<Grid>& to) {
    // Closes an open stroke first, so an undo inside one records that stroke and then undoes it at
    // once.
    end_stroke();
    if (from.empty()) {
        return false;
    }
    to.push_back(cells);
    cells = from.back();
    from.pop_back();
    return true;
}

void EditorGrid::clear_history() {
    undo_steps.clear();
    redo_steps.clear();
    in_stroke = false;
}
