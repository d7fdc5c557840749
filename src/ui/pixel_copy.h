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

// Copies `area` of `source` to `target` at `corner`, pixel for pixel (a
// painter's Source mode). Both images RGB32, ARGB32 or ARGB32_Premultiplied,
// of the same format.
bool copy(const QImage& source, const QRect& area, QImage& target, QPoint corner);

// Lays `area` of the premultiplied `source` over `target` at `corner` (a
// painter's SourceOver mode, with the same rounding). `target` is RGB32 or
// ARGB32_Premultiplied.
bool blend(const QImage& source, const QRect& area, QImage& target, QPoint corner);

// A strip of square frames side by side (`side` wide each, the first at
// x = `margin`) laid out again as a column of the same frames. A frame's rows
// then follow one another in memory instead of lying a strip's width apart:
// read cold at each tick, the column costs far fewer cache misses.
class FrameColumn {
public:
    FrameColumn() = default;
    FrameColumn(const QImage& strip, int side, int margin);
    // The column and the square in it showing the strip's frame `area`;
    // false when `area` is not one whole frame of that strip (the strip
    // changed since, or a square off the frames' edges).
    bool find_frame(const QImage& strip, const QRect& area, QRect& in_column) const;
    const QImage& image() const { return image_; }

private:
    QImage image_;
    qint64 strip_key_ = 0;
    int side_ = 0;
    int margin_ = 0;
    int frame_count_ = 0;
};

// Whether `area` (inside both images) holds the same pixels in `a` and `b`,
// two images of one 32-bit format.
bool same_pixels(const QImage& a, const QImage& b, const QRect& area);

}  // namespace pixels
