#pragma once
// PictureChooser: a drop-down list of named pictures (the level editor's tile
// palette). Closed, it shows the chosen picture and its name in its header;
// a mouse press opens it to `open_height` pixels, the other pictures
// listed below the header in a scrolling area. A click on the list chooses a
// picture and folds it. The fold timer folds the open list `fold_delay` ms after
// the mouse has left the widget and is stopped again as soon as it comes
// back; the holding window folds it at once with fold().
//
// The outer frame is blue while the mouse is over the widget, black
// otherwise. Leaving the widget resets it; the holding window may also call
// initColor() from its own mouse-move handlers.
#include <QColor>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <cstdint>

class PaintBox;
class QScrollArea;
class Timer;

class PictureChooser : public QFrame {
    Q_OBJECT

public:
    explicit PictureChooser(QWidget* parent = nullptr);

    void add_picture(const QPixmap& image, const QString& name);
    // The fold delay, in milliseconds despite the name.
    void set_fold_delay(uint16_t value);
    void mark_mouse_over();
    void initColor();
    void fold();
    // A press at height y on the list.
    void selectItem(int y);

    bool is_open() const { return open_; }
    QScrollArea* ScrollBox() const { return scroll_box_; }
    PaintBox* list() const { return list_; }
    Timer* fold_timer() const { return fold_timer_; }

    QList<QPixmap> images;
    QStringList names;
    uint16_t fold_delay = 1000;
    uint16_t closed_height = 0;
    uint16_t open_height = 150;
    uint16_t header_height = 33;
    uint16_t image_spacing = 7;
    uint16_t list_height = 0;
    QColor frame_color{Qt::black};
    int16_t hovered = 0;
    uint16_t chosen_index = 0;

signals:
    // A picture was chosen in the list.
    void picture_chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    void paint_box_handler(QPainter& p);

    Timer* fold_timer_;
    QScrollArea* scroll_box_;
    PaintBox* list_;
    bool open_ = false;
};
