/*
 * Builds a drop-down palette from two painted areas: paintEvent draws the header with the picture
 * at chosen_index, and a PaintBox inside a scroll area lists every other picture through
 * paint_box_handler. A press on the frame opens it to open_height and remembers the closed height.
 * A press on the list reaches eventFilter, then selectItem, which turns the height into an index,
 * folds the list and emits picture_chosen. Mouse moves call mark_mouse_over, which stops the fold
 * timer; leaving calls initColor, which enables it, and the timer then calls fold.
 */
#include "widgets/picture_chooser.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/paint_box.h"
#include "platform/timer.h"

namespace {
const QColor HOVER_BLUE(0, 0, 236);
}  // namespace

PictureChooser::PictureChooser(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    // fold_delay is read here; later changes must go through set_fold_delay to reach the timer.
    fold_timer_ = new Timer(this, fold_delay, false);
    connect(fold_timer_, &Timer::timeout, this, &PictureChooser::fold);

    scroll_box_ = new QScrollArea(this);
    scroll_box_->setFrameShape(QFrame::NoFrame);
    scroll_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_box_->setWidgetResizable(false);
    scroll_box_->setGeometry(1, header_height + 1, 147, open_height - header_height - 2);
    scroll_box_->viewport()->setMouseTracking(true);
    // The viewport and the list are both filtered, so a mouse over any part of the open list
    // counts as over the widget.
    scroll_box_->viewport()->installEventFilter(this);

    list_ = new PaintBox;
    list_->setMouseTracking(true);
    list_->setPaintHandler([this](QPainter& p, const QRect&) { paint_box_handler(p); });
    list_->installEventFilter(this);
    // One pixel high until the first paint gives it the height of its rows.
    list_->resize(scroll_box_->width(), 1);
    scroll_box_->setWidget(list_);
}

void PictureChooser::add_picture(const QPixmap& image, const QString& name) {
    images.append(image);
    names.append(name);
    update();
    list_->update();
}

void PictureChooser::set_fold_delay(uint16_t value) {
    fold_delay = value;
    fold_timer_->setInterval(value);
}

void PictureChooser::open() {
    // A second press while open would otherwise store open_height as the height to fold back to.
    if (open_) {
        return;
    }
    scroll_box_->setGeometry(1, header_height + 1, width() - 2, open_height - header_height - 2);
    list_->resize(width() - 2, list_->height());
    // Zero until the first opening, and fold treats zero as never opened.
    closed_height = static_cast<uint16_t>(height());
    open_ = true;
    resize(width(), open_height);
    // The open list lies over the controls below it.
    raise();
    update();
}

void PictureChooser::mark_mouse_over() {
    if (hovered == 0) {
        hovered = 1;
        frame_color = HOVER_BLUE;
        update();
        // The list stays open as long as the mouse is over it.
        fold_timer_->setEnabled(false);
    }
}

void PictureChooser::initColor() {
    frame_color = Qt::black;
    hovered = 0;
    update();
    fold_timer_->setEnabled(true);
}

void PictureChooser::fold() {
    if (closed_height != 0 && open_) {
        resize(width(), closed_height);
        open_ = false;
    }
    fold_timer_->setEnabled(false);
}

void PictureChooser::selectItem(int y) {
    mark_mouse_over();
    if (images.isEmpty()) {
        return;
    }
    // Every row is taken as tall as the first picture plus the spacing. With 24-pixel pictures the
    // step is 31: y = 40 gives row 1. With chosen_index 0, the picture shown in the header is
    // skipped in the list, so that row becomes index 2.
    const int step = images.first().height() + image_spacing;
    int row = (y - 2) / step;
    if (row >= chosen_index) {
        row += 1;
    }
    // Below the last picture: no choice.
    if (row < 0 || row >= images.size()) {
        return;
    }
    chosen_index = static_cast<uint16_t>(row);
    frame_color = Qt::black;
    update();
    list_->update();
    fold();
    emit picture_chosen(row);
}

void PictureChooser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(0, 0, width(), header_height, palette().color(QPalette::Window));
    p.setPen(frame_color);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
    // A light inner line under the top and left edges gives the raised look.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, header_height - 1);
    // With no pictures only the frame is drawn.
    if (chosen_index < images.size()) {
        const QPixmap& image = images[chosen_index];
        p.drawPixmap(5, 4, image);
        QFont caption_font(QStringLiteral("Arial"), 8);
        caption_font.setBold(true);
        p.setFont(caption_font);
        p.setPen(Qt::black);
        p.drawText(QRect(image.width() + 9, image.height() / 2 - 1, width(), header_height),
                   Qt::AlignLeft | Qt::AlignTop, names.value(chosen_index));
    }
}

void PictureChooser::paint_box_handler(QPainter& p) {
    // The list is repainted with the widget too, so painting does not count
    // as the mouse being over it: only mouse moves do.
    p.fillRect(list_->rect(), palette().color(QPalette::Window));
    p.setFont(QFont(QStringLiteral("Arial"), 8));
    p.setPen(Qt::black);
    int y = 2;
    // Index of the last picture drawn, which gets no line under it: with four pictures and the
    // last one chosen, that is 2.
    const int last = chosen_index == images.size() - 1 ? images.size() - 2 : images.size() - 1;
    for (int i = 0; i < images.size(); ++i) {
        if (i == chosen_index) {
            continue;
        }
        const QPixmap& image = images[i];
        p.drawPixmap(4, y, image);
        p.drawText(
            QRect(image.width() + 9, y + image.height() / 2 - 5, list_->width(), image.height()),
            Qt::AlignLeft | Qt::AlignTop, names.value(i));
        y += image.height() + image_spacing;
        if (i < last) {
            // The separator falls in the spacing between rows, 4 pixels above the next picture.
            p.drawLine(0, y - 4, list_->width(), y - 4);
        }
    }
    list_height = static_cast<uint16_t>(y);
    // Resizing repaints the list; that second pass finds the same height and stops.
    if (list_->height() != y) {
        list_->resize(list_->width(), y);
    }
}

void PictureChooser::mousePressEvent(QMouseEvent* event) {
    open();
    QFrame::mousePressEvent(event);
}

void PictureChooser::mouseMoveEvent(QMouseEvent* event) {
    mark_mouse_over();
    QFrame::mouseMoveEvent(event);
}

void PictureChooser::leaveEvent(QEvent* event) {
    initColor();
    QFrame::leaveEvent(event);
}

bool PictureChooser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        mark_mouse_over();
    } else if (event->type() == QEvent::MouseButtonPress && watched == list_) {
        // The press position is in list coordinates, so the scrolled offset is already included.
        selectItem(static_cast<QMouseEvent*>(event)->position().toPoint().y());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
