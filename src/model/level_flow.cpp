// The life of a game: new game, level start with its banner, figure
// placement, level cleared, death and lives, game lost and won, pause.
//
//   new game ──> banner (4.5 s) ──> playing ──> banner of the next level
//                                    │  │  └──> won: ScoreOffered 4 s later
//                                    │  └─ caught ──> dying (2.7 s) ──> banner again
//                                    │                   └─ last life ──> game over:
//                                    │                      circle (3 s), lost panel
//                                    └─ pause <──> playing
#include "model/game_model.h"
#include "model/level_text.h"

namespace {

constexpr int START_LIVES = 3;
constexpr int LEVEL_BONUS = 1000;

}  // namespace

void GameModel::start_game(const GameSetup& setup) {
    setup_ = setup;
    inputs_.clear();
    report_.clear();
    stop_timers();
    now_ = 0;
    // A tick length of zero or less falls back to 10.
    tick_ms_ = setup.tick_ms > 0 ? setup.tick_ms : 10;
    random_.seed(setup.seed);
    // The whole state is reset before the fields below are set. The events that follow report the
    // fresh values.
    state_ = GameState{};

    GameState& s = state_;
    s.level = static_cast<uint16_t>(setup.first_level > 0 ? setup.first_level : 1);
    s.phase = Phase::Playing;
    s.lives = START_LIVES;
    s.score = 0;
    s.bombs = 0;
    post(EventKind::LivesChanged);
    post(EventKind::ScoreChanged);
    post(EventKind::BombsChanged);
    // Difficulty 0 gives 4 ghosts that notice the glouto within 2 cells, and 2 gives 5 ghosts
    // within 5 cells. Any other value gives 4 ghosts within 4 cells.
    switch (setup.difficulty) {
        case 0:
            s.ghosts_wanted = 4;
            s.ghost_range = 2;
            break;
        case 2:
            s.ghosts_wanted = 5;
            s.ghost_range = 5;
            break;
        default:
            s.ghosts_wanted = 4;
            s.ghost_range = 4;
            break;
    }
    s.ghost_count = s.ghosts_wanted;
    power_pellet_next_ = 0;
    enable(timers_.power_pellet_blink);
    // start_level stops the game when the level cannot be read, so the loop starts only if the
    // phase is still Playing.
    start_level();
    if (s.phase == Phase::Playing) {
        start_loop();
    }
}

void GameModel::stop() {
    stop_timers();
    state_.phase = Phase::Stopped;
}

void GameModel::start_level() {
    GameState& s = state_;
    int pellets = 0;
    uint16_t levels = s.level_count;
    // levels goes in as the known level count and comes back as the count that fill_grid reports.
    const level_text::Result result = level_text::fill_grid(setup_.level_text, setup_.header_lines,
                                                            s.level, s.grid, pellets, levels);
    if (result != level_text::Result::Ok) {
        stop();
        post(EventKind::LevelUnreadable);
        return;
    }
    // The flag is cleared without restoring the covered cell, so the remove_item call in
    // show_level does nothing. The old item's saved code is then never written into the new grid.
    s.item.present = false;
    post(EventKind::LevelChanged);
    // Cells a short last level leaves from the level before count too: each
    // pellet on the board is one to eat.
    s.pellets_left = count_pellets(s.grid);
    s.level_count = levels;
    post(EventKind::MazeChanged);
    show_level();
}

// waiting_start stays true until on_banner. The items timer restarts with a fresh random wait, and
// every power, edibility and item-frame timer is switched off.
void GameModel::show_level() {
    GameState& s = state_;
    s.waiting_start = true;
    post(EventKind::StopSounds);

    remove_item();
    enable(timers_.items, false);
    schedule_next_item();
    enable(timers_.items);
    for (GameTimer* t :
         {&timers_.mask, &timers_.mask_blink, &timers_.invisible, &timers_.invisible_blink,
          &timers_.edible, &timers_.edible_warning, &timers_.item_frames}) {
        enable(*t, false);
    }

    place_figures();
    post(EventKind::BannerShown);
    enable(timers_.banner);
    post_sound(EventKind::ReplaySound, Sound::LevelStart);
}

// count is both the index of the new ghost and, on return, the number placed. The colour is
// redrawn from five values until no earlier ghost has it.
void GameModel::add_ghost(int column, int row, int& count) {
    const int n = count;
    Ghost& g = state_.ghosts[n];
    g.x = static_cast<int16_t>(column * CELL_SIZE);
    g.y = static_cast<int16_t>(row * CELL_SIZE);
    static constexpr uint8_t DIRECTIONS[4] = {DOWN, UP, LEFT, RIGHT};
    g.direction = DIRECTIONS[random_.draw_below(4)];
    g.step = static_cast<int16_t>(ghost_step_);
    g.edible = NOT_EDIBLE;
    g.eyes = false;
    g.half_step = true;
    g.exploding = false;
    bool taken = true;
    while (taken) {
        g.colour = static_cast<uint8_t>(random_.draw_below(5));
        taken = false;
        for (int j = 0; j < n; ++j) {
            taken = taken || state_.ghosts[j].colour == g.colour;
        }
    }
    count = n + 1;
}

// Cells are scanned in reading order. The glouto takes the first pellet or corridor cell from row
// 1 and column 1 on, and each ghost-house cell takes one ghost until enough are placed. Every
// power pellet cell is listed.
void GameModel::place_figures() {
    GameState& s = state_;
    s.power_pellet_cells.clear();
    s.ghost_count = s.ghosts_wanted;
    const int wanted = s.ghost_count;
    int placed = 0;
    bool glouto_placed = false;
    int glouto_row = 0, glouto_column = 0;

    for (int row = 0; row < MAZE_ROWS; ++row) {
        for (int column = 0; column < MAZE_COLUMNS; ++column) {
            const int k = s.grid[row][column];
            if ((k == cell::PELLET || k == cell::CORRIDOR) && row >= 1 && column >= 1 &&
                !glouto_placed) {
                s.glouto.x = static_cast<int16_t>(column * CELL_SIZE);
                s.glouto.y = static_cast<int16_t>(row * CELL_SIZE);
                glouto_row = row;
                glouto_column = column;
                glouto_placed = true;
            } else if (k == cell::GHOST_HOUSE && placed < wanted) {
                add_ghost(column, row, placed);
            } else if (k == cell::POWER_PELLET) {
                s.power_pellet_cells.emplace_back(row, column);
            }
        }
    }

    // Extra ghosts share the cells of the first ones. Without any ghost
    // house there is no cell to share: the level is played without ghosts.
    if (placed == 0) {
        s.ghost_count = 0;
    }
    const int first = placed;
    // Extra ghosts are assigned in a round. For example, with 2 house cells and 5 ghosts wanted,
    // ghosts 2, 3 and 4 start on the cells of ghosts 0, 1 and 0.
    for (int j = 0; placed < wanted && first > 0; j = (j + 1) % first) {
        add_ghost(s.ghosts[j].x / CELL_SIZE, s.ghosts[j].y / CELL_SIZE, placed);
    }

    // First direction: the first open cell to the right, below, to the left;
    // up otherwise. A cell outside the grid counts as closed.
    const auto open = [&s](int row, int column) {
        if (row < 0 || column < 0 || row >= MAZE_ROWS || column >= MAZE_COLUMNS) {
            return false;
        }
        const int k = s.grid[row][column];
        return k == cell::PELLET || k == cell::CORRIDOR;
    };
    Glouto& g = s.glouto;
    // Only the glouto's start cell is looked at, never the cell above it. UP is chosen without a
    // test.
    if (open(glouto_row, glouto_column + 1)) {
        g.direction = RIGHT;
    } else if (open(glouto_row + 1, glouto_column)) {
        g.direction = DOWN;
    } else if (open(glouto_row, glouto_column - 1)) {
        g.direction = LEFT;
    } else {
        g.direction = UP;
    }
    // A pending request, death and both powers are cleared at every level start and after every
    // lost life.
    g.requested = NO_DIRECTION;
    g.dead = false;
    g.mask = POWER_OFF;
    g.invisible = POWER_OFF;
}

void GameModel::on_banner() {
    enable(timers_.banner, false);
    post(EventKind::BannerHidden);
    state_.waiting_start = false;
    // A level with nothing to eat (from a file made elsewhere) would never
    // end: it counts as cleared as soon as its banner is gone.
    if (state_.pellets_left == 0) {
        check_level_end();
    }
}

// The level number is raised before the comparison, and the bonus is paid even when the last level
// ends the game. For example, clearing level 3 of 3 gives level 4, which is above the count, so
// the game is won.
void GameModel::check_level_end() {
    GameState& s = state_;
    if (s.pellets_left != 0) {
        return;
    }
    s.level += 1;
    s.score += LEVEL_BONUS;
    post(EventKind::ScoreChanged);
    if (s.level > s.level_count) {
        game_won();
    } else {
        enable(timers_.banner);
        start_level();
    }
}

void GameModel::begin_death() {
    GameState& s = state_;
    // Setting the phase to Dying also ends the ghosts' loop for this tick, because that loop runs
    // only while the phase is Playing.
    s.glouto.dead = true;
    s.death_frame = 0;
    s.phase = Phase::Dying;
    // Lives never go below zero.
    if (s.lives > 0) {
        s.lives -= 1;
    }
    post(EventKind::Caught);
    post(EventKind::LivesChanged);
    timers_.death.restart(now_);
    timers_.death_frames.restart(now_);
    post_sound(EventKind::PlaySound, Sound::GloutoCaught);
}

void GameModel::on_death_frame() {
    state_.death_frame += 1;
}

void GameModel::on_death() {
    GameState& s = state_;
    enable(timers_.death, false);
    enable(timers_.death_frames, false);
    s.glouto.dead = false;
    // lives was already lowered by begin_death, so the game is lost when a catch takes the last
    // life, as when 1 life becomes 0. The phase returns to Playing only after show_level has
    // placed the figures again.
    if (s.lives > 0) {
        remove_item();
        post(EventKind::LifeResumed);
        show_level();
        s.phase = Phase::Playing;
        start_loop();
    } else {
        game_lost();
    }
}

void GameModel::game_lost() {
    state_.phase = Phase::GameOver;
    post(EventKind::StopSounds);
    enable(timers_.game_over);
    post_sound(EventKind::ReplaySound, Sound::GameLost);
    post(EventKind::GameLost);
}

void GameModel::on_game_over() {
    stop_timers();
    post(EventKind::LostPanel);
    post(EventKind::ScoreOffered);
}

void GameModel::game_won() {
    state_.phase = Phase::Won;
    stop_timers();
    post(EventKind::GameWon);
    enable(timers_.game_won);
}

void GameModel::on_game_won() {
    enable(timers_.game_won, false);
    post(EventKind::ScoreOffered);
}

// Pausing is allowed only while playing with a living glouto. Any other phase is left as it is.
void GameModel::toggle_pause_unrecorded() {
    GameState& s = state_;
    if (s.phase == Phase::Paused) {
        s.phase = Phase::Playing;
        start_loop();
        post(EventKind::Unpaused);
    } else if (s.phase == Phase::Playing && !s.glouto.dead) {
        s.phase = Phase::Paused;
        post(EventKind::Paused);
    }
}
