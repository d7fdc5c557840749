/*
 * Draws the glouto and its death frames with QPainter at any radius. Shapes are built for a glouto
 * facing right around the origin and moved into place by facingTransform, so the mouth wedge, the
 * closed-mouth line and the eye follow the facing. draw fills the body with the normal or the pale
 * brush and outlines it. It then adds the closed-mouth line and either a mask band with its own
 * eye or the plain eye. drawDying and drawDead reuse bodyPath and bodyBrush, and each public
 * function saves and restores the painter.
 */
#include "glouto_art.h"

#include "paint_kit.h"

#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace glouto_art {
namespace {

const QColor kHighlight(255, 255, 210);
const QColor kBody(255, 232, 30);
const QColor kRim(246, 190, 0);
const QColor kOutline(150, 90, 0);

// Maps the right-facing drawing to the wanted facing; the eye stays on the
// upper or left side of the head.
QTransform facingTransform(QPointF centre, int facing) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    switch (facing) {
        case 0:  // down
            t.rotate(90);
            t.scale(1, -1);
            break;
        case 1:  // up
            t.rotate(-90);
            break;
        case 2:  // left
            t.scale(-1, 1);
            break;
        default:
            break;
    }
    return t;
}

// Below half a degree the body is a full circle. Otherwise the path starts 0.12r behind the
// centre, so the wedge's corner sits slightly back. The arc runs counterclockwise from
// mouthDegrees/2, and closeSubpath closes the wedge. For example, 70 degrees draws the arc from 35
// to 325 degrees and leaves a 70-degree gap facing +x.
QPainterPath bodyPath(double r, double mouthDegrees) {
    QPainterPath body;
    if (mouthDegrees < 0.5) {
        body.addEllipse(QPointF(0, 0), r, r);
        return body;
    }
    body.moveTo(-0.12 * r, 0);
    body.arcTo(QRectF(-r, -r, 2 * r, 2 * r), mouthDegrees / 2, 360 - mouthDegrees);
    body.closeSubpath();
    return body;
}

QBrush bodyBrush(QPointF centre, double r) {
    // The gradient centre is offset up and to the left, so the highlight sits at the top left of
    // the body.
    QRadialGradient g(centre + QPointF(-0.38 * r, -0.45 * r), 1.55 * r);
    g.setColorAt(0.0, kHighlight);
    g.setColorAt(0.3, kBody);
    g.setColorAt(0.75, kBody);
    g.setColorAt(1.0, kRim);
    return g;
}

// The see-through body of the invisible glouto: pale and icy.
QBrush ghostlyBrush(QPointF centre, double r) {
    QRadialGradient g(centre + QPointF(-0.38 * r, -0.45 * r), 1.55 * r);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.4, QColor(200, 240, 255));
    g.setColorAt(1.0, QColor(120, 190, 250));
    return g;
}

void drawEye(QPainter& p, const QTransform& t, double r, const QColor& colour) {
    // The eye is placed in the right-facing drawing and mapped through the same transform as the
    // body, so it stays on the head for every facing.
    const QPointF eye = t.map(QPointF(0.1 * r, -0.5 * r));
    const double er = std::max(1.1, 0.13 * r);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(eye, er, er);
    // Only radii above 14 get the small white glint up and to the left of the eye.
    if (r > 14) {
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(eye + QPointF(-0.35 * er, -0.35 * er), er * 0.35, er * 0.35);
    }
}

}  // namespace

void draw(QPainter& p, QPointF centre, double r, int facing, double mouthDegrees, Style style) {
    p.save();
    const QTransform t = facingTransform(centre, facing);
    // Only the path is transformed; the brushes are built around the untransformed centre, so the
    // highlight stays at the upper left whatever the facing.
    const QPainterPath body = t.map(bodyPath(r, mouthDegrees));
    const double outline = std::max(0.8, r / 14);

    if (style == Style::Invisible) {
        // The 0.55 opacity covers only the fill; it is reset before the dashed outline. The 0.7
        // set for the eye is undone by restore at the end.
        p.setOpacity(0.55);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style == Style::Invisible ? ghostlyBrush(centre, r) : bodyBrush(centre, r));
    p.drawPath(body);
    if (style == Style::Invisible) {
        p.setOpacity(1.0);
        QPen dashed(QColor(230, 250, 255), outline * 1.1);
        dashed.setDashPattern({2.0, 1.6});
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
    } else {
        p.setPen(QPen(kOutline, outline));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
    }

    // A closed mouth is a thick line from 0.3r to 0.97r along the facing, drawn over the
    // full-circle body.
    if (mouthDegrees < 0.5) {
        p.setPen(QPen(style == Style::Invisible ? QColor(230, 250, 255) : kOutline, outline * 1.2,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(t.map(QPointF(0.3 * r, 0.02 * r)), t.map(QPointF(0.97 * r, 0)));
    }

    if (style == Style::Masked) {
        // A domino mask: a level band across the head at the height of the
        // eye, whatever the facing.
        const QPointF eye = t.map(QPointF(0.1 * r, -0.5 * r));
        QPainterPath band;
        band.addRect(QRectF(centre.x() - 1.2 * r, eye.y() - 0.27 * r, 2.4 * r, 0.54 * r));
        const QPainterPath mask = band.intersected(body);
        QLinearGradient g(QPointF(0, eye.y() - 0.27 * r), QPointF(0, eye.y() + 0.27 * r));
        g.setColorAt(0.0, QColor(200, 90, 255));
        g.setColorAt(1.0, QColor(95, 10, 150));
        p.setPen(QPen(QColor(60, 0, 90), outline * 0.8));
        p.setBrush(g);
        p.drawPath(mask);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(eye, 0.2 * r, 0.17 * r);
        p.setBrush(QColor(20, 0, 30));
        p.drawEllipse(eye, 0.1 * r, 0.1 * r);
    } else {
        if (style == Style::Invisible) {
            p.setOpacity(0.7);
        }
        drawEye(p, t, r, style == Style::Invisible ? QColor(20, 50, 110) : QColor(40, 25, 0));
    }
    p.restore();
}

void drawDying(QPainter& p, QPointF centre, double r, int frame) {
    p.save();
    if (frame <= 8) {
        // Facing up, the mouth opens until nothing of the body is left.
        const double mouth = 50 + frame * (305.0 / 8);
        const QTransform t = facingTransform(centre, 1);
        const QPainterPath body = t.map(bodyPath(r, mouth));
        p.setPen(QPen(kOutline, std::max(0.8, r / 14)));
        p.setBrush(bodyBrush(centre, r));
        p.drawPath(body);
        if (mouth / 2 < 70) {
            drawEye(p, t, r, QColor(40, 25, 0));
        }
    } else {
        // Frames 9 to 11: a burst of eight rays, growing and fading.
        const double k = frame - 8;  // 1 .. 3
        // Each frame pushes the rays out by 0.25r and lowers the alpha by 0.28: k = 1 draws 0.4r
        // to 0.7r at full alpha, and k = 3 draws 0.9r to 1.2r at alpha 0.44.
        const double inner = r * (0.15 + 0.25 * k);
        const double outer = r * (0.45 + 0.25 * k);
        const double alpha = 1.0 - 0.28 * (k - 1);
        p.setPen(QPen(kit::withAlpha(QColor(255, 236, 90), alpha), std::max(1.0, r / 9),
                      Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            // Eight rays at 45-degree steps, starting from +x.
            const double a = i * std::numbers::pi / 4;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(centre + d * inner, centre + d * outer);
        }
    }
    p.restore();
}

void drawDead(QPainter& p, QPointF centre, double r) {
    p.save();
    // No facing transform is used here, so the dead face is always upright: a full circle moved to
    // the centre.
    const QPainterPath body = bodyPath(r, 0).translated(centre);
    p.setPen(QPen(kOutline, r / 14));
    p.setBrush(bodyBrush(centre, r));
    p.drawPath(body);
    // Crossed-out eyes.
    p.setPen(QPen(QColor(60, 30, 0), r / 9, Qt::SolidLine, Qt::RoundCap));
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye = centre + QPointF(side * 0.36 * r, -0.22 * r);
        const double e = 0.15 * r;
        p.drawLine(eye + QPointF(-e, -e), eye + QPointF(e, e));
        p.drawLine(eye + QPointF(-e, e), eye + QPointF(e, -e));
    }
    // A wavy, sorry mouth and a tongue.
    QPainterPath mouth;
    mouth.moveTo(centre + QPointF(-0.42 * r, 0.42 * r));
    mouth.cubicTo(centre + QPointF(-0.2 * r, 0.22 * r), centre + QPointF(0.2 * r, 0.22 * r),
                  centre + QPointF(0.42 * r, 0.42 * r));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.setPen(QPen(QColor(150, 20, 40), r / 20));
    p.setBrush(QColor(240, 80, 110));
    QPainterPath tongue;
    tongue.moveTo(centre + QPointF(0.05 * r, 0.3 * r));
    tongue.cubicTo(centre + QPointF(0.05 * r, 0.62 * r), centre + QPointF(0.32 * r, 0.62 * r),
                   centre + QPointF(0.3 * r, 0.34 * r));
    tongue.closeSubpath();
    p.drawPath(tongue);
    p.restore();
}

}  // namespace glouto_art
