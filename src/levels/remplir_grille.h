#pragma once
// Loading one level of a level text into the maze grid.
#include <QByteArray>
#include <cstdint>

#include "model/maze.h"

class Game;

enum class LevelResult {
    Ok,              // the level's codes are in the grid (none for a level beyond the text)
    EmptyText,       // no level text at all
    InvalidLevel,  // a level line is too short, not decimal, or holds a code above 11
};

// Reads level `level` of `text` (with `header_lines` header lines after
// line 0) with the game model's level reader (`board`'s geometry is the
// game's) and copies its codes row by row into `grid`
// from row 0, column 0; cells that receive no code keep their value.
// On Ok, `pellets_left` is the number of codes 0 and 1 copied and
// `level_count` the text's level count. On any other result nothing changes.
LevelResult fill_grid_for_game(Game& board, const QByteArray& text, int header_lines, int level,
                              Grid& grid, int16_t& pellets_left, uint16_t& level_count);
