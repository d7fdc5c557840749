/*
 * Checks a grid against the playability rules with breadth-first searches over the wrapping maze.
 * check gathers the ghost-house and pellet cells first. It then tests, in order, for a house, a
 * start cell, a pellet, an exit from the start, pellets the glouto cannot reach, and a ghost path
 * into the glouto's corridors. It returns at the first broken rule.
 */
#include "levels/playability.h"

#include <deque>

namespace playability {

namespace {

constexpr int16_t FIRST_ITEM_CODE = 80;

bool is_pellet(int16_t code) {
    return code == 0 || code == 1;
}

// The four neighbours of a cell, wrapping across the border as tunnels do.
std::array<QPoint, 4> neighbours(QPoint cell) {
    const auto wrap = [](int column, int row) {
        // Adding the size before the modulo keeps -1 in range: column -1 maps to the last column.
        return QPoint((column + MAZE_COLUMNS) % MAZE_COLUMNS, (row + MAZE_ROWS) % MAZE_ROWS);
    };
    const int c = cell.x();
    const int r = cell.y();
    return {wrap(c, r - 1), wrap(c, r + 1), wrap(c - 1, r), wrap(c + 1, r)};
}

int16_t code_at(const Grid& grid, QPoint cell) {
    return grid[cell.y()][cell.x()];
}

}  // namespace

bool glouto_may_enter(int16_t code) {
    return (code >= 0 && code <= 2) || code >= FIRST_ITEM_CODE;
}

bool ghost_may_enter(int16_t code) {
    return (code >= 0 && code <= 3) || code >= FIRST_ITEM_CODE;
}

std::optional<QPoint> start_cell(const Grid& grid) {
    // Starts at row 1 and column 1, so cells in the first row and first column are never the
    // start.
    for (int row = 1; row < MAZE_ROWS; ++row) {
        for (int column = 1; column < MAZE_COLUMNS; ++column) {
            if (grid[row][column] == 0 || grid[row][column] == 2) {
                return QPoint(column, row);
            }
        }
    }
    return std::nullopt;
}

CellSet reachable(const Grid& grid, QPoint from, bool (*may_enter)(int16_t)) {
    CellSet seen{};
    // The start cell is marked even when may_enter would refuse its code.
    seen[from.y()][from.x()] = true;
    std::deque<QPoint> queue{from};
    while (!queue.empty()) {
        const QPoint cell = queue.front();
        queue.pop_front();
        for (const QPoint next : neighbours(cell)) {
            // Each cell is queued once, since it is marked seen before it is pushed.
            if (!seen[next.y()][next.x()] && may_enter(code_at(grid, next))) {
                seen[next.y()][next.x()] = true;
                queue.push_back(next);
            }
        }
    }
    return seen;
}

Report check(const Grid& grid) {
    QList<QPoint> houses;
    QList<QPoint> pellets;
    for (int row = 0; row < MAZE_ROWS; ++row) {
        for (int column = 0; column < MAZE_COLUMNS; ++column) {
            // Code 3 is a ghost-house cell; codes 0 and 1 are the pellets that must all be
            // reached.
            if (grid[row][column] == 3) {
                houses << QPoint(column, row);
            } else if (is_pellet(grid[row][column])) {
                pellets << QPoint(column, row);
            }
        }
    }
    if (houses.isEmpty()) {
        return {Fault::NoGhostHouse, {}};
    }
    const std::optional<QPoint> start = start_cell(grid);
    if (!start) {
        return {Fault::NoStartCell, {}};
    }
    if (pellets.isEmpty()) {
        return {Fault::NoPellet, {}};
    }

    bool way_out = false;
    for (const QPoint next : neighbours(*start)) {
        // Only the four moves out of the start are checked, tunnels included.
        way_out = way_out || glouto_may_enter(code_at(grid, next));
    }
    if (!way_out) {
        return {Fault::StartWalledIn, {*start}};
    }

    const CellSet corridors = reachable(grid, *start, glouto_may_enter);
    QList<QPoint> out_of_reach;
    for (const QPoint cell : pellets) {
        if (!corridors[cell.y()][cell.x()]) {
            out_of_reach << cell;
        }
    }
    if (!out_of_reach.isEmpty()) {
        return {Fault::UnreachablePellets, out_of_reach};
    }

    // Ghosts only go through house cells and the glouto's corridors; a
    // house cell whose ghost reaches a corridor the glouto walks is enough.
    for (const QPoint house : houses) {
        const CellSet ghost_cells = reachable(grid, house, ghost_may_enter);
        for (int row = 0; row < MAZE_ROWS; ++row) {
            for (int column = 0; column < MAZE_COLUMNS; ++column) {
                if (ghost_cells[row][column] && corridors[row][column]) {
                    // An empty Report has Fault::None, meaning the level is playable.
                    return {};
                }
            }
        }
    }
    return {Fault::GhostHouseShut, houses};
}

}  // namespace playability
