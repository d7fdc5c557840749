/*
 * Plays the game-over animation by drawing into the window's frame image. start sets the ellipse
 * geometry from the image's size and draws the first ring at once. Each 20 ms timer tick then
 * calls draw_ring, which paints a 7-pixel black ellipse 6 pixels further in and sends the whole
 * frame to the screen. Once the inset reaches its end, the timer stops, the dead picture is
 * centred and finished() turns true.
 */
#include "ui/game_over_animation.h"

#include <QPainter>
#include <cstdlib>

#include "ui/main_window.h"

GameOverAnimation::GameOverAnimation(MainWindow& form) : form_(form) {
    step_timer_.setTimerType(Qt::PreciseTimer);
    step_timer_.setInterval(20);
    connect(&step_timer_, &QTimer::timeout, this, &GameOverAnimation::draw_ring);
}

void GameOverAnimation::start() {
    const int W = form_.frame_image.width();
    const int H = form_.frame_image.height();
    a_ = -((W - H) / 2);
    b_ = -70;
    // For a 640×480 frame, a_ is -80 and b_ is -70, so the end inset is 390 and 65 rings are
    // drawn.
    final_inset_ = (2 * std::abs(a_) + H + 2 * std::abs(b_)) / 2;
    inset_ = 0;
    finished_ = false;
    draw_ring();
    step_timer_.start();
}

void GameOverAnimation::draw_ring() {
    QImage& surface = form_.frame_image;
    const int W = surface.width();
    const int H = surface.height();
    QPainter p(&surface);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (inset_ < final_inset_) {
        QPen pen(Qt::black);
        pen.setWidth(7);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const int k = inset_;
        const int x1 = b_ + k;
        const int y1 = b_ + a_ + k;
        const int x2 = 2 * std::abs(b_) + W + b_ - k;
        const int y2 = 2 * std::abs(a_) + H + b_ + a_ - k + 2 * std::abs(b_);
        p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
        inset_ += 6;
    }
    if (inset_ >= final_inset_) {
        step_timer_.stop();
        const QPixmap& dead_picture = form_.dead_glouto_image;
        p.drawPixmap((W - dead_picture.width()) / 2, (H - dead_picture.height()) / 2, dead_picture);
        finished_ = true;
    }
    p.end();
    form_.send_to_screen(QRect(0, 0, W, H));
}
