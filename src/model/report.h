#pragma once
// What the game model reports after a command or a lapse of game time: a
// list of events in the order they happened (sounds to start or stop, maze
// cells whose tile changed, banners and panels to show, status-bar figures
// that changed). The window takes the list, draws and plays it; the figures
// themselves are redrawn from the model's state after each lapse of time.
#include <cstdint>
#include <vector>

// The sound effects, in the order of the sound bank.
enum class Sound : uint8_t {
    Pellet,
    PowerPellet,
    ItemEaten,
    Explosion,
    GameLost,
    LevelStart,
    GhostEaten,
    ItemPlaced,
    GloutoCaught,
};

enum class EventKind : uint8_t {
    PlaySound,     // sound: starts unless it already plays
    ReplaySound,   // sound: starts again from its beginning
    StopSounds,    // every effect stops
    CellChanged,   // row, column: the tile there changed
    MazeChanged,   // a new level's grid: every tile
    PowerPellets,  // the power pellets show another frame
    ScoreChanged,
    LivesChanged,
    LevelChanged,
    BombsChanged,
    BannerShown,  // the level banner: nothing moves until it ends
    BannerHidden,
    Paused,
    Unpaused,
    Caught,       // the glouto is caught: its death plays
    LifeResumed,  // after a death with lives left the level goes on
    GameLost,     // the closing circle begins
    LostPanel,    // the circle is done: the lost panel shows
    GameWon,
    ScoreOffered,     // the game is over: its score may enter the table
    LevelUnreadable,  // the game stopped on a damaged level
};

struct GameEvent {
    EventKind kind;
    int row = 0;                  // CellChanged
    int column = 0;               // CellChanged
    Sound sound = Sound::Pellet;  // PlaySound, ReplaySound
};

using Report = std::vector<GameEvent>;
