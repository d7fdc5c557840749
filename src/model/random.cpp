// The game's random generator.
#include "model/random.h"

// Unsigned overflow wraps modulo 2^32, which the recurrence relies on.
void Random::seed(uint32_t seed) {
    state_ = seed;
    draw();
}

int Random::draw() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}
