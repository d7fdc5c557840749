#include "ui/game_over_animation.h"

#include <QPainter>
#include <cstdlib>

#include "ui/main_window.h"

Perdu::Perdu(TForm1& form) : form_(form) {
    pas_.setTimerType(Qt::PreciseTimer);
    pas_.setInterval(20);
    connect(&pas_, &QTimer::timeout, this, &Perdu::anneau);
}

void Perdu::animer_fin() {
    const int W = form_.img_mem.width();
    const int H = form_.img_mem.height();
    a_ = -((W - H) / 2);
    b_ = -70;
    arret_ = (2 * std::abs(a_) + H + 2 * std::abs(b_)) / 2;
    retrait_ = 0;
    termine_ = false;
    anneau();
    pas_.start();
}

void Perdu::anneau() {
    QImage& surface = form_.img_mem;
    const int W = surface.width();
    const int H = surface.height();
    QPainter p(&surface);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (retrait_ < arret_) {
        QPen stylo(Qt::black);
        stylo.setWidth(7);
        p.setPen(stylo);
        p.setBrush(Qt::NoBrush);
        const int k = retrait_;
        const int x1 = b_ + k;
        const int y1 = b_ + a_ + k;
        const int x2 = 2 * std::abs(b_) + W + b_ - k;
        const int y2 = 2 * std::abs(a_) + H + b_ + a_ - k + 2 * std::abs(b_);
        p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
        retrait_ += 6;
    }
    if (retrait_ >= arret_) {
        pas_.stop();
        const QPixmap& mort = form_.image_glouto_mort;
        p.drawPixmap((W - mort.width()) / 2, (H - mort.height()) / 2, mort);
        termine_ = true;
    }
    p.end();
    form_.envoyer_ecran(QRect(0, 0, W, H));
}
