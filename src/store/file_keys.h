#pragma once
// The key of each kind of data file, the same for reading and writing.
#include <cstdint>

inline constexpr uint16_t FILE_KEY_CONF = 58;           // data/conf.inf
inline constexpr uint16_t FILE_KEY_LEVELS = 149;        // personal level files (*.niv)
inline constexpr uint16_t FILE_KEY_RECENT_FILES = 203;  // data/inf001
inline constexpr uint16_t FILE_KEY_OPTIONS = 71;        // data/inf002
inline constexpr uint16_t FILE_KEY_SCORES = 162;        // data/inf003, also bit-packed
inline constexpr uint16_t FILE_KEY_SERVER = 45;         // data/synGame
inline constexpr uint16_t FILE_KEY_KEY_BINDINGS = 186;  // data/clavier
inline constexpr uint16_t FILE_KEY_LANGUAGES = 97;      // data/languages/<code>
