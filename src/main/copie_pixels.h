#pragma once
// Small rectangles copied between 32-bit images without a painter: the
// frame of the game is rebuilt on every tick from a dozen 26 x 26 squares,
// and opening a QPainter for them costs more than the copies themselves.
//
// Both functions clip to the two images, as a painter would, and do nothing
// (returning false) when an image is not one of the 32-bit formats they
// handle, so the caller can fall back to a painter.
#include <QImage>

namespace pixels {

// Copies `zone` of `source` to `cible` at `coin`, pixel for pixel (a
// painter's Source mode). Both images RGB32, ARGB32 or ARGB32_Premultiplied,
// of the same format.
bool copier(const QImage& source, const QRect& zone, QImage& cible, QPoint coin);

// Lays `zone` of the premultiplied `source` over `cible` at `coin` (a
// painter's SourceOver mode, with the same rounding). `cible` is RGB32 or
// ARGB32_Premultiplied.
bool superposer(const QImage& source, const QRect& zone, QImage& cible, QPoint coin);

// Whether `zone` (inside both images) holds the same pixels in `a` and `b`,
// two images of one 32-bit format.
bool egaux(const QImage& a, const QImage& b, const QRect& zone);

}  // namespace pixels
