#include "platform/application.h"

#include <atomic>
#include <exception>

#include "platform/toolkit.h"

namespace {

std::atomic<bool> quit_flag{false};

// Settings the platform layer reads when the application object is built.
int& prepare_platform(int& argc) {
    // On X11, Qt's window buffer in shared memory makes every repaint wait
    // for the X server to have read the previous one (a round trip, each
    // time the game sends its squares, about 55 times a second). The few
    // small squares cost less sent through the connection. A value the user
    // set is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    // Qt's own event dispatcher does less on each wake-up than the GLib
    // one, and the game wakes up to 55 times a second. A value the user set
    // is kept.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) {
        qputenv("QT_NO_GLIB", "1");
    }
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(prepare_platform(argc), argv) {
    setApplicationName(QStringLiteral("Glouto 2005"));
    setApplicationDisplayName(QStringLiteral("Glouto 2005"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        show_exception(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        show_exception(QString());
    }
    return false;
}

void Application::request_quit() {
    quit_flag = true;
    QCoreApplication::quit();
}

bool Application::quit_requested() {
    return quit_flag;
}

void Application::show_exception(const QString& message) {
    toolkit::show_message(nullptr, message, QStringLiteral("Glouto 2005"),
                          toolkit::MessageStyle::Error);
}
