#pragma once
// The bonus items drawn into any square box (designed on a 26-pixel grid):
// cup, heart, star, hammer, bomb, mask and the invisibility figure.
#include <QPainter>

namespace item_art {

void drawCup(QPainter& p, const QRectF& box);
void drawHeart(QPainter& p, const QRectF& box);
void drawStar(QPainter& p, const QRectF& box);
void drawHammer(QPainter& p, const QRectF& box);
// sparkPhase 0 to 2 changes the flame of the fuse.
void drawBomb(QPainter& p, const QRectF& box, int sparkPhase);
void drawMask(QPainter& p, const QRectF& box);
void drawInvisible(QPainter& p, const QRectF& box);

}  // namespace item_art
