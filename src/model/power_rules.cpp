// Power pellets and edible ghosts.
//
// A power pellet makes every living ghost edible for nine seconds: six
// steady (timer edible), then three of warning blink (timer edible_warning,
// with edible_blink flipping the ghosts between EDIBLE and EDIBLE_BLINK).
// An eaten ghost scores 100 and its eyes head for the nearest ghost-house
// cell. The power pellets themselves blink: a short dim flash (frame 0),
// then frame 1 (the pellet as the maze shows it) for the designed interval.
#include <algorithm>
#include <cstdlib>

#include "model/game_model.h"

namespace {

constexpr int POWER_PELLET_FLASH_MS = 40;
constexpr int GHOST_POINTS = 100;

}  // namespace

void GameModel::power_pellet_eaten() {
    GameState& s = state_;
    const int n = std::min(s.ghost_count, GameState::MAX_GHOSTS);
    for (int i = 0; i < n; ++i) {
        if (!s.ghosts[i].eyes) {
            s.ghosts[i].edible = EDIBLE;
        }
    }
    timers_.edible.restart(now_);
    enable(timers_.edible_warning, false);
    enable(timers_.edible_blink, false);
}

void GameModel::on_edible() {
    enable(timers_.edible, false);
    enable(timers_.edible_blink);
    enable(timers_.edible_warning);
}

void GameModel::on_edible_blink() {
    GameState& s = state_;
    const int n = std::min(s.ghost_count, GameState::MAX_GHOSTS);
    for (int i = 0; i < n; ++i) {
        uint8_t& edible = s.ghosts[i].edible;
        if (edible == EDIBLE) {
            edible = EDIBLE_BLINK;
        } else if (edible == EDIBLE_BLINK) {
            edible = EDIBLE;
        }
    }
}

void GameModel::on_edible_warning() {
    GameState& s = state_;
    enable(timers_.edible_warning, false);
    enable(timers_.edible_blink, false);
    const int n = std::min(s.ghost_count, GameState::MAX_GHOSTS);
    for (int i = 0; i < n; ++i) {
        s.ghosts[i].edible = NOT_EDIBLE;
    }
}

void GameModel::ghost_eaten(Ghost& ghost) {
    GameState& s = state_;
    ghost.edible = NOT_EDIBLE;
    ghost.eyes = true;
    if (!s.no_points) {
        s.score += GHOST_POINTS;
        post(EventKind::ScoreChanged);
    }
    find_home(ghost, 0);
    if (!s.no_points) {
        add_popup(ghost.x, ghost.y);
    } else {
        s.no_points = false;
    }
}

bool GameModel::find_home(Ghost& ghost, int max_rings) {
    constexpr int T = CELL_SIZE;
    const int gx = ghost.x;
    const int gy = ghost.y;
    const int row0 = (gy - 1) / T;
    const int column0 = (gx - 1) / T;
    const auto distance = [&](int x, int y) { return std::abs(x - gx) + std::abs(y - gy); };

    for (int k = 1; max_rings == 0 || k <= max_rings; ++k) {
        const int top = row0 - k + 1;
        const int left = column0 - k + 1;
        const int bottom = top + 2 * k;
        const int right = left + 2 * k;
        // Rows 1 to 16 and columns 1 to 26 can hold the target; once the
        // ring runs outside them on all four sides, so do all later rings.
        if (top < 1 && left < 1 && bottom >= MAZE_ROWS && right >= MAZE_COLUMNS) {
            return false;
        }

        bool found = false;
        int best = 0;
        const auto look = [&](int row, int column) {
            if (row < 1 || row >= MAZE_ROWS || column < 1 || column >= MAZE_COLUMNS ||
                state_.grid[row][column] != cell::GHOST_HOUSE) {
                return;
            }
            const int d = distance(column * T, row * T);
            if (!found || d < best) {
                found = true;
                best = d;
                ghost.target_x = static_cast<int16_t>(column * T);
                ghost.target_y = static_cast<int16_t>(row * T);
            }
        };
        // Top row, then each side row's left and right cells, then the
        // bottom row, each row from left to right.
        for (int c = left; c <= right; ++c) {
            look(top, c);
        }
        for (int r = top + 1; r < bottom; ++r) {
            look(r, left);
            look(r, right);
        }
        for (int c = left; c <= right; ++c) {
            look(bottom, c);
        }
        if (found) {
            return true;
        }
    }
    return false;
}

void GameModel::on_power_pellet_blink() {
    GameTimer& blink = timers_.power_pellet_blink;
    if (power_pellet_next_ == 0) {
        power_pellet_interval_ = blink.interval();
        blink.set_interval(POWER_PELLET_FLASH_MS, now_);
    } else {
        blink.set_interval(power_pellet_interval_, now_);
    }
    state_.power_pellet_frame = power_pellet_next_;
    power_pellet_next_ = static_cast<uint8_t>(1 - power_pellet_next_);
    post(EventKind::PowerPellets);
}
