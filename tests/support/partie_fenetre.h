#pragma once
// Driving the main window's game model from a test.
#include "main/main.h"

// Lets the game time run until the level banner ends, the window taking the
// events on the way (as its ticks would).
inline void passer_le_bandeau(TForm1& f) {
    GameModel& m = f.model_for_tests();
    if (m.timers().banner.armed()) {
        m.advance(m.timers().banner.deadline() - m.now());
        f.handle_report(m.take_report());
    }
}
