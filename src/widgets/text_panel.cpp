#include "widgets/text_panel.h"

#include <QPainter>

namespace {
const QColor JAUNE(246, 237, 0);
constexpr int BORD = 2;
constexpr qreal RAYON = 10;
}  // namespace

PanneauTexte::PanneauTexte(QWidget* parent) : QLabel(parent) {}

const QPixmap& PanneauTexte::image() {
    const qreal echelle = devicePixelRatioF();
    if (!image_.isNull() && image_.deviceIndependentSize().toSize() == size() &&
        image_.devicePixelRatio() == echelle && texte_image_ == text() && police_image_ == font() &&
        alignement_image_ == alignment()) {
        return image_;
    }
    image_ = QPixmap(size() * echelle);
    image_.setDevicePixelRatio(echelle);
    image_.fill(Qt::transparent);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(JAUNE, BORD));
    p.setBrush(Qt::black);
    const QRectF cadre = QRectF(rect()).adjusted(BORD / 2.0, BORD / 2.0, -BORD / 2.0, -BORD / 2.0);
    p.drawRoundedRect(cadre, RAYON - BORD / 2.0, RAYON - BORD / 2.0);
    p.setFont(font());
    p.drawText(rect().adjusted(BORD, BORD, -BORD, -BORD), int(alignment()), text());
    texte_image_ = text();
    police_image_ = font();
    alignement_image_ = alignment();
    return image_;
}

void PanneauTexte::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, image());
}
