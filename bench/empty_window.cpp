// The start-up reference: a minimal Qt window of the game window's size,
// with the same first-frame trace (GLOUTO_TRACE_START), so the start-up
// script times both in the same run.
#include <QApplication>
#include <QWidget>

#include "platform/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(722, 488);
    window.setWindowTitle(QStringLiteral("Reference"));
    first_frame::trace(&window);
    window.show();
    return app.exec();
}
