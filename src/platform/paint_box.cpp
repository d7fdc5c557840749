#include "platform/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The rectangles asked for, not their bounding box: a figure in one
    // corner and another in the opposite one repaint two small squares.
    for (const QRect& dirty_rect : event->region()) {
        if (handler_) {
            handler_(painter, dirty_rect);
        } else {
            painter.fillRect(dirty_rect, Qt::black);
        }
    }
}
