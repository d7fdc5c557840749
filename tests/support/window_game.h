#pragma once
// Driving the main window's game model from a test: game time passes and
// the window takes the model's events, as its ticks would have it.
#include "ui/main_window.h"

// Lets `ms` of game time pass.
inline void avancer(TForm1& f, int64_t ms) {
    f.model_for_tests().advance(ms);
    f.suivre_modele();
}

// Lets the game time run until the level banner ends.
inline void passer_le_bandeau(TForm1& f) {
    GameModel& m = f.model_for_tests();
    if (m.timers().banner.armed()) {
        avancer(f, m.timers().banner.deadline() - m.now());
    }
}

// A plain ghost put on the glouto: the next tick catches it.
inline void attraper_le_glouto(TForm1& f) {
    GameState& s = f.model_for_tests().setup_state();
    s.ghost_count = std::max(s.ghost_count, 1);
    Ghost& fantome = s.ghosts[0];
    fantome.x = s.glouto.x;
    fantome.y = s.glouto.y;
    fantome.edible = NOT_EDIBLE;
    fantome.eyes = false;
    fantome.exploding = false;
    fantome.half_step = false;
    s.glouto.mask = POWER_OFF;
    s.glouto.invisible = POWER_OFF;
    avancer(f, f.model_for_tests().tick_ms());
}

// The last level's last pellet eaten: the game is won.
inline void gagner_la_partie(TForm1& f) {
    GameModel& m = f.model_for_tests();
    GameState& s = m.setup_state();
    s.level = s.level_count;
    s.pellets_left = 0;
    m.check_level_end();
    f.suivre_modele();
}
