#pragma once
// The game's one random generator. Every random choice of the game (ghost
// directions and colours, bonus items and their places) draws from it, so a
// fixed seed replays a game's choices exactly.
//
// A draw sets seed = seed * 22695477 + 1 (mod 2^32) and returns bits 16 to 30
// of the new seed: a number from 0 to 32767. Seeding sets the seed and makes
// one draw whose result is discarded.
#include <cstdint>

class Aleatoire {
public:
    void semer(uint32_t graine);
    // Seeds with the current time in whole seconds.
    void semer_avec_horloge();
    int tirer();
    // A draw modulo n (n > 0).
    int tirer_modulo(int n) { return tirer() % n; }
    uint32_t graine() const { return graine_; }

private:
    uint32_t graine_ = 0;
};
