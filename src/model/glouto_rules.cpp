// The glouto's step, the wall test shared with the ghosts, eating.
//
// The glouto moves one pixel per tick. A requested direction waits until it
// can be taken: reversing is allowed anywhere, turning only where the glouto
// sits exactly on a cell. Walls are tested one pixel ahead, so the glouto
// always stops exactly on a cell. A tunnel opening is a corridor cell on the
// border: the glouto leaves the maze there and comes back whole on the
// opposite side.
#include "model/game_model.h"

namespace {

constexpr int PELLET_POINTS = 2;

// Pixel to cell, truncating toward zero (a pixel between -25 and -1 falls
// in row or column 0), in 16 bits.
int to_cell(int pixel) {
    return static_cast<int16_t>(pixel / CELL_SIZE);
}

// A row or column beyond an edge of the grid reads as the one a figure
// comes back on through a tunnel there.
int wrap(int index, int count) {
    return ((index % count) + count) % count;
}

}  // namespace

bool GameModel::passage_open(int y, int x, int highest_code, bool vertical) const {
    const auto code = [this](int py, int px) -> int {
        return state_.grid[wrap(to_cell(py), MAZE_ROWS)][wrap(to_cell(px), MAZE_COLUMNS)];
    };
    const int c1 = code(y, x);
    // The second cell is the one under the far edge across the movement:
    // the right edge when moving up or down, the bottom edge otherwise.
    const int c2 = vertical ? code(y, x + CELL_SIZE - 1) : code(y + CELL_SIZE - 1, x);
    const auto open = [highest_code](int c) { return c >= 0 && c <= highest_code; };
    return (open(c1) && open(c2)) || (c1 >= cell::FIRST_ITEM && c2 >= cell::FIRST_ITEM);
}

void GameModel::glouto_step() {
    Glouto& g = state_.glouto;
    const int s = g.step;
    constexpr int T = CELL_SIZE;
    constexpr int W = MAZE_WIDTH;
    constexpr int H = MAZE_HEIGHT;
    constexpr bool VERTICAL = true, ACROSS = false;
    int x = g.x;
    int y = g.y;

    // 1. Take the requested direction if it fits.
    const uint8_t requested = g.requested;
    if (requested != NO_DIRECTION) {
        bool open = false;
        switch (requested) {
            case UP:
                open = passage_open(y - s, x, cell::CORRIDOR, VERTICAL);
                break;
            case DOWN:
                open = passage_open(y + T + s, x, cell::CORRIDOR, VERTICAL);
                break;
            case RIGHT:
                open = passage_open(y, x + T + s, cell::CORRIDOR, ACROSS);
                break;
            case LEFT:
                open = passage_open(y, x - s, cell::CORRIDOR, ACROSS);
                break;
            default:
                break;
        }
        if (open &&
            (requested == g.direction || requested == opposite(g.direction) || on_cell(x, y))) {
            g.direction = requested;
            g.requested = NO_DIRECTION;
        }
    }

    // 2. Move.
    const uint8_t direction = g.direction;
    switch (direction) {
        case UP:
            y -= s;
            break;
        case DOWN:
            y += s;
            break;
        case RIGHT:
            x += s;
            break;
        case LEFT:
            x -= s;
            break;
        default:
            return;
    }

    // 3. Tunnels, on the axis of the movement. While the glouto touches the
    // bottom or right edge moving toward it, it is inside an opening and
    // there is no wall test: it slides out one pixel later.
    bool test_wall = true;
    if (direction == UP || direction == DOWN) {
        if (y + T > H) {
            y = 0;
        } else if (y + T == H && direction == DOWN) {
            test_wall = false;
        } else if (y < 0) {
            y = H - T;
        }
    } else {
        if (x + T > W) {
            x = 0;
        } else if (x + T == W && direction == RIGHT) {
            test_wall = false;
        } else if (x < 0) {
            x = W - T;
        }
    }
    g.x = static_cast<int16_t>(x);
    g.y = static_cast<int16_t>(y);

    // 4. Stop in front of a wall, still facing it.
    if (test_wall) {
        bool open = true;
        switch (direction) {
            case UP:
                open = passage_open(y - 1, x, cell::CORRIDOR, VERTICAL);
                break;
            case DOWN:
                open = passage_open(y + T, x, cell::CORRIDOR, VERTICAL);
                break;
            case RIGHT:
                open = passage_open(y, x + T, cell::CORRIDOR, ACROSS);
                break;
            case LEFT:
                open = passage_open(y, x - 1, cell::CORRIDOR, ACROSS);
                break;
            default:
                break;
        }
        if (!open) {
            g.last_direction = direction;
            g.direction = NO_DIRECTION;
        }
    }
}

void GameModel::eat_cell() {
    GameState& s = state_;
    const int row = to_cell(s.glouto.y);
    const int column = to_cell(s.glouto.x);
    if (row < 0 || row >= MAZE_ROWS || column < 0 || column >= MAZE_COLUMNS) {
        return;
    }
    const int k = s.grid[row][column];
    if (!cell::is_pellet(k)) {
        if (k < cell::FIRST_ITEM) {
            return;
        }
        // A bonus item: its own rules take it and restore the cell.
        post_sound(EventKind::PlaySound, Sound::ItemEaten);
        take_item(k - cell::FIRST_ITEM);
        return;
    }

    s.grid[row][column] = cell::CORRIDOR;
    post_cell(row, column);
    s.score += PELLET_POINTS;
    post(EventKind::ScoreChanged);
    if (k == cell::POWER_PELLET) {
        post_sound(EventKind::PlaySound, Sound::PowerPellet);
        power_pellet_eaten();
    } else {
        post_sound(EventKind::ReplaySound, Sound::Pellet);
    }
    if (s.pellets_left > 0) {
        --s.pellets_left;
    }
    check_level_end();
}
