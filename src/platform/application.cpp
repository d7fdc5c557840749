#include "platform/application.h"

#include <atomic>
#include <exception>

#include "platform/toolkit.h"

namespace {
std::atomic<bool> terminaison{false};
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Glouto 2005"));
    setApplicationDisplayName(QStringLiteral("Glouto 2005"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        afficher_exception(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        afficher_exception(QString());
    }
    return false;
}

void Application::terminer() {
    terminaison = true;
    QCoreApplication::quit();
}

bool Application::terminaison_demandee() {
    return terminaison;
}

void Application::afficher_exception(const QString& message) {
    toolkit::message_standard(nullptr, message, QStringLiteral("Glouto 2005"),
                              toolkit::StyleMessage::Erreur);
}
