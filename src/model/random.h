#pragma once
// The game's one random generator. Every random choice of a game (ghost
// directions and colours, bonus items, their times and places) draws from
// it, so a game started from the same seed with the same inputs replays
// exactly.
//
// A draw sets seed = seed * 22695477 + 1 (mod 2^32) and returns bits 16 to 30
// of the new seed: a number from 0 to 32767. Seeding sets the seed and makes
// one draw whose result is discarded.
#include <cstdint>

class Random {
public:
    void seed(uint32_t seed);
    int draw();
    // A draw modulo n (n > 0).
    int draw_below(int n) { return draw() % n; }
    uint32_t state() const { return state_; }

private:
    uint32_t state_ = 0;
};
