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

// The file's whole contents are returned, or an empty array when it cannot be opened. A missing
// file therefore never equals expected non-empty content.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestAssociation : public QObject {
    Q_OBJECT

private slots:
    // The comment text must be XML-escaped in the package: "<", ">" and "&" become entities.
    void file_contents() {
        const QByteArray mime =
            file_association::mimePackage(QStringLiteral("Levels <personal> & co"));
        QVERIFY(mime.contains("<mime-type type=\"application/x-glouto-level\">"));
        QVERIFY(mime.contains("<glob pattern=\"*.niv\"/>"));
        QVERIFY(mime.contains("<comment>Levels &lt;personal&gt; &amp; co</comment>"));

        const QByteArray entry =
            file_association::desktopEntry(QStringLiteral("/opt/games/glouto 2005/glouto"),
                                           QStringLiteral("Glouto 2005 personal levels"));
        // The group header must be the first line. The other lines are only checked for presence,
        // in any order.
        const QList<QByteArray> lines = entry.split('\n');
        QCOMPARE(lines.first(), QByteArray("[Desktop Entry]"));
        QVERIFY(lines.contains("Exec=\"/opt/games/glouto 2005/glouto\" %f"));
        QVERIFY(lines.contains("MimeType=application/x-glouto-level;"));
        QVERIFY(lines.contains("Comment=Glouto 2005 personal levels"));
        QVERIFY(lines.contains("Type=Application"));

        // Characters the Exec line reserves are escaped.
        const QByteArray special =
            file_association::desktopEntry(QStringLiteral("/a$b/c\"d/100%/e\\f"), QString());
        // Without the C++ escapes, the expected line is Exec="/a\\$b/c\\"d/100%%/e\\\\f" %f. Here
        // '$' and '"' gain a backslash that is itself doubled, a backslash becomes four, and '%'
        // is doubled.
        QVERIFY(special.contains("Exec=\"/a\\\\$b/c\\\\\"d/100%%/e\\\\\\\\f\" %f\n"));
    }

    // registerLevelType returns how many of the two files it wrote. A fresh folder gives 2, and an
    // identical repeat gives 0.
    void writes_only_what_changes() {
        QTemporaryDir folder;
        const QString home = folder.path();
        const QString game_path = QStringLiteral("/opt/glouto/glouto");
        QCOMPARE(file_association::registerLevelType(home, game_path, QStringLiteral("Levels")), 2);
        const QString xml = home + QStringLiteral("/mime/packages/glouto-niv.xml");
        const QString desktop = home + QStringLiteral("/applications/glouto.desktop");
        QCOMPARE(read_all(xml), file_association::mimePackage(QStringLiteral("Levels")));
        QCOMPARE(read_all(desktop),
                 file_association::desktopEntry(game_path, QStringLiteral("Levels")));
        QCOMPARE(file_association::registerLevelType(home, game_path, QStringLiteral("Levels")), 0);
        // Another language changes both files, another place only the entry.
        QCOMPARE(file_association::registerLevelType(home, game_path, QStringLiteral("Niveaux")),
                 2);
        // Only the game path differs from the previous call, so only the desktop entry is
        // rewritten.
        QCOMPARE(file_association::registerLevelType(home, QStringLiteral("/usr/games/glouto"),
                                                     QStringLiteral("Niveaux")),
                 1);
        QVERIFY(read_all(desktop).contains("Exec=\"/usr/games/glouto\" %f"));
    }

    // The registration is run where the freedesktop tools exist, and the caches they build in the
    // folder are checked. The whole test is skipped without update-mime-database.
    void desktop_tools() {
        if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
            QSKIP("shared-mime-info is not installed");
        }
        QTemporaryDir folder;
        file_association::registerLevelType(folder.path(), QStringLiteral("/opt/glouto/glouto"),
                                            QStringLiteral("Levels"));
        // The globs2 line shows that the package was compiled into the folder's own MIME database.
        QVERIFY(read_all(folder.path() + QStringLiteral("/mime/globs2"))
                    .contains("application/x-glouto-level:*.niv"));
        // The desktop cache is checked only when update-desktop-database is installed.
        if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
            QVERIFY(read_all(folder.path() + QStringLiteral("/applications/mimeinfo.cache"))
                        .contains("application/x-glouto-level=glouto.desktop;"));
        }
        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // desktop-file-validate must exit with 0 and print nothing, hints included.
        if (!validator.isEmpty()) {
            QProcess p;
            p.start(validator, {folder.path() + QStringLiteral("/applications/glouto.desktop")});
            QVERIFY(p.waitForFinished());
            QCOMPARE(p.exitCode(), 0);
            QCOMPARE(p.readAllStandardOutput(), QByteArray());
        }
    }
};

QTEST_MAIN(TestAssociation)
#include "test_association.moc"
