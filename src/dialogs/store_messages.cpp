/*
 * Hands the store three callbacks: messages shown over whichever window is active, the quit
 * request, and a write-failure box built from texts held in one function-local static that
 * set_write_failure_texts replaces.
 */
#include "dialogs/store_messages.h"

#include <QApplication>

#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/data_store.h"

namespace {

struct FailureTexts {
    QString text = QStringLiteral("The file could not be saved.");
    QString title = QStringLiteral("Error");
};

FailureTexts& failure_texts() {
    static FailureTexts texts;
    return texts;
}

}  // namespace

void set_write_failure_texts(const QString& text, const QString& title) {
    // An empty text keeps the previous pair, so the English defaults stay until a language gives
    // its own.
    if (!text.isEmpty()) {
        failure_texts() = {text, title};
    }
}

void connect_store_to_toolkit() {
    install_store_services(StoreServices{
        [](const QString& text, const QString& title, StoreServices::Style style) {
            toolkit::show_message(QApplication::activeWindow(), text, title,
                                  style == StoreServices::Style::Warning
                                      ? toolkit::MessageStyle::Warning
                                      : toolkit::MessageStyle::Information);
        },
        [] { Application::request_quit(); },
        [](const QString& path) {
            // The texts are read when the failure happens, not when connected, so a later language
            // change still applies.
            toolkit::show_message(QApplication::activeWindow(),
                                  failure_texts().text + QStringLiteral("\n") + path,
                                  failure_texts().title, toolkit::MessageStyle::Error);
        }});
}
