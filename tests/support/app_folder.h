#pragma once
// An application folder of the test's own, holding the shipped data files
// when the build has made them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class AppFolder {
public:
    AppFolder() { copy(QStringLiteral(GLOUTO_APP_DIR "data"), dir.filePath("data")); }
    QString path() const { return dir.path() + '/'; }

private:
    static void copy(const QString& from, const QString& to) {
        QDir().mkpath(to);
        const QDir source(from);
        for (const QFileInfo& f :
             source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (f.isDir()) {
                copy(f.filePath(), to + '/' + f.fileName());
            } else {
                QFile::copy(f.filePath(), to + '/' + f.fileName());
            }
        }
    }
    QTemporaryDir dir;
};
