#pragma once
// A player without a window: plays a game on the model with commands drawn
// from its own seed, as fast as the machine goes, checking the invariants
// after every tick. Used by the headless tool and the tests.
//
// Two styles: a random player (a new direction now and then, a bomb or a
// pause at random), and a greedy one that runs to the nearest food around
// the ghosts, with some random turns, and bombs ghosts that come close; it
// lives longer, clears levels and eats ghosts and items.
#include <QString>
#include <cstdint>

#include "model/game_model.h"

enum class PlayerStyle { Random, Greedy };

struct AutoplayResult {
    QString broken;       // the first broken invariant, empty when none
    int64_t game_ms = 0;  // game time played
    int32_t score = 0;
    int ticks = 0;
    uint16_t level = 0;
    Phase phase = Phase::Stopped;
    // What the game went through, from its events.
    int pellets = 0, items = 0, bombs = 0, ghosts_eaten = 0, deaths = 0, levels = 0;
};

// Plays `setup` for up to `game_ms` of game time (or until the game ends)
// with a player of `style` seeded by `player_seed`. The model keeps the game
// played, so its inputs() replay it.
AutoplayResult autoplay(GameModel& model, const GameSetup& setup, uint32_t player_seed,
                        int64_t game_ms, PlayerStyle style = PlayerStyle::Random);
