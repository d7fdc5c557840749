/*
 * Decides, for each application folder, where the player's files go. The choice is cached in a
 * hash guarded by a mutex, so choose() runs once per folder until reset(). folder, path and
 * in_app_folder all read that cached choice. choose() prefers the writable data/ of a folder that
 * is not installed; otherwise it creates a folder under the home data location and copies into it
 * the shipped defaults it lacks. remove_leftovers deletes temporary files found beside those
 * defaults.
 */
#include "store/player_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

namespace player_files {

namespace {

struct Choice {
    QString folder;
    bool in_app_folder = false;
};

// Lets callers on several threads share a single choice for each folder.
QMutex mutex;
QHash<QString, Choice> choices;

// The player files a packager may ship as defaults.
const char* const DEFAULTS[] = {"conf.inf", "inf001", "inf002", "inf003", "clavier", "synGame"};

Choice choose(const QString& app_folder) {
    const QString shipped = app_folder + QStringLiteral("data/");
    const QFileInfo data(shipped);
    // An installed copy never uses its own data/, even when that folder is writable.
    if (!installed(app_folder) && data.isDir() && data.isWritable()) {
        return {shipped, true};
    }
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString own = home + QStringLiteral("/glouto/");
    // Creates glouto/ and its level subfolder; a failure here is not checked.
    QDir().mkpath(own + QStringLiteral("personals levels"));
    for (const char* name : DEFAULTS) {
        const QString target = own + QLatin1String(name);
        // A file the player already has is never overwritten; only missing ones are copied.
        if (!QFileInfo::exists(target) && QFileInfo::exists(shipped + QLatin1String(name))) {
            if (QFile::copy(shipped + QLatin1String(name), target)) {
                // The copy keeps the shipped file's read-only mode.
                QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
            }
        }
    }
    return {own, false};
}

Choice choice(const QString& app_folder) {
    const QMutexLocker lock(&mutex);
    auto it = choices.find(app_folder);
    if (it == choices.end()) {
        // choose() runs under the lock, so its copies are done before any caller gets the folder.
        it = choices.insert(app_folder, choose(app_folder));
    }
    return *it;
}

}  // namespace

QString application_folder(const QString& exe_dir) {
    // For example, "/usr/bin" gives "/usr/bin/"; without data/ there, "/usr/share/glouto/" is used
    // if it holds data/, else "/usr/bin/".
    const QString here = QDir(exe_dir).absolutePath() + QLatin1Char('/');
    if (QFileInfo(here + QStringLiteral("data")).isDir()) {
        return here;
    }
    const QString shared =
        QDir::cleanPath(here + QStringLiteral("../share/glouto")) + QLatin1Char('/');
    return QFileInfo(shared + QStringLiteral("data")).isDir() ? shared : here;
}

bool installed(const QString& app_folder) {
    // cleanPath drops the trailing '/', so "/usr/share/glouto/" matches.
    return QDir::cleanPath(app_folder).endsWith(QStringLiteral("/share/glouto"));
}

QString folder(const QString& app_folder) {
    return choice(app_folder).folder;
}

QString path(const QString& app_folder, const QString& name) {
    return folder(app_folder) + name;
}

bool in_app_folder(const QString& app_folder) {
    return choice(app_folder).in_app_folder;
}

int remove_leftovers(const QString& app_folder) {
    // Six letters or digits after the name: "inf003.a1B2c3" matches, "inf003.bak" does not.
    static const QRegularExpression temporary(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QDir dir(folder(app_folder));
    int removed = 0;
    for (const char* name : DEFAULTS) {
        const QString prefix = QLatin1String(name) + QLatin1Char('.');
        for (const QFileInfo& entry :
             dir.entryInfoList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden)) {
            if (temporary.match(entry.fileName().mid(prefix.size())).hasMatch() &&
                QFile::remove(entry.filePath())) {
                ++removed;
            }
        }
    }
    return removed;
}

void reset() {
    const QMutexLocker lock(&mutex);
    choices.clear();
}

}  // namespace player_files
