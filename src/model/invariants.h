#pragma once
// What must hold after every tick of any game, whatever the player does:
//  - no glouto and no ghost inside a wall (the glouto not in the ghost
//    house either), and none outside the maze (tunnels wrap at once);
//  - the pellets left are the pellet cells on the board (one more while a
//    bonus item lies on a pellet);
//  - the score never drops; lives stay between 0 and 7.
#include <QString>

#include "model/game_model.h"

// Empty when every rule holds for `now`, whose score one tick earlier was
// `score_before`; else what broke.
QString broken_invariant(const GameState& now, int32_t score_before = 0);
