/*
 * Paints the label from a cached pixmap that image() rebuilds only when the size, device pixel
 * ratio, text, font or alignment differ from those it was drawn with.
 */
#include "widgets/text_panel.h"

#include <QPainter>

namespace {
const QColor YELLOW(246, 237, 0);
constexpr int BORDER = 2;
constexpr qreal RADIUS = 10;
}  // namespace

TextPanel::TextPanel(QWidget* parent) : QLabel(parent) {}

const QPixmap& TextPanel::image() {
    const qreal scale = devicePixelRatioF();
    if (!image_.isNull() && image_.deviceIndependentSize().toSize() == size() &&
        image_.devicePixelRatio() == scale && image_text_ == text() && image_font_ == font() &&
        image_alignment_ == alignment()) {
        return image_;
    }
    // Sized in device pixels: a 200x40 panel at ratio 2 is 400x80, still drawn as 200x40.
    image_ = QPixmap(size() * scale);
    image_.setDevicePixelRatio(scale);
    image_.fill(Qt::transparent);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(YELLOW, BORDER));
    p.setBrush(Qt::black);
    // The pen is centred on the path, so insetting by half the border keeps the 2-pixel line
    // inside. The smaller radius gives the line's outer edge a radius of RADIUS.
    const QRectF frame_rect =
        QRectF(rect()).adjusted(BORDER / 2.0, BORDER / 2.0, -BORDER / 2.0, -BORDER / 2.0);
    p.drawRoundedRect(frame_rect, RADIUS - BORDER / 2.0, RADIUS - BORDER / 2.0);
    p.setFont(font());
    p.drawText(rect().adjusted(BORDER, BORDER, -BORDER, -BORDER), int(alignment()), text());
    image_text_ = text();
    image_font_ = font();
    image_alignment_ = alignment();
    return image_;
}

void TextPanel::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, image());
}
