// The first-frame trace of start-up measurements.
#include "platform/first_frame.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace first_frame {

namespace {

// Watches one window; the window is its QObject parent, so it is deleted with the window.
class Watcher : public QObject {
public:
    Watcher(QWidget* window, QString path) : QObject(window), path_(std::move(path)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // noted_ is set at the first paint, so later paints, even those before the timer fires,
        // post nothing: one timestamp per window.
        if (event->type() == QEvent::Paint && !noted_) {
            noted_ = true;
            // Posted now, run once the paint in progress has been flushed.
            QTimer::singleShot(0, this, [this] {
                using namespace std::chrono;
                const auto ns =
                    duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
                QFile file(path_);
                // Truncate replaces a value left by an earlier run; a file that cannot be opened
                // gets nothing, and nothing is reported.
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    file.write(QByteArray::number(qint64(ns)) + '\n');
                }
            });
        }
        // The event is never consumed, so the window paints as usual.
        return false;
    }

private:
    QString path_;
    bool noted_ = false;
};

}  // namespace

void trace(QWidget* window) {
    const QByteArray path = qgetenv("GLOUTO_TRACE_START");
    // An unset or empty variable means no tracing.
    if (path.isEmpty() || window == nullptr) {
        return;
    }
    window->installEventFilter(new Watcher(window, QString::fromLocal8Bit(path)));
}

}  // namespace first_frame
