#pragma once
// The key of each kind of data file, the same for reading and writing.
#include <cstdint>

inline constexpr uint16_t CLE_CONF = 58;      // data/conf.inf
inline constexpr uint16_t CLE_NIVEAUX = 149;  // personal level files (*.niv)
inline constexpr uint16_t CLE_RECENTS = 203;  // data/inf001
inline constexpr uint16_t CLE_OPTIONS = 71;   // data/inf002
inline constexpr uint16_t CLE_SCORES = 162;   // data/inf003, also bit-packed
inline constexpr uint16_t CLE_SERVEUR = 45;   // data/synGame
inline constexpr uint16_t CLE_CLAVIER = 186;  // data/clavier
inline constexpr uint16_t CLE_LANGUES = 97;   // data/languages/<code>
