#pragma once
// The maze: 17 rows by 27 columns of 16-bit cell codes, row-major, row 0 at
// the top. A cell is 26 pixels square, so the maze covers 702 x 442 pixels;
// figure positions are the top-left pixel of their 26 x 26 square, (0, 0)
// being the maze's top-left corner.
//
// Codes: 0 pellet, 1 power pellet, 2 empty corridor, 3 ghost house, 4 to 11
// walls of eight colours, 80 + k the bonus item of kind k lying there.
#include <array>
#include <cstdint>

inline constexpr int MAZE_ROWS = 17;
inline constexpr int MAZE_COLUMNS = 27;
inline constexpr int CELL_SIZE = 26;
inline constexpr int MAZE_WIDTH = MAZE_COLUMNS * CELL_SIZE;
inline constexpr int MAZE_HEIGHT = MAZE_ROWS * CELL_SIZE;

namespace cell {
inline constexpr int16_t PELLET = 0;
inline constexpr int16_t POWER_PELLET = 1;
inline constexpr int16_t CORRIDOR = 2;
inline constexpr int16_t GHOST_HOUSE = 3;
inline constexpr int16_t FIRST_WALL = 4;
inline constexpr int16_t LAST_WALL = 11;
inline constexpr int16_t FIRST_ITEM = 80;

inline constexpr bool is_pellet(int code) {
    return code == PELLET || code == POWER_PELLET;
}
inline constexpr bool is_wall(int code) {
    return code >= FIRST_WALL && code <= LAST_WALL;
}
}  // namespace cell

using Grid = std::array<std::array<int16_t, MAZE_COLUMNS>, MAZE_ROWS>;

// Direction codes as the sprite strips and the stored games know them.
enum Direction : uint8_t { UP = 0, DOWN = 1, RIGHT = 2, LEFT = 3, NO_DIRECTION = 4 };

// Up <-> down, right <-> left; no direction gives down.
constexpr Direction opposite(uint8_t direction) {
    switch (direction) {
        case UP:
            return DOWN;
        case DOWN:
            return UP;
        case RIGHT:
            return LEFT;
        case LEFT:
            return RIGHT;
        default:
            return DOWN;
    }
}

// Whether a figure at pixel (x, y) stands exactly on a cell.
constexpr bool on_cell(int x, int y) {
    return x % CELL_SIZE == 0 && y % CELL_SIZE == 0;
}

// The number of codes 0 and 1 in the grid.
int count_pellets(const Grid& grid);
