// The score server's host, read from and written to the player's synGame.
#include "dialogs/score_server_field.h"

#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>

#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/data_store.h"

namespace {

Save_Fichier serverFile(const QString& dossier_application) {
    Save_Fichier f(CLE_SERVEUR);
    f.chemin = player_files::path(dossier_application, QStringLiteral("synGame"));
    return f;
}

}  // namespace

ScoreServerField::ScoreServerField(QWidget* parent)
    : QGroupBox(parent), edit_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("GroupBox_serveur"));
    edit_->setObjectName(QStringLiteral("Edit_serveur"));
    edit_->setMaxLength(255);
    edit_->setPlaceholderText(QStringLiteral("scores.example.org:8080"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
}

void ScoreServerField::load(const QString& dossier_application) {
    const QByteArray host =
        lire_fichier(serverFile(dossier_application), 0, QString(), QString(), false, true);
    edit_->setText(QString::fromLatin1(host).trimmed());
}

bool ScoreServerField::save(const QString& dossier_application) const {
    const Save_Fichier f = serverFile(dossier_application);
    const QString host = edit_->text().trimmed();
    if (host.isEmpty()) {
        return !QFile::exists(f.chemin) || QFile::remove(f.chemin);
    }
    return ecrire_fichier(f, host.toLatin1(), 0, false);
}
