// The ghosts' step on each tick: decisions on cells, moves, contact.
//
// A ghost decides only where it stands exactly on a cell; between cells it
// runs straight on. Its ways are those of passage_open with codes up to 3
// (it may cross the ghost house), and it never leaves the maze rectangle:
// the bounds are tested before any cell is read, so tunnels are closed to it.
// A touch needs the two boxes to overlap and then a solid pixel of both
// silhouettes at one place.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/game_model.h"
#include "model/silhouettes.h"

namespace {

constexpr bool VERTICAL = true, ACROSS = false;

// Whether one step of the ghost in direction d stays inside the maze and
// finds its leading edge open.
bool way_open(const GameModel& model, const Ghost& ghost, uint8_t d) {
    const int v = ghost.step;
    const int x = ghost.x;
    const int y = ghost.y;
    constexpr int T = CELL_SIZE;
    switch (d) {
        case UP:
            return y - v >= 0 && model.passage_open(y - v, x, cell::GHOST_HOUSE, VERTICAL);
        case DOWN:
            return y + T + v <= MAZE_HEIGHT &&
                   model.passage_open(y + T - 1 + v, x, cell::GHOST_HOUSE, VERTICAL);
        case RIGHT:
            return x + T + v <= MAZE_WIDTH &&
                   model.passage_open(y, x + T - 1 + v, cell::GHOST_HOUSE, ACROSS);
        case LEFT:
            return x - v >= 0 && model.passage_open(y, x - v, cell::GHOST_HOUSE, ACROSS);
        default:
            return false;
    }
}

void move(Ghost& ghost) {
    switch (ghost.direction) {
        case UP:
            ghost.y = static_cast<int16_t>(ghost.y - ghost.step);
            break;
        case DOWN:
            ghost.y = static_cast<int16_t>(ghost.y + ghost.step);
            break;
        case RIGHT:
            ghost.x = static_cast<int16_t>(ghost.x + ghost.step);
            break;
        case LEFT:
            ghost.x = static_cast<int16_t>(ghost.x - ghost.step);
            break;
        default:
            break;
    }
}

}  // namespace

void GameModel::ghosts_step() {
    GameState& s = state_;
    const int n = std::min(s.ghost_count, GameState::MAX_GHOSTS);
    for (int i = 0; i < n && s.phase == Phase::Playing; ++i) {
        Ghost& ghost = s.ghosts[i];
        // Half speed: every other tick is skipped whole.
        if (s.glouto.mask != POWER_OFF || ghost.edible != NOT_EDIBLE) {
            if (ghost.half_step) {
                ghost.half_step = false;
            } else {
                ghost.half_step = true;
                continue;
            }
        }
        if (ghost.exploding) {
            continue;
        }
        if (on_cell(ghost.x, ghost.y)) {
            decide(ghost);
        }
        move(ghost);
        if (!ghost.eyes) {
            ghost_contact(ghost);
        }
    }
}

void GameModel::wander(Ghost& ghost) {
    // Down, up, left, right, without the way back; one at random among
    // those left, or the way back when none is.
    ghost.mode = GhostMode::Wander;
    const uint8_t back = opposite(ghost.direction);
    std::array<uint8_t, 4> ways{};
    int n = 0;
    for (uint8_t d : {uint8_t(DOWN), uint8_t(UP), uint8_t(LEFT), uint8_t(RIGHT)}) {
        if (d != back && way_open(*this, ghost, d)) {
            ways[n++] = d;
        }
    }
    if (n == 0) {
        ghost.direction = back;
    } else if (n == 1) {
        ghost.direction = ways[0];
    } else {
        ghost.direction = ways[random_.draw_below(n)];
    }
}

void GameModel::decide(Ghost& ghost) {
    GameState& s = state_;
    constexpr int T = CELL_SIZE;
    const int row = ghost.y / T;
    const int column = ghost.x / T;
    const bool in_grid = row >= 0 && row < MAZE_ROWS && column >= 0 && column < MAZE_COLUMNS;
    if (in_grid && s.grid[row][column] == cell::GHOST_HOUSE) {
        ghost.edible = NOT_EDIBLE;
        ghost.eyes = false;
        ghost.half_step = true;
    }
    if (ghost.eyes) {
        ghost.mode = GhostMode::Eyes;
        choose_direction(ghost, true);
        return;
    }
    const int range = s.ghost_range;
    const bool near = std::abs(s.glouto.x / T - ghost.x / T) <= range &&
                      std::abs(s.glouto.y / T - ghost.y / T) <= range;
    if (s.glouto.mask != POWER_OFF || s.glouto.invisible != POWER_OFF || !near) {
        wander(ghost);
        return;
    }
    ghost.target_x = s.glouto.x;
    ghost.target_y = s.glouto.y;
    const GhostMode before = ghost.mode;
    ghost.mode = ghost.edible != NOT_EDIBLE ? GhostMode::Flee : GhostMode::Chase;
    // Turning back is allowed when the ghost has just noticed the glouto, or
    // when it was fleeing and is no longer edible.
    const bool turn_back = (before != GhostMode::Chase && before != GhostMode::Flee) ||
                           (before == GhostMode::Flee && ghost.edible == NOT_EDIBLE);
    choose_direction(ghost, !turn_back);
}

void GameModel::choose_direction(Ghost& ghost, bool no_turning_back) {
    const int dx = ghost.target_x - ghost.x;
    const int dy = ghost.target_y - ghost.y;
    const uint8_t direction = ghost.direction;

    using Pair = std::array<uint8_t, 2>;
    const Pair across = dx > 0               ? Pair{RIGHT, LEFT}
                        : dx < 0             ? Pair{LEFT, RIGHT}
                        : direction == RIGHT ? Pair{RIGHT, LEFT}
                                             : Pair{LEFT, RIGHT};
    const Pair upright = dy > 0            ? Pair{DOWN, UP}
                         : dy < 0          ? Pair{UP, DOWN}
                         : direction == UP ? Pair{UP, DOWN}
                                           : Pair{DOWN, UP};

    // Eyes running across the maze look up or down first.
    const bool eyes_across =
        ghost.eyes && (direction == RIGHT || direction == LEFT || direction == NO_DIRECTION);
    const Pair& first = eyes_across ? upright : across;
    const Pair& second = eyes_across ? across : upright;
    const int first_gap = eyes_across ? dy : dx;

    std::array<uint8_t, 4> preferences =
        first_gap != 0 ? std::array<uint8_t, 4>{first[0], second[0], second[1], first[1]}
                       : std::array<uint8_t, 4>{second[0], first[0], first[1], second[1]};
    // An edible ghost prefers the ways leading away.
    if (ghost.edible != NOT_EDIBLE) {
        std::reverse(preferences.begin(), preferences.end());
    }

    // Between two cells a ghost keeps to its axis: it goes on or turns back,
    // and may turn aside only once it stands on a cell. (Eyes eaten there
    // would otherwise never stand on a cell again and run through walls.)
    const bool between_cells = !on_cell(ghost.x, ghost.y) && direction != NO_DIRECTION;
    const auto vertical = [](uint8_t d) { return d == UP || d == DOWN; };

    const uint8_t back = opposite(direction);
    for (uint8_t d : preferences) {
        if (no_turning_back && d == back) {
            continue;
        }
        if (between_cells && vertical(d) != vertical(direction)) {
            continue;
        }
        if (way_open(*this, ghost, d)) {
            ghost.direction = d;
            return;
        }
    }
    ghost.direction = back;
}

void GameModel::ghost_contact(Ghost& ghost) {
    GameState& s = state_;
    constexpr int T = CELL_SIZE;
    const int gx = s.glouto.x, gy = s.glouto.y;
    const int fx = ghost.x, fy = ghost.y;

    // 1. One of the glouto's corners inside the ghost's square.
    const auto inside = [&](int px, int py) {
        return px >= fx && px <= fx + T - 1 && py >= fy && py <= fy + T - 1;
    };
    if (!inside(gx, gy) && !inside(gx + T - 1, gy) && !inside(gx, gy + T - 1) &&
        !inside(gx + T - 1, gy + T - 1)) {
        return;
    }

    // 2. A solid pixel of both silhouettes in the overlap.
    const Silhouette& glouto = glouto_silhouette();
    const Silhouette& body = ghost_silhouette();
    const int w = T - std::abs(gx - fx);
    const int h = T - std::abs(gy - fy);
    const int glouto_column = gx >= fx ? 0 : T - w;
    const int ghost_column = gx >= fx ? T - w : 0;
    const int glouto_row = gy >= fy ? 0 : T - h;
    const int ghost_row = gy >= fy ? T - h : 0;
    bool touch = false;
    for (int r = 0; r < h && !touch; ++r) {
        for (int c = 0; c < w; ++c) {
            if (glouto[glouto_row + r][glouto_column + c] &&
                body[ghost_row + r][ghost_column + c]) {
                touch = true;
                break;
            }
        }
    }
    if (!touch) {
        return;
    }

    // 3. Eaten, catching, or passing through an invisible glouto.
    const bool alive = !ghost.eyes && !ghost.exploding;
    if (alive && (ghost.edible != NOT_EDIBLE || s.glouto.mask != POWER_OFF)) {
        ghost_eaten(ghost);
        enable(timers_.popups);
        post_sound(EventKind::ReplaySound, Sound::GhostEaten);
        choose_direction(ghost, false);
    } else if (alive && ghost.edible == NOT_EDIBLE && s.glouto.invisible == POWER_OFF) {
        begin_death();
    }
}
