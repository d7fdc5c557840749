/*
 * Paints the large one-off pictures: the start screen, the won, lost and game-over panels, the
 * status-bar logo, the level-chooser row in two states and two message-box symbols. Each draw
 * function paints onto a painter already prepared by kit::drawn, combining the title, starfield,
 * maze-line and dot helpers here with the shared glouto, ghost and item art. add fixes each canvas
 * size and opacity and appends the results under their resource names.
 */
#include "panels.h"

#include "ghost_art.h"
#include "glouto_art.h"
#include "item_art.h"
#include "paint_kit.h"
#include "sprite_sheets.h"
#include "stroke_font.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace panels {
namespace {

// A title in the block font: a dark extruded shadow, a vertical gradient and
// an outline.
void drawTitle(QPainter& p, const QString& text, double height, QPointF origin, const QColor& top,
               const QColor& bottom, const QColor& outline) {
    const QPainterPath path = stroke_font::textPath(text, height, origin);
    const double depth = std::max(1.0, height / 16);
    p.save();
    p.setPen(Qt::NoPen);
    // Shadow layers go from the deepest offset to the shallowest, each half a pixel further
    // down-right, so nearer layers cover farther ones; height 104 gives depth 6.5 and 13 layers,
    // height 22 gives depth 1.375 and 3 layers. Neighbouring layers differ by a tenth in darkness,
    // which shows the extrusion as fine bands.
    for (int i = int(std::ceil(depth * 2)); i >= 1; --i) {
        p.setBrush(kit::darker(outline, 0.35 + 0.1 * (i % 2)));
        p.drawPath(path.translated(i * 0.5, i * 0.5));
    }
    const QRectF bounds = path.boundingRect();
    // The gradient spans the glyph bounds from top to bottom, with a lightened band above the top
    // colour in the first quarter.
    QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
    g.setColorAt(0.0, kit::lighter(top, 0.5));
    g.setColorAt(0.25, top);
    g.setColorAt(1.0, bottom);
    p.setBrush(g);
    // The outline width scales with the height but never drops below one pixel: height 104 gives
    // about 3.5.
    p.setPen(QPen(outline, std::max(1.0, height / 30)));
    p.drawPath(path);
    p.restore();
}

void drawCentredTitle(QPainter& p, const QString& text, double height, double centreX, double top,
                      const QColor& c1, const QColor& c2, const QColor& outline) {
    const double w = stroke_font::textWidth(text, height);
    // Shifting the left edge by half the measured width centres the text on centreX.
    drawTitle(p, text, height, QPointF(centreX - w / 2, top), c1, c2, outline);
}

void drawStarfield(QPainter& p, const QRectF& area, int count, uint32_t seed) {
    p.save();
    p.setPen(Qt::NoPen);
    // The seed is a copy, so the same seed always gives the same field; each star draws four
    // values in a fixed order (position, then alpha from 0.25 to 0.85, then radius from 0.5 to
    // 1.2), and reordering them changes every star.
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + area.width() * kit::nextRandom(seed);
        const double y = area.top() + area.height() * kit::nextRandom(seed);
        const double b = 0.25 + 0.6 * kit::nextRandom(seed);
        const double r = 0.5 + 0.7 * kit::nextRandom(seed);
        p.setBrush(kit::withAlpha(QColor(200, 215, 255), b));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.restore();
}

// A maze wall in the classic style: a blue double line with rounded corners.
void drawMazeLine(QPainter& p, const QRectF& r, double radius) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // The thin light line runs along the middle of the wide dark one, leaving a dark pixel on each
    // side of it.
    p.setPen(QPen(QColor(40, 80, 240), 3));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(120, 160, 255), 1));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void drawDot(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 205, 175));
    p.drawEllipse(c, r, r);
    p.restore();
}

// The start screen: the title, then a corridor where the glouto runs ahead of
// the five ghosts toward the pellets.
void drawIntro(QPainter& p, int w, int h) {
    drawStarfield(p, QRectF(0, 0, w, h), 140, 1965u);
    drawMazeLine(p, QRectF(8, 8, w - 16, h - 16), 18);
    drawMazeLine(p, QRectF(18, 18, w - 36, h - 36), 12);

    drawCentredTitle(p, "GLOUTO", 104, w / 2.0, 44, QColor(255, 236, 40), QColor(255, 120, 0),
                     QColor(150, 20, 0));
    drawCentredTitle(p, "2005", 54, w / 2.0, 166, QColor(120, 240, 255), QColor(30, 120, 255),
                     QColor(10, 30, 120));

    // The corridor.
    const double lane = 330;
    // The corridor spans y 278 to 382, centred on the lane the glouto, ghosts and pellets share.
    drawMazeLine(p, QRectF(36, lane - 52, w - 72, 104), 26);
    for (int i = 0; i < 4; ++i) {
        // Dots at x 488, 514, 540 and 566, 26 pixels apart, leading up to the pellet at 592.
        drawDot(p, QPointF(488 + i * 26, lane), 4);
    }
    // Power pellet at the end of the corridor.
    QRadialGradient pill(QPointF(592, lane), 15);
    pill.setColorAt(0.0, QColor(255, 240, 225));
    pill.setColorAt(0.55, QColor(255, 205, 175));
    pill.setColorAt(1.0, QColor(255, 205, 175, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pill);
    p.drawEllipse(QPointF(592, lane), 15, 15);

    // Facing 3 is the last of the down, up, left, right sheet order, so the glouto faces the
    // pellets, mouth opening 70.
    glouto_art::draw(p, QPointF(430, lane), 34, 3, 70);
    for (int i = 0; i < 5; ++i) {
        // Boxes step 62 pixels from x 60, so the fifth ghost ends at x 358; alternating body
        // frames keep neighbours from looking identical.
        const QRectF box(60 + i * 62, lane - 27, 50, 52);
        ghost_art::draw(p, box, sprite_sheets::ghostColour(i), 3, i % 2, ghost_art::Look::Normal);
    }
    kit::sparkle(p, QPointF(96, 240), 7, QColor(255, 255, 220));
    kit::sparkle(p, QPointF(548, 232), 6, QColor(255, 255, 220));
    kit::sparkle(p, QPointF(574, 70), 8, QColor(255, 255, 220));
    kit::sparkle(p, QPointF(70, 96), 6, QColor(255, 255, 220));
}

// Won: the glouto beside a big cup, stars around.
void drawWin(QPainter& p) {
    glouto_art::draw(p, QPointF(70, 46), 36, 3, 60);
    item_art::drawCup(p, QRectF(118, 4, 80, 80));
    const QColor gold(255, 230, 80);
    p.setPen(QPen(QColor(150, 80, 0), 0.8));
    p.setBrush(gold);
    p.drawPath(kit::starPath(QPointF(20, 14), 9, 3.8, 5, 0));
    p.drawPath(kit::starPath(QPointF(218, 20), 10, 4.2, 5, 12));
    p.drawPath(kit::starPath(QPointF(222, 68), 7, 3, 5, -10));
    kit::sparkle(p, QPointF(112, 12), 6, QColor(255, 255, 220));
    kit::sparkle(p, QPointF(204, 46), 5, QColor(255, 255, 220));
    kit::sparkle(p, QPointF(18, 70), 5, QColor(255, 255, 220));
}

// Lost: the five ghosts side by side, gloating.
void drawAllGhosts(QPainter& p) {
    for (int i = 0; i < 5; ++i) {
        // Five 52-pixel boxes 62 apart from x 8 end at x 308, inside the 320-pixel canvas.
        const QRectF box(8 + i * 62, 3, 52, 54);
        ghost_art::draw(p, box, sprite_sheets::ghostColour(i), 0, i % 2, ghost_art::Look::Gloating);
    }
}

// Game over: the glouto with its halo.
void drawGloutoDied(QPainter& p) {
    // The halo is stroked twice, a wide gold line and then a thin pale one along its middle; x
    // 30.5 is the centre of the 61-pixel canvas.
    p.setPen(QPen(QColor(255, 230, 120), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30.5, 7.5), 14, 4);
    p.setPen(QPen(QColor(255, 250, 210), 0.8));
    p.drawEllipse(QPointF(30.5, 7.5), 14, 4);
    glouto_art::drawDead(p, QPointF(30.5, 38.5), 26);
}

// Status-bar logo: a small glouto, then the title.
void drawLogo(QPainter& p, int h) {
    glouto_art::draw(p, QPointF(22, h / 2.0), 17, 3, 60);
    const double textLeft = 48;
    const double titleWidth = stroke_font::textWidth("GLOUTO", 22);
    drawTitle(p, "GLOUTO", 22, QPointF(textLeft, 5), QColor(255, 236, 40), QColor(255, 130, 0),
              QColor(150, 20, 0));
    const double yearWidth = stroke_font::textWidth("2005", 12);
    // A left edge of textLeft + titleWidth − yearWidth puts the year's right edge under the
    // title's right edge, and y 32 sets it below the 22-pixel title that starts at y 5.
    drawTitle(p, "2005", 12, QPointF(textLeft + titleWidth - yearWidth, 32), QColor(120, 240, 255),
              QColor(30, 130, 255), QColor(10, 30, 120));
}

// Level chooser rows: the glouto about to eat a pellet; the highlighted row
// is lit and the mouth opens wide.
void drawChooserRow(QPainter& p, bool highlighted) {
    // Half-pixel offsets put the one-pixel frame line on pixel centres so it stays sharp inside
    // the 26-pixel canvas.
    const QRectF frame(0.5, 0.5, 25, 25);
    p.setPen(QPen(highlighted ? QColor(255, 220, 0) : QColor(50, 70, 170), 1));
    p.setBrush(highlighted ? QColor(26, 36, 110) : QColor(8, 10, 36));
    p.drawRoundedRect(frame, 4, 4);
    drawDot(p, QPointF(21, 13), highlighted ? 2.4 : 2);
    glouto_art::draw(p, QPointF(11, 13), 8, 3, highlighted ? 80 : 45);
}

void drawWarning(QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(18, 2.5);
    triangle.lineTo(34, 32.5);
    triangle.lineTo(2, 32.5);
    triangle.closeSubpath();
    QLinearGradient g(QPointF(0, 2), QPointF(0, 33));
    g.setColorAt(0.0, QColor(255, 240, 120));
    g.setColorAt(1.0, QColor(245, 175, 0));
    p.setPen(QPen(QColor(120, 70, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 0));
    // The exclamation bar tapers from 3.6 pixels wide at the top to 1.8 at the bottom, with the
    // dot below it.
    QPainterPath bar;
    bar.moveTo(16.2, 11);
    bar.lineTo(19.8, 11);
    bar.lineTo(18.9, 23.5);
    bar.lineTo(17.1, 23.5);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(18, 27.6), 2, 2);
}

void drawQuestion(QPainter& p) {
    // The gradient centre sits up and left of the circle's centre, lighting the ball from that
    // side.
    QRadialGradient g(QPointF(13, 11), 22);
    g.setColorAt(0.0, QColor(140, 200, 255));
    g.setColorAt(0.5, QColor(40, 110, 230));
    g.setColorAt(1.0, QColor(15, 50, 150));
    p.setPen(QPen(QColor(10, 35, 110), 1.4));
    p.setBrush(g);
    p.drawEllipse(QPointF(18, 18), 16, 16);
    QPainterPath hook;
    hook.moveTo(12.6, 13.4);
    hook.cubicTo(12.6, 6.5, 23.6, 6.5, 23.6, 12.8);
    hook.cubicTo(23.6, 17, 18, 17, 18, 21.5);
    p.setPen(QPen(QColor(255, 255, 255), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(18, 27), 2.2, 2.2);
}

}  // namespace

void add(Pictures& out) {
    constexpr int kIntroW = 640;
    constexpr int kIntroH = 440;
    // The intro, panels, logo and chooser rows are opaque on black, while the warning and question
    // symbols are transparent so they sit on any background.
    out.push_back({"intro", kit::drawn(kIntroW, kIntroH, true,
                                       [](QPainter& p) { drawIntro(p, kIntroW, kIntroH); })});
    out.push_back({"game_won", kit::drawn(240, 88, true, drawWin)});
    out.push_back({"all_ghosts", kit::drawn(320, 60, true, drawAllGhosts)});
    out.push_back({"game_over", kit::drawn(61, 66, true, drawGloutoDied)});
    constexpr int kLogoW = 170;
    constexpr int kLogoH = 48;
    out.push_back(
        {"logo", kit::drawn(kLogoW, kLogoH, true, [](QPainter& p) { drawLogo(p, kLogoH); })});
    out.push_back(
        {"chooser_row", kit::drawn(26, 26, true, [](QPainter& p) { drawChooserRow(p, false); })});
    out.push_back({"chooser_row_hovered",
                   kit::drawn(26, 26, true, [](QPainter& p) { drawChooserRow(p, true); })});
    out.push_back({"warning", kit::drawn(36, 36, false, drawWarning)});
    out.push_back({"question", kit::drawn(36, 36, false, drawQuestion)});
}

}  // namespace panels
