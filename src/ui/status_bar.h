#pragma once
// What the status bar shows, decided without a screen: the LCD digits of a
// number and the places of the hearts in the lives box.
#include <QList>
#include <cstdint>

// Index of the LCD picture for each of `chiffres` places: 0 to 9 for a
// digit, CHIFFRE_VIDE for a blank place. Short numbers are padded with
// blanks on the left; a number longer than `chiffres` digits shows its first
// `chiffres` digits.
inline constexpr int CHIFFRE_VIDE = 10;
QList<int> chiffres_lcd(int32_t valeur, int chiffres);

// Left edges of the hearts, centred in a box `largeur_boite` wide, with a
// gap of 4 pixels between hearts `largeur_coeur` wide.
QList<int> positions_vies(int largeur_boite, int largeur_coeur, int vies);

// Facing index of a direction in the sprite sheets: down, up, left, right.
int rang_direction(uint8_t direction);
