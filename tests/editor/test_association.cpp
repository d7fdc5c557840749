// The ".niv" file type told to the desktop: the MIME package and the
// desktop entry under XDG_DATA_HOME, rewritten only when they change, and
// understood by the freedesktop tools when they are installed.
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/file_association.h"

namespace {

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestAssociation : public QObject {
    Q_OBJECT

private slots:
    void contenu_des_fichiers() {
        const QByteArray mime =
            file_association::mimePackage(QStringLiteral("Niveaux <persos> & co"));
        QVERIFY(mime.contains("<mime-type type=\"application/x-glouto-level\">"));
        QVERIFY(mime.contains("<glob pattern=\"*.niv\"/>"));
        QVERIFY(mime.contains("<comment>Niveaux &lt;persos&gt; &amp; co</comment>"));

        const QByteArray entree =
            file_association::desktopEntry(QStringLiteral("/opt/jeux/glouto 2005/glouto"),
                                           QStringLiteral("Glouto 2005 personal levels"));
        const QList<QByteArray> lignes = entree.split('\n');
        QCOMPARE(lignes.first(), QByteArray("[Desktop Entry]"));
        QVERIFY(lignes.contains("Exec=\"/opt/jeux/glouto 2005/glouto\" %f"));
        QVERIFY(lignes.contains("MimeType=application/x-glouto-level;"));
        QVERIFY(lignes.contains("Comment=Glouto 2005 personal levels"));
        QVERIFY(lignes.contains("Type=Application"));

        // Characters the Exec line reserves are escaped.
        const QByteArray special =
            file_association::desktopEntry(QStringLiteral("/a$b/c\"d/100%/e\\f"), QString());
        QVERIFY(special.contains("Exec=\"/a\\\\$b/c\\\\\"d/100%%/e\\\\\\\\f\" %f\n"));
    }

    void ecrit_seulement_ce_qui_change() {
        QTemporaryDir dossier;
        const QString home = dossier.path();
        const QString jeu = QStringLiteral("/opt/glouto/glouto");
        QCOMPARE(file_association::registerLevelType(home, jeu, QStringLiteral("Levels")), 2);
        const QString xml = home + QStringLiteral("/mime/packages/glouto-niv.xml");
        const QString desktop = home + QStringLiteral("/applications/glouto.desktop");
        QCOMPARE(lire(xml), file_association::mimePackage(QStringLiteral("Levels")));
        QCOMPARE(lire(desktop), file_association::desktopEntry(jeu, QStringLiteral("Levels")));
        QCOMPARE(file_association::registerLevelType(home, jeu, QStringLiteral("Levels")), 0);
        // Another language changes both files, another place only the entry.
        QCOMPARE(file_association::registerLevelType(home, jeu, QStringLiteral("Niveaux")), 2);
        QCOMPARE(file_association::registerLevelType(home, QStringLiteral("/usr/games/glouto"),
                                                     QStringLiteral("Niveaux")),
                 1);
        QVERIFY(lire(desktop).contains("Exec=\"/usr/games/glouto\" %f"));
    }

    void outils_du_bureau() {
        if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
            QSKIP("shared-mime-info is not installed");
        }
        QTemporaryDir dossier;
        file_association::registerLevelType(dossier.path(), QStringLiteral("/opt/glouto/glouto"),
                                            QStringLiteral("Levels"));
        QVERIFY(lire(dossier.path() + QStringLiteral("/mime/globs2"))
                    .contains("application/x-glouto-level:*.niv"));
        if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
            QVERIFY(lire(dossier.path() + QStringLiteral("/applications/mimeinfo.cache"))
                        .contains("application/x-glouto-level=glouto.desktop;"));
        }
        const QString valider =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!valider.isEmpty()) {
            QProcess p;
            p.start(valider, {dossier.path() + QStringLiteral("/applications/glouto.desktop")});
            QVERIFY(p.waitForFinished());
            QCOMPARE(p.exitCode(), 0);
            QCOMPARE(p.readAllStandardOutput(), QByteArray());
        }
    }
};

QTEST_MAIN(TestAssociation)
#include "test_association.moc"
