// The score server's host, read from and written to the player's synGame.
#include "dialogs/score_server_field.h"

#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>

#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"

namespace {

// Both load and save go through this, so reading and writing always use the same key and the same
// synGame path under the application folder.
DataStore serverFile(const QString& app_folder) {
    DataStore f(FILE_KEY_SERVER);
    f.path = player_files::path(app_folder, QStringLiteral("synGame"));
    return f;
}

}  // namespace

ScoreServerField::ScoreServerField(QWidget* parent)
    : QGroupBox(parent), edit_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("GroupBox_server"));
    edit_->setObjectName(QStringLiteral("Edit_server"));
    edit_->setMaxLength(255);
    edit_->setPlaceholderText(QStringLiteral("scores.example.org:8080"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
}

void ScoreServerField::load(const QString& app_folder) {
    const QByteArray host =
        read_data_file(serverFile(app_folder), 0, QString(), QString(), false, true);
    // The stored bytes are read as Latin-1, the encoding save writes, and trimmed so blanks around
    // a host don't show.
    edit_->setText(QString::fromLatin1(host).trimmed());
}

bool ScoreServerField::save(const QString& app_folder) const {
    const DataStore f = serverFile(app_folder);
    const QString host = edit_->text().trimmed();
    // An empty field is kept as no file at all: success when there was none or when it could be
    // removed.
    if (host.isEmpty()) {
        return !QFile::exists(f.path) || QFile::remove(f.path);
    }
    return write_data_file(f, host.toLatin1(), 0, false);
}
