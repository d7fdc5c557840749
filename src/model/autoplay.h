#pragma once
// A player without a window: plays a game on the model with random
// commands drawn from its own seed, as fast as the machine goes, checking
// the invariants after every tick. Used by the headless tool and the tests.
#include <QString>
#include <cstdint>

#include "model/game_model.h"

struct AutoplayResult {
    QString broken;       // the first broken invariant, empty when none
    int64_t game_ms = 0;  // game time played
    int32_t score = 0;
    int ticks = 0;
    uint16_t level = 0;
    Phase phase = Phase::Stopped;
};

// Plays `setup` for up to `game_ms` of game time (or until the game ends)
// with a random player seeded by `player_seed`: it asks for a new direction
// now and then, sometimes uses a bomb, sometimes pauses and resumes. The
// model keeps the game played, so its inputs() replay it.
AutoplayResult autoplay(GameModel& model, const GameSetup& setup, uint32_t player_seed,
                        int64_t game_ms);
