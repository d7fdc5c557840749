#include "sprite_sheets.h"

#include "ghost_art.h"
#include "glouto_art.h"
#include "paint_kit.h"

#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace sprite_sheets {
namespace {

constexpr int kFrame = 26;
constexpr int kFacings = 4;
const QPointF kCentre(13, 13);
constexpr double kGloutoRadius = 11.6;
// Mouth opening of mouth frames 0 (closed) to 2 (wide open).
constexpr std::array<double, 3> kMouth = {0, 52, 92};

const std::array<QColor, 5> kGhostColours = {
    QColor(240, 30, 30),    // red
    QColor(255, 150, 210),  // pink
    QColor(30, 220, 255),   // cyan
    QColor(255, 160, 40),   // orange
    QColor(60, 215, 70),    // green
};

// Frame 3 * facing + mouth, facings in sheet order (down, up, left, right).
QImage gloutoSheet(glouto_art::Style style) {
    return kit::drawn(12 * kFrame, kFrame, false, [style](QPainter& p) {
        for (int facing = 0; facing < kFacings; ++facing) {
            for (int mouth = 0; mouth < 3; ++mouth) {
                const int frame = 3 * facing + mouth;
                glouto_art::draw(p, kCentre + QPointF(frame * kFrame, 0), kGloutoRadius, facing,
                                 kMouth[size_t(mouth)], style);
            }
        }
    });
}

QImage dyingSheet() {
    return kit::drawn(12 * kFrame, kFrame, false, [](QPainter& p) {
        for (int frame = 0; frame < 12; ++frame) {
            glouto_art::drawDying(p, kCentre + QPointF(frame * kFrame, 0), kGloutoRadius, frame);
        }
    });
}

QRectF ghostBox(int frame) {
    // One-pixel margin on the left of the sheet, then the frames.
    return QRectF(1 + frame * kFrame + 1.6, 1.5, 22.8, 23.2);
}

// Frames 2 * facing + bodyFrame; with `withGloat`, frame 8 shows the ghost
// smiling while the glouto dies.
QImage ghostSheet(const QColor& colour, ghost_art::Look look, bool withGloat) {
    const int frames = withGloat ? 9 : 8;
    return kit::drawn(1 + frames * kFrame, kFrame, false, [&](QPainter& p) {
        for (int facing = 0; facing < kFacings; ++facing) {
            for (int body = 0; body < 2; ++body) {
                ghost_art::draw(p, ghostBox(2 * facing + body), colour, facing, body, look);
            }
        }
        if (withGloat) {
            ghost_art::draw(p, ghostBox(8), colour, 0, 0, ghost_art::Look::Gloating);
        }
    });
}

// Nine frames: a fireball grows with flying sparks, then turns to smoke and
// fades.
void drawExplosionFrame(QPainter& p, QPointF c, int f) {
    const std::array<double, 9> radius = {3.5, 6.5, 9, 10.5, 11.5, 12, 11.5, 10.5, 9.5};
    const std::array<double, 9> alpha = {1, 1, 1, 1, 0.92, 0.78, 0.6, 0.4, 0.2};
    const double r = radius[size_t(f)];
    const double a = alpha[size_t(f)];

    uint32_t seed = 2005u + uint32_t(f) * 7919u;
    QPainterPath blob;
    const int points = 14;
    for (int i = 0; i <= points; ++i) {
        const double angle = 2 * std::numbers::pi * (i % points) / points;
        const double rr = r * (0.78 + 0.22 * kit::nextRandom(seed));
        const QPointF pt(c.x() + rr * std::cos(angle), c.y() + rr * std::sin(angle));
        if (i == 0) {
            blob.moveTo(pt);
        } else {
            blob.lineTo(pt);
        }
    }
    blob.closeSubpath();

    const double heat = std::max(0.0, 1.0 - f / 6.0);
    const QColor core = kit::mix(QColor(150, 140, 135), QColor(255, 255, 230), heat);
    const QColor middle = kit::mix(QColor(110, 95, 90), QColor(255, 190, 30), heat);
    const QColor edge = kit::mix(QColor(70, 62, 62), QColor(230, 60, 10), heat);
    QRadialGradient g(c, r);
    g.setColorAt(0.0, kit::withAlpha(core, a));
    g.setColorAt(0.55, kit::withAlpha(middle, a));
    g.setColorAt(1.0, kit::withAlpha(edge, a * 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(blob);

    if (f >= 3) {
        // The shock ring.
        const double ringAlpha = std::max(0.0, 0.7 - 0.12 * (f - 3));
        p.setPen(QPen(kit::withAlpha(QColor(255, 230, 160), ringAlpha), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r + 0.5, r + 0.5);
    }

    uint32_t sparkSeed = 77u;
    for (int i = 0; i < 8; ++i) {
        const double angle = 2 * std::numbers::pi * (i + 0.5 * kit::nextRandom(sparkSeed)) / 8;
        const double speed = 1.2 + 0.6 * kit::nextRandom(sparkSeed);
        const double dist = 3 + f * speed * 1.25;
        const double sparkAlpha = std::max(0.0, 1.0 - f / 8.5);
        const QPointF d(std::cos(angle), std::sin(angle));
        p.setPen(QPen(kit::withAlpha(QColor(255, 235, 120), sparkAlpha), 1.3, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(c + d * dist, c + d * (dist + 1.8));
    }
}

// "100" in a small pixel font: 1 is 3 wide, 0 is 5 wide, one-pixel gaps.
QImage pointsPicture() {
    QImage img = kit::canvas(15, 11, false);
    const char* rows[9] = {
        ".#...###...###.", "##..#...#.#...#", ".#..#...#.#...#",
        ".#..#...#.#...#", ".#..#...#.#...#", ".#..#...#.#...#",
        ".#..#...#.#...#", ".#..#...#.#...#", "###..###...###.",
    };
    const QColor top(255, 255, 255);
    const QColor bottom(80, 220, 255);
    for (int y = 0; y < 9; ++y) {
        const QColor c = kit::mix(top, bottom, y / 8.0);
        for (int x = 0; x < 15; ++x) {
            if (rows[y][x] == '#') {
                img.setPixelColor(x, y + 1, c);
            }
        }
    }
    return img;
}

}  // namespace

QColor ghostColour(int index) {
    return kGhostColours.at(size_t(index));
}

void add(Pictures& out) {
    out.push_back({"Img_Glouto", gloutoSheet(glouto_art::Style::Plain)});
    out.push_back({"Img_Glouto_Masque", gloutoSheet(glouto_art::Style::Masked)});
    out.push_back({"Img_Glouto_Invisible", gloutoSheet(glouto_art::Style::Invisible)});
    out.push_back({"Img_Glouto_Mort", dyingSheet()});
    for (int i = 0; i < 5; ++i) {
        out.push_back({QString("Img_fantome%1").arg(i),
                       ghostSheet(kGhostColours[size_t(i)], ghost_art::Look::Normal, true)});
    }
    out.push_back({"Img_Fantome_died0", ghostSheet({}, ghost_art::Look::Edible, false)});
    out.push_back({"Img_Fantome_died1", ghostSheet({}, ghost_art::Look::EdibleBlink, false)});
    out.push_back({"Img_Fantome_died2", ghostSheet({}, ghost_art::Look::EyesOnly, false)});
    out.push_back({"Img_Fantome_died3", kit::drawn(9 * kFrame, kFrame, false, [](QPainter& p) {
                       for (int f = 0; f < 9; ++f) {
                           p.save();
                           p.setClipRect(QRectF(f * kFrame, 0, kFrame, kFrame));
                           drawExplosionFrame(p, kCentre + QPointF(f * kFrame, 0), f);
                           p.restore();
                       }
                   })});
    out.push_back({"img_points", pointsPicture()});
}

}  // namespace sprite_sheets
