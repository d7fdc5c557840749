#pragma once
// The nine sound effects of the game, each made from a few synthesiser voices.

#include "synth.h"

#include <vector>

struct Effect {
    const char* file;  // name under the music folder
    synth::Buffer (*make)();
    double trimDb;  // offset from the common loudness
};

// In the order the game opens them.
const std::vector<Effect>& effects();
