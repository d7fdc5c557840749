/*
 * Hands the data-file store its two callbacks. The first shows the store's message in a standard
 * toolkit box over the active window, with the warning style kept and any other style shown as
 * information. The second ends the application.
 */
#include "store/services_toolkit.h"

#include <QApplication>

#include "platform/application.h"
#include "platform/toolkit.h"
#include "store/save_fichier.h"

void brancher_store_sur_toolkit() {
    installer_services_store(
        ServicesStore{[](const QString& texte, const QString& titre, ServicesStore::Style style) {
                          toolkit::message_standard(QApplication::activeWindow(), texte, titre,
                                                    style == ServicesStore::Style::Avertissement
                                                        ? toolkit::StyleMessage::Avertissement
                                                        : toolkit::StyleMessage::Information);
                      },
                      [] { Application::terminer(); }});
}
