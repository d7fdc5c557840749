#pragma once
// Whether a level can be played to its end: the rules a level must meet
// before the editor saves it, also checked on every built-in level.
//
// Moves are those of the game: from a cell to one of its four neighbours,
// and across the border to the cell on the opposite side of the same row or
// column (a tunnel, open when both ends are). The glouto may enter pellets,
// power pellets and empty cells (codes 0 to 2); the ghosts also the ghost
// house (code 3). Bonus items (80 and up) are open to both, but a level
// file never holds them. The glouto starts on the first pellet or empty
// cell met scanning the rows from the second one, each from its second
// column.
#include <QList>
#include <QPoint>
#include <array>
#include <optional>

#include "model/maze.h"

namespace playability {

enum class Fault {
    None,
    NoGhostHouse,        // ghosts have no cell to start from
    NoStartCell,         // no pellet or empty cell off the first row and column
    NoPellet,            // nothing to eat: the level would never end
    StartWalledIn,       // the glouto cannot leave its start cell
    UnreachablePellets,  // some pellets cannot be reached from the start
    GhostHouseShut,      // no ghost-house cell leads to the glouto's corridors
};

struct Report {
    Fault fault = Fault::None;
    // The cells at fault, as (column, row): the unreachable pellets, the
    // start cell, or the ghost-house cells. Empty for a missing thing.
    QList<QPoint> cells;

    bool playable() const { return fault == Fault::None; }
};

using CellSet = std::array<std::array<bool, MAZE_COLUMNS>, MAZE_ROWS>;

bool glouto_may_enter(int16_t code);
bool ghost_may_enter(int16_t code);

// The glouto's start cell as (column, row), none when the level has none.
std::optional<QPoint> start_cell(const Grid& grid);

// Every cell reached from `from` (included) through cells `may_enter`
// accepts.
CellSet reachable(const Grid& grid, QPoint from, bool (*may_enter)(int16_t));

// The first rule the level breaks, in the order of Fault, with its cells.
Report check(const Grid& grid);

}  // namespace playability
