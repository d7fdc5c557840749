// The headless players: the random and greedy players and the game they play.
#include "model/autoplay.h"

#include <array>
#include <cstdlib>

#include "model/invariants.h"
#include "model/random.h"

namespace {

// One slot per maze cell, so each cell index row * MAZE_COLUMNS + column fits the search arrays
// below.
constexpr int CELLS = MAZE_ROWS * MAZE_COLUMNS;

// Codes from 0 to cell::CORRIDOR and every code from cell::FIRST_ITEM up can be crossed; any code
// between the two ranges stops the search.
bool walkable(int code) {
    return (code >= 0 && code <= cell::CORRIDOR) || code >= cell::FIRST_ITEM;
}

// A ghost that would catch the glouto: alive, not edible, not blown up.
bool dangerous(const Ghost& ghost) {
    return !ghost.eyes && !ghost.exploding && ghost.edible == NOT_EDIBLE;
}

// The neighbour of cell (row, column) in direction d, through tunnels.
std::pair<int, int> neighbour(int row, int column, int d) {
    // The index d is used as the direction code handed to request_direction, so entry 0 steps one
    // row up, 1 one row down, 2 one column right and 3 one column left.
    static constexpr int DR[4] = {-1, 1, 0, 0}, DC[4] = {0, 0, 1, -1};
    // Adding the size before % keeps a step off the edge inside the grid: going up from row 0
    // gives (0 - 1 + MAZE_ROWS) % MAZE_ROWS, the last row.
    return {(row + DR[d] + MAZE_ROWS) % MAZE_ROWS, (column + DC[d] + MAZE_COLUMNS) % MAZE_COLUMNS};
}

// The first step of a shortest way from the glouto's cell to something to
// eat (a pellet, an item, an edible ghost), around the cells next to a
// dangerous ghost; NO_DIRECTION when there is none.
uint8_t way_to_food(const GameState& s) {
    std::array<bool, CELLS> danger{}, food{};
    for (int i = 0; i < s.ghost_count && i < GameState::MAX_GHOSTS; ++i) {
        const Ghost& g = s.ghosts[i];
        // Adding half a cell rounds the ghost's top-left pixel to the nearest cell, so a ghost
        // more than halfway into the next cell counts as being there.
        const int row = (g.y + CELL_SIZE / 2) / CELL_SIZE,
                  column = (g.x + CELL_SIZE / 2) / CELL_SIZE;
        if (dangerous(g)) {
            // The ghost's cell and those within two steps of it.
            danger[row * MAZE_COLUMNS + column] = true;
            // Walls are not checked here, so the marked diamond of radius two also reaches cells
            // behind walls and across tunnels.
            for (int d = 0; d < 4; ++d) {
                const auto [r, c] = neighbour(row, column, d);
                danger[r * MAZE_COLUMNS + c] = true;
                for (int e = 0; e < 4; ++e) {
                    const auto [r2, c2] = neighbour(r, c, e);
                    danger[r2 * MAZE_COLUMNS + c2] = true;
                }
            }
        } else if (g.edible != NOT_EDIBLE) {
            food[row * MAZE_COLUMNS + column] = true;
        }
    }
    // Plain division is exact here because the caller only searches when the glouto stands on a
    // cell.
    const int start_row = s.glouto.y / CELL_SIZE, start_column = s.glouto.x / CELL_SIZE;
    // first[n] is the direction of the first step from the start on the way to n; each cell
    // reached from n inherits it, so the food found yields the move to make now.
    std::array<uint8_t, CELLS> first{};
    std::array<bool, CELLS> seen{};
    // A cell is marked seen before it is queued, so it enters the queue at most once and CELLS
    // slots suffice.
    std::array<int, CELLS> queue{};
    int head = 0, tail = 0;
    // The start is never tested for food, so the glouto's own cell does not count as a goal.
    seen[start_row * MAZE_COLUMNS + start_column] = true;
    // Each neighbour is seeded separately so that it carries its own first direction; when all
    // four are blocked or dangerous, the search ends at once with NO_DIRECTION.
    for (uint8_t d = 0; d < 4; ++d) {
        const auto [r, c] = neighbour(start_row, start_column, d);
        const int n = r * MAZE_COLUMNS + c;
        if (!seen[n] && walkable(s.grid[r][c]) && !danger[n]) {
            seen[n] = true;
            first[n] = d;
            queue[tail++] = n;
        }
    }
    // Breadth first: cells leave the queue in order of steps, so the first food taken out is among
    // the nearest; on a tie the lower direction code wins, since the seeds were queued 0 to 3.
    while (head < tail) {
        const int n = queue[head++];
        const int row = n / MAZE_COLUMNS, column = n % MAZE_COLUMNS;
        const int code = s.grid[row][column];
        if (cell::is_pellet(code) || code >= cell::FIRST_ITEM || food[n]) {
            return first[n];
        }
        for (int d = 0; d < 4; ++d) {
            const auto [r, c] = neighbour(row, column, d);
            const int m = r * MAZE_COLUMNS + c;
            if (!seen[m] && walkable(s.grid[r][c]) && !danger[m]) {
                seen[m] = true;
                first[m] = first[n];
                queue[tail++] = m;
            }
        }
    }
    return NO_DIRECTION;
}

// Whether a dangerous ghost comes straight at the glouto within `cells`.
bool ghost_ahead(const GameState& s, int cells) {
    const Glouto& me = s.glouto;
    for (int i = 0; i < s.ghost_count && i < GameState::MAX_GHOSTS; ++i) {
        const Ghost& g = s.ghosts[i];
        if (!dangerous(g)) {
            continue;
        }
        const int dx = g.x - me.x, dy = g.y - me.y;
        // Ahead means less than a cell off the line of travel and on the side the glouto faces:
        // moving right, a ghost at dx 50, dy 10 is ahead, and one at dx -50 is not.
        const bool ahead = (me.direction == RIGHT && std::abs(dy) < CELL_SIZE && dx > 0) ||
                           (me.direction == LEFT && std::abs(dy) < CELL_SIZE && dx < 0) ||
                           (me.direction == DOWN && std::abs(dx) < CELL_SIZE && dy > 0) ||
                           (me.direction == UP && std::abs(dx) < CELL_SIZE && dy < 0);
        // Manhattan distance in pixels; with cells 3, a ghost at most three cells away along the
        // line counts.
        if (ahead && std::abs(dx) + std::abs(dy) <= cells * CELL_SIZE) {
            return true;
        }
    }
    return false;
}

// Unlike ghost_ahead, direction and walls are ignored: any dangerous ghost within the Manhattan
// distance counts.
bool ghost_near(const GameState& s, int cells) {
    for (int i = 0; i < s.ghost_count && i < GameState::MAX_GHOSTS; ++i) {
        const Ghost& g = s.ghosts[i];
        if (dangerous(g) &&
            std::abs(g.x - s.glouto.x) + std::abs(g.y - s.glouto.y) <= cells * CELL_SIZE) {
            return true;
        }
    }
    return false;
}

}  // namespace

AutoplayResult autoplay(GameModel& model, const GameSetup& setup, uint32_t player_seed,
                        int64_t game_ms, PlayerStyle style) {
    AutoplayResult result;
    // The player draws from its own generator, so its choices do not consume the model's random
    // sequence.
    Random player;
    player.seed(player_seed);
    model.start_game(setup);
    // Discards the events of start_game, so the counts cover only play.
    model.take_report();
    int32_t score_before = 0;
    while (model.now() < game_ms) {
        const GameState& s = model.state();
        const Phase phase = s.phase;
        // GameOver and Won still run their closing timers; the loop stops only once no timer is
        // left to fire.
        if (phase == Phase::Stopped ||
            ((phase == Phase::GameOver || phase == Phase::Won) && model.time_to_next_event() < 0)) {
            break;
        }
        // One roll from 0 to 999 per tick drives several choices. Greedy: below 900 it searches
        // for food, below 50 it may bomb. Random: below 40 a direction, 40 a bomb. Either style:
        // 41 a pause.
        const int roll = player.draw_below(1000);
        if (style == PlayerStyle::Greedy && phase == Phase::Playing && !s.waiting_start) {
            // Heads for food on each cell, now and then somewhere at random;
            // a bomb when a ghost comes close.
            if (on_cell(s.glouto.x, s.glouto.y)) {
                // About one cell in ten, or when no way to food is found, a random direction is
                // taken instead.
                const uint8_t way = roll < 900 ? way_to_food(s) : uint8_t(NO_DIRECTION);
                const uint8_t wanted =
                    way != NO_DIRECTION ? way : static_cast<uint8_t>(player.draw_below(4));
                // Every request is recorded as an input, so a direction already requested or
                // followed is not asked for again.
                if (wanted != s.glouto.requested && wanted != s.glouto.direction) {
                    model.request_direction(wanted);
                }
            } else if (s.glouto.direction != NO_DIRECTION && ghost_ahead(s, 3) &&
                       s.glouto.requested != opposite(s.glouto.direction)) {
                // The check on requested above keeps this reversal from being requested again on
                // every tick while the ghost stays ahead.
                model.request_direction(opposite(s.glouto.direction));
            }
            if (s.bombs > 0 && roll < 50 && ghost_near(s, 2)) {
                model.use_bomb();
            }
        } else if (roll < 40) {
            // About one new direction every quarter second of play.
            model.request_direction(static_cast<uint8_t>(player.draw_below(4)));
        } else if (roll == 40) {
            model.use_bomb();
        }
        // Pausing then resuming at once exercises the recorded pause commands without stopping
        // game time; under the banner both are ignored.
        if (roll == 41 && phase == Phase::Playing) {
            model.player_pause();
            model.player_pause();
        }
        // One tick period per loop, as the window advances.
        model.advance(model.tick_ms());
        for (const GameEvent& event : model.take_report()) {
            const bool sound =
                event.kind == EventKind::PlaySound || event.kind == EventKind::ReplaySound;
            // Both PlaySound and ReplaySound count as the same sound.
            result.pellets += sound && event.sound == Sound::Pellet;
            result.items += sound && event.sound == Sound::ItemEaten;
            result.bombs += sound && event.sound == Sound::Explosion;
            result.ghosts_eaten += sound && event.sound == Sound::GhostEaten;
            result.deaths += event.kind == EventKind::Caught;
            result.levels += event.kind == EventKind::LevelChanged;
        }
        ++result.ticks;
        // Checked after every tick against the score before it, so the first broken invariant
        // stops the game where it appeared.
        const QString broken = broken_invariant(model.state(), score_before);
        if (!broken.isEmpty()) {
            result.broken = broken;
            break;
        }
        score_before = model.state().score;
    }
    result.game_ms = model.now();
    result.score = model.state().score;
    result.level = model.state().level;
    result.phase = model.state().phase;
    return result;
}
