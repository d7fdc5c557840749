#pragma once
// The application's icon for the desktop: the glouto about to eat a pellet
// on a rounded dark-blue tile. Drawn with any QPainter, so the same drawing
// gives the PNG sizes and the scalable SVG.
#include <QPainter>

namespace app_icon {

// The PNG sizes the desktop's icon theme gets, in pixels.
inline constexpr int SIZES[] = {16, 24, 32, 48, 64, 128, 256};

// Draws the icon into the square (0, 0, size, size).
void draw(QPainter& p, double size);

}  // namespace app_icon
