#include "tiles.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

namespace tiles {
namespace {

constexpr int kCell = 26;
const QColor kPellet(255, 205, 175);

struct Wall {
    const char* name;
    QColor colour;
};

const std::array<Wall, 8> kWalls = {{
    {"wall_yellow", QColor(222, 176, 16)},
    {"wall_blue", QColor(40, 86, 228)},
    {"wall_grey", QColor(146, 150, 164)},
    {"wall_mauve", QColor(166, 88, 204)},
    {"wall_red", QColor(212, 40, 40)},
    {"wall_turquoise", QColor(24, 192, 188)},
    {"wall_green", QColor(44, 176, 64)},
    {"wall_orange", QColor(238, 128, 24)},
}};

void drawPellet(QPainter& p) {
    p.setPen(Qt::NoPen);
    QRadialGradient glow(QPointF(13, 13), 5.5);
    glow.setColorAt(0.0, kit::withAlpha(kPellet, 0.35));
    glow.setColorAt(1.0, kit::withAlpha(kPellet, 0.0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(13, 13), 5.5, 5.5);
    p.setBrush(kPellet);
    p.drawEllipse(QPointF(13, 13), 2.6, 2.6);
}

// radius and brightness vary between the two blink frames.
void drawPowerPellet(QPainter& p, double radius, double brightness) {
    const QPointF c(13, 13);
    p.setPen(Qt::NoPen);
    QRadialGradient halo(c, radius + 5);
    halo.setColorAt(0.0, kit::withAlpha(kPellet, 0.45 * brightness));
    halo.setColorAt(1.0, kit::withAlpha(kPellet, 0.0));
    p.setBrush(halo);
    p.drawEllipse(c, radius + 5, radius + 5);
    QRadialGradient ball(c + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
    ball.setColorAt(0.0, kit::darker(QColor(255, 255, 255), 1 - brightness));
    ball.setColorAt(0.5, kit::darker(kPellet, 1 - brightness));
    ball.setColorAt(1.0, kit::darker(QColor(220, 140, 110), 1 - brightness));
    p.setBrush(ball);
    p.drawEllipse(c, radius, radius);
}

// Dark blue floor with a fine diamond lattice whose period (13) divides the
// cell, so neighbouring cells continue the pattern.
QImage ghostHouseTile() {
    QImage img = kit::canvas(kCell, kCell, true);
    const QColor floor(14, 14, 40);
    const QColor line(34, 34, 86);
    const QColor knot(52, 52, 120);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const bool a = (x + y) % 13 == 6;
            const bool b = (x - y + 26) % 13 == 6;
            img.setPixelColor(x, y, a && b ? knot : (a || b) ? line : floor);
        }
    }
    return img;
}

// A wall cell: the colour runs to every edge (so walls of the same tile join
// into one mass), with a raised, bevelled block in the middle of each cell.
void drawWall(QPainter& p, const QColor& colour) {
    p.fillRect(QRectF(0, 0, kCell, kCell), kit::darker(colour, 0.3));

    const QRectF block(1, 1, 24, 24);
    QLinearGradient face(block.topLeft(), block.bottomRight());
    face.setColorAt(0.0, kit::lighter(colour, 0.3));
    face.setColorAt(0.5, colour);
    face.setColorAt(1.0, kit::darker(colour, 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(block, 4, 4);

    // Bevel: light along the top and left, shade along the bottom and right.
    p.setBrush(Qt::NoBrush);
    QPainterPath light;
    light.moveTo(3, 23);
    light.lineTo(3, 6);
    light.quadTo(3, 3, 6, 3);
    light.lineTo(23, 3);
    p.setPen(
        QPen(kit::withAlpha(kit::lighter(colour, 0.65), 0.85), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(light);
    QPainterPath shade;
    shade.moveTo(4, 23.2);
    shade.lineTo(20, 23.2);
    shade.quadTo(23.2, 23.2, 23.2, 20);
    shade.lineTo(23.2, 4);
    p.setPen(
        QPen(kit::withAlpha(kit::darker(colour, 0.45), 0.9), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shade);

    // A soft inner panel gives the block some depth.
    QRadialGradient sheen(QPointF(10, 9), 13);
    sheen.setColorAt(0.0, kit::withAlpha(QColor(255, 255, 255), 0.22));
    sheen.setColorAt(1.0, kit::withAlpha(QColor(255, 255, 255), 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(6, 6, 14, 14), 3, 3);
}

}  // namespace

void add(Pictures& out) {
    out.push_back({"pellet", kit::drawn(kCell, kCell, true, drawPellet)});
    out.push_back({"power_pellet", kit::drawn(kCell, kCell, true,
                                              [](QPainter& p) { drawPowerPellet(p, 6.5, 1.0); })});
    out.push_back({"empty_cell", kit::canvas(kCell, kCell, true)});
    out.push_back({"ghost_house_cell", ghostHouseTile()});
    for (const Wall& wall : kWalls) {
        out.push_back({wall.name, kit::drawn(kCell, kCell, true,
                                             [&](QPainter& p) { drawWall(p, wall.colour); })});
    }

    // The power pellet's blink: frame 0 is the short dim flash, frame 1 the
    // pellet itself, shown for the long phase.
    out.push_back({"power_pellet_frames", kit::drawn(2 * kCell, kCell, true, [](QPainter& p) {
                       drawPowerPellet(p, 5.0, 0.55);
                       p.translate(kCell, 0);
                       drawPowerPellet(p, 6.5, 1.0);
                   })});
}

}  // namespace tiles
