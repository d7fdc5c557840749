#include "platform/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (handler_) {
        handler_(painter, event->rect());
    } else {
        painter.fillRect(event->rect(), Qt::black);
    }
}
