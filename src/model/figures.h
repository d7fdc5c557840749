#pragma once
// The moving figures: the glouto and the ghosts, and what lies on the maze
// for a while (the bonus item, the score pop-ups). Plain values: the game
// model owns and changes them.
//
// Positions are the top-left pixel of the 26 x 26 figure in the maze.
#include <cstdint>

#include "model/maze.h"

// A power's state on the glouto: off, on, or on and blinking off (the last
// seconds of the power show the special picture every other 150 ms).
enum PowerState : uint8_t { POWER_OFF = 0, POWER_ON = 1, POWER_BLINK = 2 };

struct Glouto {
    int16_t x = 0, y = 0;
    int16_t step = 1;  // pixels per tick
    uint8_t direction = NO_DIRECTION;
    uint8_t requested = NO_DIRECTION;       // waits until it can be taken
    uint8_t last_direction = NO_DIRECTION;  // faced when stopped by a wall
    bool dead = false;
    uint8_t mask = POWER_OFF;       // eats ghosts it touches
    uint8_t invisible = POWER_OFF;  // ghosts pass through it
};

// What a ghost is doing: wandering at random, chasing the glouto, fleeing
// from it (edible), or going home as eyes.
enum class GhostMode : uint8_t { Wander, Chase, Flee, Eyes };

// Edible state: no, yes, or yes and blinking (the last three seconds).
enum Edible : uint8_t { NOT_EDIBLE = 0, EDIBLE = 1, EDIBLE_BLINK = 2 };

struct Ghost {
    int16_t x = 0, y = 0;
    int16_t step = 1;
    uint8_t direction = DOWN;
    uint8_t colour = 0;  // 0 to 4, one picture each
    uint8_t edible = NOT_EDIBLE;
    bool eyes = false;       // eaten: going home
    bool half_step = true;   // at half speed, moves on every other tick
    bool exploding = false;  // blown up by a bomb, frozen
    GhostMode mode = GhostMode::Wander;
    int16_t target_x = 0, target_y = 0;
};

// Bonus item kinds, in the order of their pictures and codes (80 + kind).
enum ItemKind : uint8_t { CUP, HEART, STAR, HAMMER, BOMB, MASK, INVISIBILITY, ITEM_KINDS };

struct BonusItem {
    bool present = false;
    int16_t row = 0, column = 0;
    int16_t under = 0;  // the code the item covers, given back when it goes
    uint8_t frame = 0;  // picture shown: 0 still, 1 and 2 the shake
    uint8_t step = 0;   // animation step, 0 to 6
};

// A "100" over an eaten ghost: (x, y) is the ghost's top-left corner when
// it was eaten; it rises one pixel every 50 ms while age runs from 0 to 10.
struct Popup {
    int16_t x = 0, y = 0;
    int16_t age = 0;
};
