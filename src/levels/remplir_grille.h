#pragma once
// Loading one level of a level text into the maze grid.
#include <QByteArray>
#include <cstdint>

#include "levels/grille.h"

class Game;

enum class ResultatNiveau {
    Ok,              // the level's codes are in the grid (none for a level beyond the text)
    TexteVide,       // no level text at all
    NiveauInvalide,  // a level line is too short, not decimal, or holds a code above 11
};

// Reads level `niveau` of `texte` (with `lignes_entete` header lines after
// line 0) with the game model's level reader (`plateau`'s geometry is the
// game's) and copies its codes row by row into `grille`
// from row 0, column 0; cells that receive no code keep their value.
// On Ok, `pastilles_restantes` is the number of codes 0 and 1 copied and
// `nb_niveaux` the text's level count. On any other result nothing changes.
ResultatNiveau remplir_grille(Game& plateau, const QByteArray& texte, int lignes_entete, int niveau,
                              Grille& grille, int16_t& pastilles_restantes, uint16_t& nb_niveaux);
