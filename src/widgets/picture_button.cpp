/*
 * Draws a two-line frame over an ordinary push button through a PaintBox child that covers the
 * button and lets clicks through. The hover state lives in hovered and frame_color:
 * show_hover_frame sets it on enter or mouse move, and initColor clears it on leave or from
 * HoverReset, a filter that other widgets' mouse moves trigger. Each change repaints only the
 * overlay. Focus changes repaint it too, and resizes keep it the button's size. keyPressEvent
 * turns typing keys into a single click.
 */
#include "widgets/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/paint_box.h"

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    // Without tracking, mouseMoveEvent would only arrive while a mouse button is held.
    setMouseTracking(true);
    auto* overlay = new PaintBox(this);
    // The frame only: the button's face shows through and clicks reach it.
    overlay->setAttribute(Qt::WA_OpaquePaintEvent, false);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_NoSystemBackground);
    overlay->setPaintHandler([this](QPainter& p, const QRect&) { paint_box_handler(p); });
    overlay->setGeometry(rect());
    overlay_ = overlay;
}

void PictureButton::show_hover_frame() {
    // Of repeated moves over the button, only the first repaints the overlay.
    if (hovered == 0) {
        hovered = 1;
        frame_color = hover_color;
        overlay_->update();
    }
}

void PictureButton::initColor() {
    hovered = 0;
    frame_color = Qt::black;
    overlay_->update();
}

namespace {

// Resets the buttons' frames on each mouse move over the widgets it watches.
class HoverReset : public QObject {
public:
    HoverReset(QObject* parent, std::initializer_list<PictureButton*> buttons)
        : QObject(parent), buttons_(buttons.begin(), buttons.end()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            // A button deleted since the filter was made reads as null here and is skipped.
            for (const QPointer<PictureButton>& button : buttons_) {
                if (button) {
                    button->initColor();
                }
            }
        }
        // The event is passed on, so the watched widget still gets its mouse move.
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<PictureButton>> buttons_;
};

}  // namespace

void PictureButton::init_color_on_hover(std::initializer_list<QWidget*> areas,
                                        std::initializer_list<PictureButton*> buttons) {
    if (areas.size() == 0) {
        return;
    }
    // One filter serves all areas; it is owned by the first area and deleted with it.
    auto* filter = new HoverReset(*areas.begin(), buttons);
    for (QWidget* area : areas) {
        area->setMouseTracking(true);
        area->installEventFilter(filter);
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    show_hover_frame();
    QPushButton::mouseMoveEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    show_hover_frame();
    QPushButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    initColor();
    QPushButton::leaveEvent(event);
}

namespace {

// Keys that type something act as a click; arrows, function keys and
// shortcuts with Ctrl, Alt or Meta do not, nor Tab (focus) and Escape
// (closes the window).
bool runs_action(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab ||
        event.key() == Qt::Key_Escape || event.text().isEmpty()) {
        return false;
    }
    // Shift is not in the mask, so a capital letter still clicks.
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (!runs_action(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Accepted even when no click follows, so repeats and keys on a disabled button are not passed
    // to the parent.
    event->accept();
    if (!event->isAutoRepeat() && isEnabled()) {
        click();
    }
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    overlay_->setGeometry(rect());
}

void PictureButton::paint_box_handler(QPainter& p) {
    if (overlay_->size() != size()) {
        overlay_->setGeometry(rect());
    }
    const int w = width();
    const int h = height();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frame_color, 1));
    // Corners at w-1 and h-1 keep the 1-pixel line inside: an 80x30 button gets its outer line on
    // (0,0)-(79,29) and its inner line on (1,1)-(78,28).
    const QPoint outer[] = {{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}, {0, 0}};
    p.drawPolyline(outer, 5);
    p.setPen(QPen(inner_color, 1));
    const QPoint inner[] = {{1, 1}, {1, h - 2}, {w - 2, h - 2}, {w - 2, 1}, {1, 1}};
    p.drawPolyline(inner, 5);
    if (hasFocus()) {
        // The keyboard's focus, so a player tabbing through sees where it is.
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The dotted rectangle starts 3 pixels in, leaving one clear pixel inside the inner line.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    // Repaints the overlay so the dotted focus line appears or goes.
    overlay_->update();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    overlay_->update();
}
