#pragma once
// TBitBtn_img: a push button (caption, icon, click and key events as usual)
// with a two-line frame drawn over its face. The outer line is black, or
// `couleur_survol` while the mouse is over the button; the inner line is
// white; a dotted line inside them shows the keyboard focus. Windows may
// set `couleur_survol` (the editor's level buttons use green, red and blue).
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

class TBitBtn_img : public QPushButton {
    Q_OBJECT

public:
    explicit TBitBtn_img(QWidget* parent = nullptr);

    // The mouse moved over the button: outer frame in `couleur_survol`.
    void MouseMovePaint();
    // Back to the black outer frame.
    void initColor();
    // Mouse moves over any of `zones` (a holding window, a panel) put the
    // frames of `boutons` back to black.
    static void initColor_au_survol(std::initializer_list<QWidget*> zones,
                                    std::initializer_list<TBitBtn_img*> boutons);

    QColor couleur_cadre{Qt::black};
    QColor couleur_survol{0, 0, 236};
    QColor couleur_interieure{Qt::white};
    int16_t survole = 0;

    // The widget that draws the frame; always as large as the button.
    QWidget* cadre() const { return overlay_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Paint1Paint(QPainter& p);

    QWidget* overlay_;
};
