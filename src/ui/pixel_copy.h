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

// A strip of square frames side by side (`cote` wide each, the first at
// x = `marge`) laid out again as a column of the same frames. A frame's rows
// then follow one another in memory instead of lying a strip's width apart:
// read cold at each tick, the column costs far fewer cache misses.
class Colonne {
public:
    Colonne() = default;
    Colonne(const QImage& bande, int cote, int marge);
    // The column and the square in it showing the strip's frame `zone`;
    // false when `zone` is not one whole frame of that strip (the strip
    // changed since, or a square off the frames' edges).
    bool cadre(const QImage& bande, const QRect& zone, QRect& dans_colonne) const;
    const QImage& image() const { return image_; }

private:
    QImage image_;
    qint64 cle_bande_ = 0;
    int cote_ = 0;
    int marge_ = 0;
    int images_ = 0;
};

// Whether `zone` (inside both images) holds the same pixels in `a` and `b`,
// two images of one 32-bit format.
bool egaux(const QImage& a, const QImage& b, const QRect& zone);

}  // namespace pixels
