#pragma once
// The maze grid under the names the level and editor code uses; the game
// model's maze.h defines it.
#include "model/maze.h"

inline constexpr int NB_LIGNES = MAZE_ROWS;
inline constexpr int NB_COLONNES = MAZE_COLUMNS;
inline constexpr int TAILLE_CASE = CELL_SIZE;

using Grille = Grid;
