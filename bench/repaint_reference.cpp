// What Qt's repaint path alone costs for the screen work the game does: a
// window of the game's size whose play area (an opaque widget drawn from an
// image, as the game's is) has a few 26-pixel figures moving a few pixels on
// each wake of a precise timer, each move sending the figure's old and new
// squares to the screen. No game rules, no sound, no threads. Prints its own
// CPU use in percent of one core after the given time. The loop measurement
// runs it on the same display after the game, at the game's rate of wakes.
//   repaint_reference <wake period ms> <seconds> [figures]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "cpu_time.h"

namespace {

constexpr int CELL = 26;
constexpr int STEP = 2;  // pixels a figure moves on a wake

class PlayArea : public QWidget {
public:
    explicit PlayArea(QWidget* parent) : QWidget(parent), frame(702, 442, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        frame.fill(Qt::black);
        QPainter p(&frame);
        for (int y = 0; y < frame.height(); y += CELL) {
            for (int x = 0; x < frame.width(); x += CELL) {
                p.fillRect(x + 12, y + 12, 3, 3, QColor(255, 200, 160));
            }
        }
    }

    QImage frame;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : event->region()) {
            p.drawImage(r.topLeft(), frame, r);
        }
    }
};

struct Figure {
    QPoint at;
    QPoint step;
};

}  // namespace

int main(int argc, char** argv) {
    // The same display settings the game makes for itself.
    qputenv("QT_XCB_NO_MITSHM", "1");
    qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    const int period_ms = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int figure_count = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 16) : 5;

    QWidget window;
    window.resize(722, 488);
    window.setWindowTitle(QStringLiteral("Repaint reference"));
    auto* area = new PlayArea(&window);
    area->setGeometry(10, 36, 702, 442);

    QImage sprite(CELL, CELL, QImage::Format_RGB32);
    sprite.fill(QColor(255, 220, 0));
    std::array<Figure, 16> figures;
    for (int i = 0; i < figure_count; ++i) {
        figures[i] = {QPoint(CELL * (1 + 4 * i), CELL * (1 + 2 * i) % 400),
                      i % 2 ? QPoint(STEP, 0) : QPoint(0, STEP)};
    }

    QTimer wake_timer;
    wake_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_timer, &QTimer::timeout, [&] {
        QRegion changed;
        QPainter p(&area->frame);
        for (int i = 0; i < figure_count; ++i) {
            Figure& f = figures[i];
            const QRect old_square(f.at, QSize(CELL, CELL));
            QPoint next = f.at + f.step;
            if (!area->frame.rect().contains(QRect(next, QSize(CELL, CELL)))) {
                f.step = -f.step;
                next = f.at + f.step;
            }
            p.fillRect(old_square, Qt::black);
            f.at = next;
            p.drawImage(f.at, sprite);
            changed += old_square.united(QRect(f.at, QSize(CELL, CELL)));
        }
        area->update(changed);
    });

    window.show();
    wake_timer.start(period_ms);
    double c0 = 0;
    QElapsedTimer t;
    // Measure from the second second on, once the window is up.
    QTimer::singleShot(1000, [&] {
        c0 = cpu_time_s();
        t.start();
    });
    QTimer::singleShot((seconds + 1) * 1000, [&] {
        std::printf("%.2f\n", 100.0 * (cpu_time_s() - c0) / (t.elapsed() / 1000.0));
        app.quit();
    });
    return app.exec();
}
