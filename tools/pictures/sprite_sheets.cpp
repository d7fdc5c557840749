/*
 * Builds the animated sprite sheets, each one row of 26-pixel frames whose order encodes facing
 * and animation step, so a frame is picked by index. Glouto and ghost frames are drawn by the
 * shared art modules at a frame's centre or box; the explosion and the points picture are drawn
 * here. ghostColour exposes the five ghost colours so other modules paint the same ghosts, and add
 * appends every sheet under its resource name.
 */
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
// Centre of frame 0; frame n is drawn at this point shifted right by n × 26.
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
                // Frame 3 × facing + mouth: facing left (2) with the mouth wide (2) is frame 8, x
                // 208 to 234 of the 312-pixel sheet.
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
    // The extra pixel holds the left margin, so a 9-frame sheet is 235 wide; capturing by
    // reference works because drawn runs the lambda before returning.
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

// Nine frames: a flash, a fireball of overlapping puffs with flying embers,
// then the puffs drift apart, turn to smoke and fade.
void drawExplosionFrame(QPainter& p, QPointF c, int f) {
    struct Puff {
        QPointF direction;
        double distance;
        double size;
    };
    // The same puffs in every frame, so the animation holds together.
    std::array<Puff, 7> puffs{};
    // The seed restarts on every call, so all nine frames get the same seven puffs.
    uint32_t seed = 2005u;
    for (size_t i = 0; i < puffs.size(); ++i) {
        // Each angle stays in its own seventh of the circle, jittered by up to 0.6 of that sector;
        // distance 0.6 to 1.1 and size 0.75 to 1.15 are factors applied below.
        const double angle = 2 * std::numbers::pi * (i + 0.6 * kit::nextRandom(seed)) / 7;
        puffs[i] = {QPointF(std::cos(angle), std::sin(angle)), 0.6 + 0.5 * kit::nextRandom(seed),
                    0.75 + 0.4 * kit::nextRandom(seed)};
    }

    // Colours per frame: white heat, yellow, orange, red, then smoke.
    const std::array<QColor, 9> cores = {
        QColor(255, 255, 235), QColor(255, 250, 200), QColor(255, 235, 140),
        QColor(255, 210, 80),  QColor(255, 170, 40),  QColor(235, 120, 30),
        QColor(150, 122, 104), QColor(122, 112, 106), QColor(102, 96, 96)};
    const std::array<QColor, 9> middles = {
        QColor(255, 230, 120), QColor(255, 200, 60), QColor(255, 170, 30),
        QColor(250, 130, 20),  QColor(230, 90, 15),  QColor(175, 70, 30),
        QColor(112, 96, 86),   QColor(96, 88, 85),   QColor(80, 76, 76)};
    const std::array<double, 9> alphas = {1, 1, 1, 1, 1, 0.9, 0.72, 0.52, 0.32};
    // f indexes the nine-entry tables, so it must be 0 to 8.
    const size_t k = size_t(f);
    // growth is (f + 1) / 4.5 capped at 1: f = 0 gives 0.22, f = 3 gives 0.89, and from f = 4 the
    // max(0, f − 4) terms carry the drift on.
    const double growth = std::min(1.0, (f + 1) / 4.5);
    const double alpha = alphas[k];
    const QColor core = cores[k];
    const QColor middle = middles[k];
    const QColor edge = kit::darker(middle, 0.3);

    p.setPen(Qt::NoPen);
    for (const Puff& puff : puffs) {
        // At f = 0 spread is 2.7; at f = 8 it is 10.6 and radii reach 8 × size, so the cloud
        // outgrows its frame, which is why add clips each frame.
        const double spread = 1.5 + 5.5 * growth + 0.9 * std::max(0, f - 4);
        const QPointF at = c + puff.direction * (puff.distance * spread);
        const double r = puff.size * (2.2 + 4.6 * growth + 0.3 * std::max(0, f - 4));
        QRadialGradient g(at, r);
        g.setColorAt(0.0, kit::withAlpha(core, alpha));
        g.setColorAt(0.5, kit::withAlpha(middle, alpha * 0.95));
        // A fully transparent rim lets overlapping puffs merge into one soft cloud.
        g.setColorAt(1.0, kit::withAlpha(edge, 0.0));
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
    if (f <= 2) {
        // The white-hot centre.
        const double r = 3 + 1.6 * f;
        QRadialGradient flash(c, r);
        flash.setColorAt(0.0, QColor(255, 255, 255));
        flash.setColorAt(0.6, QColor(255, 250, 200, 200));
        flash.setColorAt(1.0, QColor(255, 230, 120, 0));
        p.setBrush(flash);
        p.drawEllipse(c, r, r);
    }

    // Restarting this seed keeps each ember's angle and speed fixed across frames; only its
    // distance changes with f.
    uint32_t emberSeed = 77u;
    for (int i = 0; i < 10; ++i) {
        const double angle = 2 * std::numbers::pi * (i + 0.7 * kit::nextRandom(emberSeed)) / 10;
        const double speed = 1.1 + 0.7 * kit::nextRandom(emberSeed);
        // Distance grows linearly with the frame, and opacity falls from 1 at f = 0 to 0 at f = 8.
        const double dist = 2.5 + (f + 1) * speed * 1.15;
        const double emberAlpha = std::max(0.0, 1.0 - f / 8.0);
        const QPointF d(std::cos(angle), std::sin(angle));
        p.setPen(QPen(kit::withAlpha(QColor(255, 235, 130), emberAlpha), 1.2, Qt::SolidLine,
                      Qt::RoundCap));
        // Long streaks while the fire is young, then short sparks.
        const double tail = f < 4 ? 2.2 : 0.4;
        p.drawLine(c + d * dist, c + d * (dist + tail));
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
        // Row colours run from top at row 0 to bottom at row 8.
        const QColor c = kit::mix(top, bottom, y / 8.0);
        for (int x = 0; x < 15; ++x) {
            if (rows[y][x] == '#') {
                // Drawing at y + 1 leaves a transparent row above and below the nine glyph rows in
                // the 11-pixel picture.
                img.setPixelColor(x, y + 1, c);
            }
        }
    }
    return img;
}

}  // namespace

QColor ghostColour(int index) {
    // at throws std::out_of_range for an index outside 0 to 4.
    return kGhostColours.at(size_t(index));
}

void add(Pictures& out) {
    out.push_back({"glouto", gloutoSheet(glouto_art::Style::Plain)});
    out.push_back({"glouto_masked", gloutoSheet(glouto_art::Style::Masked)});
    out.push_back({"glouto_invisible", gloutoSheet(glouto_art::Style::Invisible)});
    out.push_back({"glouto_dying", dyingSheet()});
    for (int i = 0; i < 5; ++i) {
        // Each coloured ghost sheet carries the gloat frame, so it has nine frames.
        out.push_back({QString("ghost%1").arg(i),
                       ghostSheet(kGhostColours[size_t(i)], ghost_art::Look::Normal, true)});
    }
    out.push_back({"ghost_edible", ghostSheet({}, ghost_art::Look::Edible, false)});
    out.push_back({"ghost_edible_blinking", ghostSheet({}, ghost_art::Look::EdibleBlink, false)});
    out.push_back({"ghost_eyes", ghostSheet({}, ghost_art::Look::EyesOnly, false)});
    out.push_back({"ghost_explosion", kit::drawn(9 * kFrame, kFrame, false, [](QPainter& p) {
                       for (int f = 0; f < 9; ++f) {
                           p.save();
                           // The clip keeps the growing cloud and embers inside their own frame;
                           // restore lifts it before the next frame.
                           p.setClipRect(QRectF(f * kFrame, 0, kFrame, kFrame));
                           drawExplosionFrame(p, kCentre + QPointF(f * kFrame, 0), f);
                           p.restore();
                       }
                   })});
    out.push_back({"points", pointsPicture()});
}

}  // namespace sprite_sheets
