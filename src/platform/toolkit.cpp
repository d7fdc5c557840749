#include "platform/toolkit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace toolkit {

namespace {
Intercepteur& intercepteur() {
    static Intercepteur handler;
    return handler;
}
}  // namespace

QString chemin_image(const QString& nom) {
    return QStringLiteral(":/images/%1.png").arg(nom);
}

QPixmap charger_image(const QString& nom) {
    return QPixmap(chemin_image(nom));
}

void message_standard(QWidget* parent, const QString& texte, const QString& titre,
                      StyleMessage style) {
    if (intercepteur()) {
        intercepteur()(Message{texte, titre, style});
        return;
    }
    QMessageBox::Icon icone = QMessageBox::Information;
    if (style == StyleMessage::Avertissement) {
        icone = QMessageBox::Warning;
    } else if (style == StyleMessage::Erreur) {
        icone = QMessageBox::Critical;
    }
    QMessageBox box(icone, titre, texte, QMessageBox::Ok, parent);
    box.exec();
}

void intercepter_messages(Intercepteur handler) {
    intercepteur() = std::move(handler);
}

namespace {
QString avec_extension(const QString& chemin, const QString& extension) {
    if (chemin.isEmpty() || extension.isEmpty() || !QFileInfo(chemin).suffix().isEmpty()) {
        return chemin;
    }
    return chemin + QLatin1Char('.') + extension;
}
}  // namespace

QString dialogue_ouvrir(QWidget* parent, const DialogueFichier& d) {
    return QFileDialog::getOpenFileName(parent, d.titre, d.dossier_initial, d.filtre);
}

QString dialogue_enregistrer(QWidget* parent, const DialogueFichier& d) {
    QFileDialog dialog(parent, d.titre, d.dossier_initial, d.filtre);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(d.extension_par_defaut);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return avec_extension(dialog.selectedFiles().first(), d.extension_par_defaut);
}

}  // namespace toolkit
