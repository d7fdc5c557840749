#pragma once
// What the status bar shows, decided without a screen: the LCD digits of a
// number and the places of the hearts in the lives box.
#include <QList>
#include <cstdint>

// Index of the LCD picture for each of `digits` places: 0 to 9 for a
// digit, BLANK_DIGIT for a blank place. Short numbers are padded with
// blanks on the left; a number longer than `digits` digits shows its first
// `digits` digits.
inline constexpr int BLANK_DIGIT = 10;
QList<int> lcd_digits(int32_t value, int digits);

// Left edges of the hearts, centred in a box `box_width` wide, with a
// gap of 4 pixels between hearts `heart_width` wide.
QList<int> heart_positions(int box_width, int heart_width, int lives);

// Facing index of a direction in the sprite sheets: down, up, left, right.
int facing_index(uint8_t direction);
