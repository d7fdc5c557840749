#include "app_icon.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "glouto_art.h"

namespace app_icon {

void draw(QPainter& p, double size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Tiles at 16 and 24 pixels keep a thinner margin, so the glouto stays
    // readable.
    const double margin = size <= 24 ? size / 32 : size / 16;
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    QLinearGradient sky(tile.topLeft(), tile.bottomLeft());
    sky.setColorAt(0, QColor(24, 40, 120));
    sky.setColorAt(1, QColor(6, 10, 40));
    p.setPen(QPen(QColor(90, 120, 230), std::max(1.0, size / 48)));
    p.setBrush(sky);
    p.drawRoundedRect(tile, size / 6, size / 6);

    // A pellet ahead of the glouto's mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 170));
    const double pellet = std::max(1.0, size / 14);
    p.drawEllipse(QPointF(size * 0.80, size * 0.52), pellet, pellet);

    glouto_art::draw(p, QPointF(size * 0.42, size * 0.52), size * 0.30, 3, 70);
    p.restore();
}

}  // namespace app_icon
