#pragma once
// PictureButton: a push button (caption, icon, click and key events as usual)
// with a two-line frame drawn over its face. The outer line is black, or
// `hover_color` while the mouse is over the button; the inner line is
// white; a dotted line inside them shows the keyboard focus. Windows may
// set `hover_color` (the editor's level buttons use green, red and blue).
// Leaving the button resets the frame; holding windows may also reset it
// with initColor() from their own mouse-move handlers.
//
// Any key pressed while the button has the focus runs its action once (a
// held key does not repeat it), except keys that belong to the window:
// Tab and Backtab move the focus, Escape closes the dialog, and a key held
// with Ctrl, Alt or Meta is left to shortcuts. Modifier keys alone do
// nothing.
#include <QColor>
#include <QPushButton>
#include <cstdint>
#include <initializer_list>

class PictureButton : public QPushButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The mouse moved over the button: outer frame in `hover_color`.
    void show_hover_frame();
    // Back to the black outer frame.
    void initColor();
    // Mouse moves over any of `areas` (a holding window, a panel) put the
    // frames of `buttons` back to black.
    static void init_color_on_hover(std::initializer_list<QWidget*> areas,
                                    std::initializer_list<PictureButton*> buttons);

    QColor frame_color{Qt::black};
    QColor hover_color{0, 0, 236};
    QColor inner_color{Qt::white};
    int16_t hovered = 0;

    // The widget that draws the frame; always as large as the button.
    QWidget* frame_overlay() const { return overlay_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paint_box_handler(QPainter& p);

    QWidget* overlay_;
};
