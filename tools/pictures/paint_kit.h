#pragma once
// Small drawing helpers shared by the picture modules: blank canvases,
// colour mixing, stars, hearts, sparkles and a seeded random sequence (the
// pictures must come out identical on every run).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

namespace kit {

// A canvas of w x h pixels, black when opaque, fully transparent otherwise.
QImage canvas(int w, int h, bool opaque);

// Antialiased, smooth-transform painter settings.
void prepare(QPainter& p);

// A canvas painted by draw(QPainter&), the painter ended before it returns.
template <typename Draw>
QImage drawn(int w, int h, bool opaque, Draw draw) {
    QImage img = canvas(w, h, opaque);
    {
        QPainter p(&img);
        prepare(p);
        draw(p);
    }
    return img;
}

QColor mix(const QColor& a, const QColor& b, double t);
QColor lighter(const QColor& c, double t);
QColor darker(const QColor& c, double t);
QColor withAlpha(QColor c, double alpha);

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees);
QPainterPath heartPath(const QRectF& box);

// A four-pointed twinkle with a soft glow.
void sparkle(QPainter& p, QPointF centre, double radius, const QColor& colour);

// Next value in [0, 1) of a linear congruential sequence; the caller keeps
// the state and starts it from a fixed seed.
double nextRandom(uint32_t& state);

}  // namespace kit
