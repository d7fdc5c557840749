#pragma once
// The maze grid: 17 rows by 27 columns of 16-bit cell codes, row-major,
// row 0 at the top. A cell is 26 pixels square, so the maze covers 702 x 442
// pixels. Codes: 0 pellet, 1 power pellet, 2 empty corridor, 3 ghost house,
// 4 to 11 walls of eight colours, 80 + i bonus item i.
#include <array>
#include <cstdint>

inline constexpr int NB_LIGNES = 17;
inline constexpr int NB_COLONNES = 27;
inline constexpr int TAILLE_CASE = 26;

using Grille = std::array<std::array<int16_t, NB_COLONNES>, NB_LIGNES>;
