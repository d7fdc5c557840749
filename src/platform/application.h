#pragma once
// The application object. On top of QApplication it gives the game:
//  - a standard display for an exception that escapes an event handler,
//    after which the application goes on;
//  - a request to terminate that also works during start-up, before the
//    event loop runs (the process entry checks it).
#include <QApplication>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Ends the run loop once the current handler returns.
    static void request_quit();
    static bool quit_requested();
    // Shows an exception that escaped a handler.
    static void show_exception(const QString& message);
};
