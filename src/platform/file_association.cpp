/*
 * Registers the .niv level file type for the user under freedesktop conventions: a
 * shared-mime-info package naming the type and a desktop entry that opens such files with the
 * given executable. Both texts are built from the executable path and a comment and are written
 * under the data home only when their content differs from what is already there, so repeated
 * start-ups rewrite nothing. Each file that is written triggers its cache tool,
 * update-mime-database or update-desktop-database, on its folder when the tool is on the path.
 * registerLevelType returns how many of the two files it wrote, 0 to 2.
 */
#include "platform/file_association.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace file_association {

namespace {

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// One argument of an Exec line, quoted, then escaped as a desktop-entry
// string value (so a backslash ends up doubled twice).
QString execArgument(const QString& argument) {
    // Backslash-escapes the four characters reserved inside a quoted Exec argument, then doubles %
    // against field codes and every backslash for the string escape: a\b becomes a\\b, then
    // a\\\\b.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A line break would end the Comment value in the desktop entry, so each CR and LF becomes a
// space.
QString oneLine(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// true when the file was written.
bool writeIfChanged(const QString& path, const QByteArray& content) {
    QFile old(path);
    // Identical content returns false without touching the file, so the tools run only after a
    // real change; a missing or unreadable file falls through to writing.
    if (old.open(QIODevice::ReadOnly) && old.readAll() == content) {
        return false;
    }
    old.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(content);
    return file.commit();
}

void runTool(const QString& tool, const QString& folder) {
    // A tool that is not on the path is skipped; its output is discarded and the wait is capped at
    // ten seconds.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return;
    }
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {folder});
    process.waitForFinished(10000);
}

}  // namespace

QString dataHome() {
    // XDG_DATA_HOME when set and non-empty, else the base-directory default ~/.local/share.
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!home.isEmpty()) {
        return home;
    }
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QByteArray mimePackage(const QString& comment) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <glob pattern=\"*.niv\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QLatin1String(kMimeType), xmlEscaped(oneLine(comment)))
        .toUtf8();
}

QByteArray desktopEntry(const QString& executable, const QString& comment) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Glouto 2005\n"
               "Comment=%1\n"
               "Exec=%2 %f\n"
               "Terminal=false\n"
               "Categories=Game;ArcadeGame;\n"
               "MimeType=%3;\n")
        .arg(oneLine(comment), execArgument(executable), QLatin1String(kMimeType))
        .toUtf8();
}

int registerLevelType(const QString& dataHome, const QString& executable, const QString& comment) {
    const QString mimeFolder = dataHome + QStringLiteral("/mime");
    const QString applications = dataHome + QStringLiteral("/applications");
    int written = 0;
    if (writeIfChanged(mimeFolder + QStringLiteral("/packages/glouto-niv.xml"),
                       mimePackage(comment))) {
        ++written;
        runTool(QStringLiteral("update-mime-database"), mimeFolder);
    }
    if (writeIfChanged(applications + QStringLiteral("/glouto.desktop"),
                       desktopEntry(executable, comment))) {
        ++written;
        runTool(QStringLiteral("update-desktop-database"), applications);
    }
    return written;
}

}  // namespace file_association
