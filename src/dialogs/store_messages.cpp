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
    if (!text.isEmpty()) {
        failure_texts() = {text, title};
    }
}

void brancher_store_sur_toolkit() {
    installer_services_store(ServicesStore{
        [](const QString& texte, const QString& titre, ServicesStore::Style style) {
            toolkit::message_standard(QApplication::activeWindow(), texte, titre,
                                      style == ServicesStore::Style::Avertissement
                                          ? toolkit::StyleMessage::Avertissement
                                          : toolkit::StyleMessage::Information);
        },
        [] { Application::terminer(); },
        [](const QString& path) {
            toolkit::message_standard(QApplication::activeWindow(),
                                      failure_texts().text + QStringLiteral("\n") + path,
                                      failure_texts().title, toolkit::StyleMessage::Erreur);
        }});
}
