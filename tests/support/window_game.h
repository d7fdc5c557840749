#pragma once
// Driving the main window's game model from a test: game time passes and
// the window takes the model's events, as its ticks would have it.
#include "ui/main_window.h"

// Lets `ms` of game time pass.
inline void advance_game_time(MainWindow& f, int64_t ms) {
    f.model_for_tests().advance(ms);
    f.follow_model();
}

// Lets the game time run until the level banner ends.
inline void skip_banner(MainWindow& f) {
    GameModel& m = f.model_for_tests();
    if (m.timers().banner.armed()) {
        advance_game_time(f, m.timers().banner.deadline() - m.now());
    }
}

// A plain ghost put on the glouto: the next tick catches it.
inline void catch_the_glouto(MainWindow& f) {
    GameState& s = f.model_for_tests().setup_state();
    s.ghost_count = std::max(s.ghost_count, 1);
    Ghost& ghost = s.ghosts[0];
    ghost.x = s.glouto.x;
    ghost.y = s.glouto.y;
    ghost.edible = NOT_EDIBLE;
    ghost.eyes = false;
    ghost.exploding = false;
    ghost.half_step = false;
    s.glouto.mask = POWER_OFF;
    s.glouto.invisible = POWER_OFF;
    advance_game_time(f, f.model_for_tests().tick_ms());
}

// The last level's last pellet eaten: the game is won.
inline void win_the_game(MainWindow& f) {
    GameModel& m = f.model_for_tests();
    GameState& s = m.setup_state();
    s.level = s.level_count;
    s.pellets_left = 0;
    m.check_level_end();
    f.follow_model();
}
