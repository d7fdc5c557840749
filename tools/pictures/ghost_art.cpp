/*
 * Draws a ghost scaled to fill a box with QPainter: a dome-topped body whose lower edge is a wavy
 * skirt, shaded with a radial gradient, then a face chosen by the Look. draw first picks the body
 * and feature colours from the look. It then builds the outline with bodyPath and adds either the
 * round eyes from drawEyes or the gloating or frightened face drawn inline. EyesOnly skips the
 * body and draws only outlined eyes. The painter's state is saved on entry and restored on both
 * return paths, so callers see no pen, brush or colour change.
 */
#include "ghost_art.h"

#include "paint_kit.h"

#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace ghost_art {
namespace {

// Qt's y axis grows downward, so facing 0 (down) is +y; any value outside 0 to 2 is treated as
// facing right.
QPointF facingVector(int facing) {
    switch (facing) {
        case 0:
            return {0, 1};
        case 1:
            return {0, -1};
        case 2:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

// The outline starts at the bottom left, runs up the left side to half a width below the top, and
// crosses the top as a semicircle of the box's width (from 180 to 0 degrees, clockwise). It then
// samples the skirt from right to left, and closeSubpath joins it back to the start.
QPainterPath bodyPath(const QRectF& box, int bodyFrame) {
    const double w = box.width();
    const double left = box.left();
    const double right = box.right();
    const double top = box.top();
    const double bottom = box.bottom();
    // The skirt rises at most 17% of the box height; frame 1 shifts the cosine by pi, so its
    // crests fall where frame 0 has troughs.
    const double amp = 0.17 * box.height();
    const double phase = bodyFrame == 0 ? 0.0 : std::numbers::pi;
    QPainterPath path;
    // The start point matches the skirt's last sample at u = 1: cos(6pi) = 1 puts frame 0 at the
    // bottom, and cos(7pi) = -1 puts frame 1 at bottom - amp, so closing the path adds no step.
    path.moveTo(left, bottom - (bodyFrame == 0 ? 0 : amp));
    path.lineTo(left, top + w / 2);
    path.arcTo(QRectF(left, top, w, w), 180, -180);
    const int samples = 36;
    for (int i = 0; i <= samples; ++i) {
        const double u = double(i) / samples;
        // Three full cosine periods span the width. For example, at u = 1/6 on frame 0, cos(pi) =
        // -1 gives y = bottom - amp, the top of a notch between two points of the skirt.
        const double y =
            bottom - amp * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * 3 * u + phase));
        path.lineTo(right - w * u, y);
    }
    path.closeSubpath();
    return path;
}

// Each white is shifted 0.05w toward the facing, and each pupil another 0.075w from its white, so
// the pupils lead the whites. bob moves both eyes down, and outlined eyes are slightly larger and
// get a grey pen.
void drawEyes(QPainter& p, const QRectF& box, QPointF d, double bob, bool outlined) {
    const double w = box.width();
    const double cx = box.center().x();
    const double ey = box.top() + 0.4 * box.height() + bob;
    const double rx = (outlined ? 0.17 : 0.155) * w;
    const double ry = (outlined ? 0.2 : 0.19) * w;
    for (const double side : {-1.0, 1.0}) {
        const QPointF white(cx + side * 0.215 * w + d.x() * 0.05 * w, ey + d.y() * 0.05 * w);
        p.setPen(outlined ? QPen(QColor(70, 70, 110), std::max(0.6, w / 36)) : Qt::NoPen);
        p.setBrush(QColor(250, 250, 255));
        p.drawEllipse(white, rx, ry);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 45, 200));
        p.drawEllipse(white + d * (0.075 * w), 0.09 * w, 0.09 * w);
    }
}

}  // namespace

void draw(QPainter& p, const QRectF& box, const QColor& colour, int facing, int bodyFrame,
          Look look) {
    p.save();
    const QPointF d = facingVector(facing);
    const double w = box.width();
    const double h = box.height();
    const double cx = box.center().x();

    if (look == Look::EyesOnly) {
        // The bob of 0.6 on frame 1 is in painter units, not scaled by the box, so the floating
        // eyes move the same distance at any size.
        drawEyes(p, box, d, bodyFrame == 0 ? 0.0 : 0.6, true);
        p.restore();
        return;
    }

    QColor body = colour;
    QColor feature(255, 200, 165);
    if (look == Look::Edible) {
        body = QColor(45, 65, 235);
    } else if (look == Look::EdibleBlink) {
        body = QColor(236, 236, 255);
        feature = QColor(225, 30, 45);
    }

    const QPainterPath path = bodyPath(box, bodyFrame);
    // The gradient is centred up and to the left of the body, so the lighter tone sits at the
    // upper left.
    QRadialGradient g(QPointF(cx - 0.25 * w, box.top() + 0.28 * h), 1.1 * w);
    g.setColorAt(0.0, kit::lighter(body, 0.5));
    g.setColorAt(0.45, body);
    g.setColorAt(1.0, kit::darker(body, 0.4));
    p.setPen(QPen(kit::darker(body, 0.55), std::max(0.7, w / 30)));
    p.setBrush(g);
    p.drawPath(path);

    switch (look) {
        case Look::Normal:
            drawEyes(p, box, d, 0, false);
            break;
        case Look::Gloating: {
            // Closed, smiling eyes and a wide grin.
            p.setPen(
                QPen(QColor(25, 20, 40), std::max(1.0, 0.075 * w), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            const double ey = box.top() + 0.44 * h;
            for (const double side : {-1.0, 1.0}) {
                const QRectF eye(cx + side * 0.215 * w - 0.13 * w, ey - 0.1 * w, 0.26 * w,
                                 0.24 * w);
                // drawArc takes angles in sixteenths of a degree; the 20 to 160 degree span is the
                // upper part of each ellipse, drawn as an arch for a closed eye. The mouth below
                // uses 200 to 340 degrees, the lower part, for a grin.
                p.drawArc(eye, 20 * 16, 140 * 16);
            }
            p.drawArc(QRectF(cx - 0.25 * w, box.top() + 0.42 * h, 0.5 * w, 0.3 * h), 200 * 16,
                      140 * 16);
            break;
        }
        case Look::Edible:
        case Look::EdibleBlink: {
            // Small eyes that still look ahead, and a trembling mouth.
            p.setPen(Qt::NoPen);
            p.setBrush(feature);
            const double s = 0.14 * w;
            for (const double side : {-1.0, 1.0}) {
                const QPointF c(cx + side * 0.18 * w + d.x() * 0.05 * w,
                                box.top() + 0.38 * h + d.y() * 0.04 * w);
                p.drawRoundedRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s), s * 0.3, s * 0.3);
            }
            QPainterPath mouth;
            const int zigs = 6;
            const double my = box.top() + 0.68 * h;
            const double amp = 0.055 * h;
            for (int i = 0; i <= zigs; ++i) {
                const double x = cx - 0.3 * w + 0.6 * w * i / zigs;
                // The parity of i + bodyFrame picks up or down for each of the seven points, so
                // switching frames flips every vertex and the zigzag mouth trembles.
                const double y = my + ((i + bodyFrame) % 2 == 0 ? -amp : amp);
                if (i == 0) {
                    mouth.moveTo(x, y);
                } else {
                    mouth.lineTo(x, y);
                }
            }
            p.setPen(QPen(feature, std::max(1.0, 0.065 * w), Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(mouth);
            break;
        }
        case Look::EyesOnly:
            break;
    }
    p.restore();
}

}  // namespace ghost_art
