#pragma once
// Reading one level of a level text.
//
// The text is cut into lines at every CR and LF; runs of them count as one,
// so empty lines do not exist. Line 0 is a header, then come H further
// header lines (H = 0 for the built-in set, more for a personal level file),
// then the levels, 17 lines each. A level line holds 27 cells written as two
// decimal digits each ("00" to "11"), with nothing between them.
#include <QByteArray>
#include <QList>
#include <cstdint>

#include "model/maze.h"

namespace level_text {

// Highest cell code a level text may hold (the orange wall).
inline constexpr int16_t HIGHEST_CODE = cell::LAST_WALL;

// The codes of level `level` (counted from 1), row by row, and the level
// count of the text: (lines - 1 - header_lines) / rows, at least 1. A line
// beyond the text gives no code. A level line shorter than 2 x columns
// bytes, holding anything else than decimal digits in them, or holding a
// code above HIGHEST_CODE makes the read fail (false; nothing is changed).
bool read_codes(const QByteArray& text, int header_lines, int level, int rows, int columns,
                const QByteArray& separators, QList<int16_t>& codes, uint16_t& level_count);

enum class Result {
    Ok,            // the level's codes are in the grid (none for a level beyond the text)
    EmptyText,     // no level text at all
    InvalidLevel,  // a level line is too short, not decimal, or holds a code above 11
};

// Reads level `level` into `grid` from row 0, column 0; cells that receive
// no code keep their value. On Ok, `pellets` is the number of codes 0 and 1
// copied and `level_count` the text's level count; otherwise nothing changes.
Result fill_grid(const QByteArray& text, int header_lines, int level, Grid& grid, int& pellets,
                 uint16_t& level_count);

}  // namespace level_text
