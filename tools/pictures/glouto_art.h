#pragma once
// The glouto drawn at any size: a round yellow character with a mouth and an
// eye. Facings follow the order of the sprite sheets: 0 down, 1 up, 2 left,
// 3 right.
#include <QPainter>

namespace glouto_art {

enum class Style { Plain, Masked, Invisible };

// mouthDegrees 0 draws the closed mouth as a short line.
void draw(QPainter& p, QPointF centre, double radius, int facing, double mouthDegrees,
          Style style = Style::Plain);

// Frame 0 to 11 of the death: the body folds away (mouth opening all the way
// round), then a small burst of rays fades out.
void drawDying(QPainter& p, QPointF centre, double radius, int frame);

// The glouto with crossed-out eyes and its tongue out (game over).
void drawDead(QPainter& p, QPointF centre, double radius);

}  // namespace glouto_art
