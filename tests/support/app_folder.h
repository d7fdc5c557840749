#pragma once
// An application folder of the test's own, holding the shipped data files
// when the build has made them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class DossierAppli {
public:
    DossierAppli() { copier(QStringLiteral(GLOUTO_APP_DIR "data"), dir.filePath("data")); }
    QString chemin() const { return dir.path() + '/'; }

private:
    static void copier(const QString& de, const QString& vers) {
        QDir().mkpath(vers);
        const QDir source(de);
        for (const QFileInfo& f :
             source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (f.isDir()) {
                copier(f.filePath(), vers + '/' + f.fileName());
            } else {
                QFile::copy(f.filePath(), vers + '/' + f.fileName());
            }
        }
    }
    QTemporaryDir dir;
};
