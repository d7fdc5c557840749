#include "items.h"

#include "item_art.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <array>
#include <functional>

namespace items {
namespace {

constexpr int kFrame = 26;

using ItemDraw = std::function<void(QPainter&, const QRectF&, int)>;

// Frame 0 is the item itself; frames 1 and 2 sweep a band of light across it
// and light a twinkle, so the item glints when the game flashes them.
QImage itemStrip(const ItemDraw& draw) {
    QImage strip = kit::canvas(3 * kFrame, kFrame, true);
    QPainter out(&strip);
    kit::prepare(out);
    for (int f = 0; f < 3; ++f) {
        QImage layer = kit::drawn(kFrame, kFrame, false, [&](QPainter& p) {
            draw(p, QRectF(0, 0, kFrame, kFrame), f);
            if (f > 0) {
                const double centre = f == 1 ? 10.0 : 17.0;
                QLinearGradient band(QPointF(centre - 4.5, centre - 4.5),
                                     QPointF(centre + 4.5, centre + 4.5));
                band.setColorAt(0.0, QColor(255, 255, 255, 0));
                band.setColorAt(0.5, QColor(255, 255, 255, 110));
                band.setColorAt(1.0, QColor(255, 255, 255, 0));
                p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                p.fillRect(QRectF(0, 0, kFrame, kFrame), band);
            }
        });
        out.drawImage(f * kFrame, 0, layer);
        if (f == 1) {
            kit::sparkle(out, QPointF(f * kFrame + 20.5, 5.5), 3.6, QColor(255, 255, 220));
        } else if (f == 2) {
            kit::sparkle(out, QPointF(f * kFrame + 5.5, 20), 3.2, QColor(255, 255, 220));
            kit::sparkle(out, QPointF(f * kFrame + 21, 17), 2.2, QColor(255, 255, 220));
        }
    }
    return strip;
}

ItemDraw still(void (*draw)(QPainter&, const QRectF&)) {
    return [draw](QPainter& p, const QRectF& box, int) { draw(p, box); };
}

// Seven-segment digit, 10 x 21, drawn on whole pixels so it stays crisp:
// segments two pixels thick that meet only at their corners.
QImage lcdDigit(int digit) {
    // Bit i of the mask lights segment "abcdefg"[i]; -1 is the blank digit.
    static const std::array<int, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                  0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    static const std::array<QRect, 7> kRects = {
        QRect(2, 0, 6, 2),   // a
        QRect(8, 2, 2, 7),   // b
        QRect(8, 11, 2, 8),  // c
        QRect(2, 19, 6, 2),  // d
        QRect(0, 11, 2, 8),  // e
        QRect(0, 2, 2, 7),   // f
        QRect(2, 9, 6, 2),   // g
    };
    const int lit = digit < 0 ? 0 : kSegments[size_t(digit)];
    QImage img = kit::canvas(10, 21, true);
    for (size_t i = 0; i < kRects.size(); ++i) {
        const bool on = (lit >> i) & 1;
        const QRect& r = kRects[i];
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                // The two pixels at each end of a segment are a shade darker,
                // which rounds the segments off.
                const bool end = r.width() > r.height() ? (x == r.left() || x == r.right())
                                                        : (y == r.top() || y == r.bottom());
                QColor c = on ? QColor(255, 72, 40) : QColor(62, 16, 12);
                if (end) {
                    c = kit::darker(c, on ? 0.25 : 0.2);
                }
                img.setPixelColor(x, y, c);
            }
        }
    }
    return img;
}

}  // namespace

void add(Pictures& out) {
    out.push_back({"item_cup", itemStrip(still(item_art::drawCup))});
    out.push_back({"item_heart", itemStrip(still(item_art::drawHeart))});
    out.push_back({"item_star", itemStrip(still(item_art::drawStar))});
    out.push_back({"item_hammer", itemStrip(still(item_art::drawHammer))});
    out.push_back({"item_bomb", itemStrip(item_art::drawBomb)});
    out.push_back({"item_mask", itemStrip(still(item_art::drawMask))});
    out.push_back({"item_invisible", itemStrip(still(item_art::drawInvisible))});

    out.push_back({"life", kit::drawn(21, 20, false, [](QPainter& p) {
                       item_art::drawHeart(p, QRectF(-2.6, -3.2, 26.2, 26.2));
                   })});
    // The bomb sits left of the "x N" the status bar writes from x = 22.
    out.push_back({"bomb", kit::drawn(26, 26, true, [](QPainter& p) {
                       item_art::drawBomb(p, QRectF(-1.5, 2, 23, 23), 1);
                   })});
    for (int d = 0; d < 10; ++d) {
        out.push_back({QString("lcd_%1").arg(d), lcdDigit(d)});
    }
    out.push_back({"lcd_blank", lcdDigit(-1)});
}

}  // namespace items
