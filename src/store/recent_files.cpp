/*
 * Keeps the recent-files text: add() reads the stored inf001 text, passes it with the new path to
 * compose() and writes the result back, while paths() turns such a text into strings for the
 * caller to check.
 */
#include "store/recent_files.h"

#include <QList>

#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/split.h"

namespace recent_files {

void add(const QString& app_folder, const QString& path) {
    DataStore file(FILE_KEY_RECENT_FILES);
    file.path = player_files::path(app_folder, QStringLiteral("inf001"));
    const QByteArray old = read_data_file(file, 0, QString(), QString(), false, true);
    write_data_file(file, compose(old, path), 0, false);
}

QStringList paths(const QByteArray& text) {
    QStringList result;
    for (const QByteArray& line : split_text(text, "\r\n")) {
        result.append(QString::fromUtf8(line));
    }
    return result;
}

QByteArray compose(const QByteArray& old, const QString& path) {
    // The new path comes first, so any older copy of it further down is the one skipped: old "a CR
    // LF b CR LF" with path "b" gives "b", then "a". An empty path adds no line.
    const QList<QByteArray> lines = split_text(path.toUtf8() + "\r\n" + old, "\r\n");
    QList<QByteArray> kept;
    for (const QByteArray& line : lines) {
        if (kept.size() >= COUNT) {
            break;
        }
        if (!kept.contains(line)) {
            kept.append(line);
        }
    }
    QByteArray text;
    for (const QByteArray& line : kept) {
        text += line + "\r\n";
    }
    return text;
}

}  // namespace recent_files
