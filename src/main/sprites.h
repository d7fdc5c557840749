#pragma once
// One moving figure: the glouto, or one of the five ghost slots.
//
// Positions are the top-left pixel of the 26 x 26 figure in the play area.
// Direction codes: 0 up (y decreases), 1 down, 2 right, 3 left, 4 none.
// `image` is the ghost's body frame; the ghost animation thread flips it while
// the GUI thread draws, hence the shared value.
#include <QString>
#include <cstdint>

#include "threads/shared_value.h"

enum Direction : uint8_t { HAUT = 0, BAS = 1, DROITE = 2, GAUCHE = 3, AUCUNE = 4 };

// 0 <-> 1, 2 <-> 3, anything else gives 1.
constexpr uint8_t opposee(uint8_t direction) {
    switch (direction) {
        case HAUT:
            return BAS;
        case BAS:
            return HAUT;
        case DROITE:
            return GAUCHE;
        case GAUCHE:
            return DROITE;
        default:
            return BAS;
    }
}

class Sprites {
public:
    int16_t x = 0, y = 0;
    int16_t x_prec = 0, y_prec = 0;
    uint16_t delai = 0;
    int16_t pas = 0;
    uint16_t couleur = 0;
    SharedValue<uint16_t> image{0};
    uint16_t mangeable = 0;
    uint16_t mort = 0;
    uint16_t ralenti = 0;
    uint16_t cible_x = 0, cible_y = 0;
    uint16_t masque = 0;
    uint16_t invisible = 0;
    QString mode;
    uint8_t direction = 0;
    uint8_t direction_demandee = 0;
    uint8_t derniere_direction = 0;
    uint8_t explose = 0;
};
