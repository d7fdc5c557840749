/*
 * Provides the low-level drawing pieces the picture modules build on: fixed-resolution canvases,
 * painter settings, integer colour blending, star and heart outlines, a sparkle mark and a
 * repeatable pseudo-random sequence. lighter and darker go through mix, and sparkle combines
 * withAlpha, lighter and starPath.
 */
#include "paint_kit.h"

#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kit {

QImage canvas(int w, int h, bool opaque) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(opaque ? QColor(0, 0, 0) : QColor(0, 0, 0, 0));
    // A fixed 96 dpi, so the files do not depend on the machine's screen.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Each channel moves linearly from a to b and is rounded, so t = 0 returns a, t = 1 returns b,
    // and t = 0.5 between 0 and 255 gives 128.
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor lighter(const QColor& c, double t) {
    return mix(c, QColor(255, 255, 255, c.alpha()), t);
}

QColor darker(const QColor& c, double t) {
    return mix(c, QColor(0, 0, 0, c.alpha()), t);
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees) {
    QPainterPath path;
    const double step = std::numbers::pi / points;
    // Subtracting a quarter turn puts vertex 0 straight above the centre, since y grows downward;
    // turnDegrees then turns the star clockwise from there.
    const double turn = turnDegrees * std::numbers::pi / 180.0 - std::numbers::pi / 2;
    // Vertices alternate outer and inner, half a point apart: a five-pointed star has ten vertices
    // 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(turn + i * step),
                         centre.y() + r * std::sin(turn + i * step));
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(const QRectF& box) {
    const double w = box.width();
    const double h = box.height();
    const double x = box.left();
    const double y = box.top();
    QPainterPath path;
    // The outline starts at the notch between the lobes, runs down the left lobe to the tip at
    // bottom centre and back up the right lobe.
    path.moveTo(x + w * 0.5, y + h * 0.26);
    path.cubicTo(x + w * 0.38, y - h * 0.02, x - w * 0.02, y + h * 0.0, x + w * 0.0, y + h * 0.34);
    path.cubicTo(x + w * 0.02, y + h * 0.6, x + w * 0.3, y + h * 0.76, x + w * 0.5, y + h);
    path.cubicTo(x + w * 0.7, y + h * 0.76, x + w * 0.98, y + h * 0.6, x + w, y + h * 0.34);
    path.cubicTo(x + w * 1.02, y + h * 0.0, x + w * 0.62, y - h * 0.02, x + w * 0.5, y + h * 0.26);
    path.closeSubpath();
    return path;
}

void sparkle(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, withAlpha(colour, 0.8));
    glow.setColorAt(1.0, withAlpha(colour, 0.0));
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(lighter(colour, 0.6));
    p.drawPath(starPath(centre, radius, radius * 0.22, 4, 0));
    p.restore();
}

double nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits keeps the top 24, and dividing by 2^24 maps them into [0, 1); the
    // largest result is (2^24 − 1) / 2^24, just below 1.
    return (state >> 8) / double(1u << 24);
}

}  // namespace kit
