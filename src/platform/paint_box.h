#pragma once
// A paint box: a plain control whose drawing is done by its owner. The
// owner installs a handler; each paint event hands it a painter on the
// control and, one after the other, the rectangles to repaint. Asking for a repaint of a rectangle
// (update(rect)) is how the game "copies a rectangle to the screen".
#include <QWidget>
#include <functional>

class QPainter;

class PaintBox : public QWidget {
    Q_OBJECT

public:
    using Handler = std::function<void(QPainter&, const QRect&)>;

    explicit PaintBox(QWidget* parent = nullptr);
    void setPaintHandler(Handler handler) { handler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Handler handler_;
};
