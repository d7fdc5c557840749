/*
 * Paints the bonus items as vector art: a cup, a heart, a star, a hammer, a bomb with a sparkling
 * fuse, a mask and a ghostly glouto with an aura. Every function starts with enterGrid, which
 * saves the painter and maps a 26 by 26 design grid onto the box. Every function ends with the
 * matching restore, so the coordinates below are grid units and each new function must keep that
 * pairing. The shapes come from QPainterPath, the kit helpers and glouto_art::draw.
 */
#include "item_art.h"

#include "glouto_art.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace item_art {
namespace {

// Puts the painter on the 26 x 26 design grid of `box`.
void enterGrid(QPainter& p, const QRectF& box) {
    // This save is matched by the restore at the end of each draw function. The axes are scaled
    // separately, so a box of 52 by 39 gives scales of 2 and 1.5 and stretches the drawing.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 26.0, box.height() / 26.0);
}

}  // namespace

void drawCup(QPainter& p, const QRectF& box) {
    enterGrid(p, box);
    QLinearGradient gold(QPointF(5, 3), QPointF(20, 22));
    gold.setColorAt(0.0, QColor(255, 246, 170));
    gold.setColorAt(0.4, QColor(250, 200, 40));
    gold.setColorAt(1.0, QColor(170, 105, 5));
    const QPen rim(QColor(120, 70, 0), 0.7);

    // Handles behind the bowl.
    p.setBrush(Qt::NoBrush);
    // Each handle is stroked twice, first with a wide dark pen and then with a narrower gold one,
    // so the gold shows with a dark edge. The left arc spans 90 to 270 degrees and bulges left;
    // the right arc spans -90 to 90 and bulges right.
    p.setPen(QPen(QColor(120, 70, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.2, 5, 6.5, 6.5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(17.3, 5, 6.5, 6.5), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(245, 200, 60), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.2, 5, 6.5, 6.5), 90 * 16, 180 * 16);
    p.drawArc(QRectF(17.3, 5, 6.5, 6.5), -90 * 16, 180 * 16);

    QPainterPath bowl;
    bowl.moveTo(5.5, 3.5);
    bowl.lineTo(20.5, 3.5);
    bowl.cubicTo(20.5, 10.5, 17.5, 14.5, 13, 14.5);
    bowl.cubicTo(8.5, 14.5, 5.5, 10.5, 5.5, 3.5);
    bowl.closeSubpath();
    // Order matters: the stem (y 14 to 19) and the foot come before the bowl, which ends at y 14.5
    // and hides the top of the stem. The dark ellipse is drawn last, as the bowl's opening across
    // its rim.
    p.setPen(rim);
    p.setBrush(gold);
    p.drawRect(QRectF(11.6, 14, 2.8, 5));
    p.drawRoundedRect(QRectF(7.5, 18.5, 11, 4), 1.3, 1.3);
    p.drawPath(bowl);
    p.setBrush(QColor(150, 90, 0));
    p.drawEllipse(QRectF(5.8, 2.6, 14.4, 2.2));
    // Shine.
    p.setPen(QPen(QColor(255, 255, 235, 220), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.2, 6.5), QPointF(9.4, 11));
    p.restore();
}

void drawHeart(QPainter& p, const QRectF& box) {
    enterGrid(p, box);
    const QPainterPath heart = kit::heartPath(QRectF(3, 4.5, 20, 17.5));
    QRadialGradient g(QPointF(9, 9), 15);
    g.setColorAt(0.0, QColor(255, 175, 195));
    g.setColorAt(0.35, QColor(245, 40, 80));
    g.setColorAt(1.0, QColor(140, 0, 30));
    p.setPen(QPen(QColor(100, 0, 20), 0.7));
    p.setBrush(g);
    p.drawPath(heart);
    p.setPen(Qt::NoPen);
    // A white brush with alpha 200 leaves a little of the red showing through the highlight.
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(6.2, 7.6, 3.4, 2.4));
    p.restore();
}

void drawStar(QPainter& p, const QRectF& box) {
    enterGrid(p, box);
    const QPainterPath star = kit::starPath(QPointF(13, 14), 12, 5.2, 5, 0);
    QRadialGradient g(QPointF(11, 10), 14);
    g.setColorAt(0.0, QColor(255, 255, 210));
    g.setColorAt(0.4, QColor(255, 220, 20));
    g.setColorAt(1.0, QColor(225, 130, 0));
    p.setPen(QPen(QColor(150, 80, 0), 0.7, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(star);
    // Two friendly eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 0));
    p.drawRoundedRect(QRectF(10.6, 11.4, 1.6, 3.4), 0.8, 0.8);
    p.drawRoundedRect(QRectF(13.8, 11.4, 1.6, 3.4), 0.8, 0.8);
    p.restore();
}

void drawHammer(QPainter& p, const QRectF& box) {
    enterGrid(p, box);
    // Translating to the grid centre, rotating and translating back tilts the whole hammer by -38
    // degrees about (13, 13).
    p.translate(13, 13);
    p.rotate(-38);
    p.translate(-13, -13);
    QLinearGradient wood(QPointF(11.5, 0), QPointF(14.5, 0));
    wood.setColorAt(0.0, QColor(225, 160, 90));
    wood.setColorAt(1.0, QColor(120, 65, 25));
    p.setPen(QPen(QColor(70, 35, 10), 0.6));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(11.6, 8.5, 2.8, 16), 1.2, 1.2);
    QLinearGradient steel(QPointF(0, 3), QPointF(0, 11));
    steel.setColorAt(0.0, QColor(245, 248, 255));
    steel.setColorAt(0.45, QColor(170, 178, 195));
    steel.setColorAt(1.0, QColor(85, 90, 110));
    p.setPen(QPen(QColor(50, 55, 70), 0.6));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(4, 3, 18, 8), 1.5, 1.5);
    // The gold band across the middle of the head is drawn after the steel so it covers it; the
    // shine is drawn last, without a pen.
    p.setBrush(QColor(250, 190, 40));
    p.drawRect(QRectF(11, 3, 4, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawRect(QRectF(5, 4, 5.5, 1.2));
    p.restore();
}

void drawBomb(QPainter& p, const QRectF& box, int sparkPhase) {
    enterGrid(p, box);
    const QPointF c(11.5, 15);
    QRadialGradient g(c + QPointF(-3, -3.5), 11);
    g.setColorAt(0.0, QColor(175, 185, 225));
    g.setColorAt(0.35, QColor(70, 78, 115));
    g.setColorAt(1.0, QColor(18, 18, 32));
    p.setPen(QPen(QColor(125, 135, 180), 0.6));
    p.setBrush(g);
    p.drawEllipse(c, 8.5, 8.5);
    // Fuse cap.
    p.save();
    p.translate(17.2, 8.6);
    p.rotate(45);
    p.setBrush(QColor(110, 115, 140));
    p.drawRoundedRect(QRectF(-2.6, -2, 5.2, 4), 0.8, 0.8);
    p.restore();
    // Fuse.
    QPainterPath fuse;
    fuse.moveTo(18.3, 7.4);
    fuse.cubicTo(20, 4.5, 22.5, 6.5, 22.8, 3.6);
    p.setPen(QPen(QColor(225, 205, 160), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fuse);
    // Shine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(7, 10.4, 3.4, 2.4));
    // The burning end.
    const double sizes[] = {3.4, 4.2, 3.0};
    kit::sparkle(p, QPointF(22.9, 3.4), sizes[sparkPhase % 3], QColor(255, 190, 40));
    p.restore();
}

void drawMask(QPainter& p, const QRectF& box) {
    enterGrid(p, box);
    QPainterPath mask;
    mask.moveTo(2, 11);
    mask.cubicTo(2, 6, 8, 5.2, 13, 8);
    mask.cubicTo(18, 5.2, 24, 6, 24, 11);
    mask.cubicTo(24, 16.5, 19, 19, 15.6, 16.6);
    mask.cubicTo(14.6, 15.8, 13.9, 14.8, 13, 14.8);
    mask.cubicTo(12.1, 14.8, 11.4, 15.8, 10.4, 16.6);
    mask.cubicTo(7, 19, 2, 16.5, 2, 11);
    mask.closeSubpath();
    QPainterPath holes;
    holes.addEllipse(QPointF(8.3, 11.6), 3, 2.1);
    holes.addEllipse(QPointF(17.7, 11.6), 3, 2.1);
    // Subtracting the holes leaves the eye openings unpainted, and because they become part of the
    // path, the gold pen also outlines them.
    mask = mask.subtracted(holes);
    QLinearGradient g(QPointF(0, 6), QPointF(0, 18));
    g.setColorAt(0.0, QColor(235, 140, 255));
    g.setColorAt(0.45, QColor(150, 30, 210));
    g.setColorAt(1.0, QColor(75, 0, 115));
    p.setPen(QPen(QColor(255, 210, 80), 0.8));
    p.setBrush(g);
    p.drawPath(mask);
    // Ribbons at the sides.
    p.setPen(QPen(QColor(255, 210, 80), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.2, 10), QPointF(0.6, 14.5));
    p.drawLine(QPointF(23.8, 10), QPointF(25.4, 14.5));
    p.restore();
}

void drawInvisible(QPainter& p, const QRectF& box) {
    enterGrid(p, box);
    QRadialGradient aura(QPointF(13, 13), 12.5);
    aura.setColorAt(0.0, QColor(120, 220, 255, 90));
    aura.setColorAt(1.0, QColor(120, 220, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(aura);
    p.drawEllipse(QPointF(13, 13), 12.5, 12.5);
    // glouto_art::draw saves and restores the painter itself, so its opacity changes do not leak
    // out. Its centre and radius of 9.2 are grid units, facing 3 (right) with a 60-degree mouth.
    glouto_art::draw(p, QPointF(13, 13.5), 9.2, 3, 60, glouto_art::Style::Invisible);
    p.restore();
}

}  // namespace item_art
