// The checks of what must hold after every tick.
#include "model/invariants.h"

namespace {

// The cells under the four corners of the figure at (x, y).
bool corners_open(const Grid& grid, int x, int y, int highest_open) {
    // Each corner pixel maps to a grid cell by plain division, with no wrapping, so the caller
    // must run inside_maze first. Codes above highest_open are walls, but item codes from
    // FIRST_ITEM up count as open.
    for (const int py : {y, y + CELL_SIZE - 1}) {
        for (const int px : {x, x + CELL_SIZE - 1}) {
            const int code = grid[py / CELL_SIZE][px / CELL_SIZE];
            if (code > highest_open && code < cell::FIRST_ITEM) {
                return false;
            }
        }
    }
    return true;
}

// The whole square must fit. For example, x equal to MAZE_WIDTH - CELL_SIZE is the last allowed
// column of pixels.
bool inside_maze(int x, int y) {
    return x >= 0 && y >= 0 && x <= MAZE_WIDTH - CELL_SIZE && y <= MAZE_HEIGHT - CELL_SIZE;
}

QString place(int x, int y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

}  // namespace

QString broken_invariant(const GameState& s, int32_t score_before) {
    // A stopped game is not checked at all.
    if (s.phase == Phase::Stopped) {
        return QString();
    }
    const Glouto& g = s.glouto;
    if (!inside_maze(g.x, g.y)) {
        return QStringLiteral("the glouto is outside the maze at ") + place(g.x, g.y);
    }
    // The highest open code for the glouto is CORRIDOR, so the ghost house reads as a wall for it.
    // Ghosts are tested against GHOST_HOUSE instead.
    if (!corners_open(s.grid, g.x, g.y, cell::CORRIDOR)) {
        return QStringLiteral("the glouto is inside a wall at ") + place(g.x, g.y);
    }
    for (int i = 0; i < s.ghost_count && i < GameState::MAX_GHOSTS; ++i) {
        const Ghost& f = s.ghosts[i];
        if (!inside_maze(f.x, f.y)) {
            return QStringLiteral("ghost %1 is outside the maze at ").arg(i) + place(f.x, f.y);
        }
        if (!corners_open(s.grid, f.x, f.y, cell::GHOST_HOUSE)) {
            return QStringLiteral("ghost %1 is inside a wall at ").arg(i) + place(f.x, f.y);
        }
    }
    // A bonus item replaces its cell's code in the grid, so a pellet under it is counted from
    // item.under.
    const int on_board =
        count_pellets(s.grid) + (s.item.present && cell::is_pellet(s.item.under) ? 1 : 0);
    if (s.pellets_left != on_board) {
        return QStringLiteral("%1 pellets left, %2 on the board").arg(s.pellets_left).arg(on_board);
    }
    if (s.lives > GameState::MAX_LIVES) {
        return QStringLiteral("%1 lives").arg(s.lives);
    }
    if (s.score < score_before) {
        return QStringLiteral("the score dropped from %1 to %2").arg(score_before).arg(s.score);
    }
    return QString();
}
