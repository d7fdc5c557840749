// Where the player's files go: the application folder's data/ when the game
// may write there, $XDG_DATA_HOME/glouto/ for an installed game or a data/
// it may not write, with shipped defaults copied once and never over the
// player's own; and how the executable finds its application folder.
#include <unistd.h>
#include <QTemporaryDir>
#include <QtTest>

#include "store/player_files.h"

namespace {

void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

}  // namespace

class TestPlayerFiles : public QObject {
    Q_OBJECT

private slots:
    void init() {
        player_files::reset();
        QVERIFY(home.isValid());
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
    }

    void build_folder_keeps_its_data() {
        QTemporaryDir app;
        QDir().mkpath(app.filePath("data"));
        const QString folder = app.path() + '/';
        QVERIFY(player_files::in_app_folder(folder));
        QCOMPARE(player_files::path(folder, "conf.inf"), folder + "data/conf.inf");
        QVERIFY(!QFileInfo::exists(home.filePath("glouto")));
    }

    // An installed copy: its own files under share/glouto, the executable
    // in bin; the player's files go to the home folder even when root could
    // write the installed ones.
    void installed_game_uses_the_home_folder() {
        QTemporaryDir prefix;
        const QString app = prefix.path() + "/share/glouto/";
        write(app + "data/languages/EN", "texts");
        write(app + "data/inf002", "shipped options");
        write(app + "data/synGame", "shipped server");
        QDir().mkpath(prefix.filePath("bin"));
        write(home.filePath("glouto/synGame"), "the player's server");

        QCOMPARE(player_files::application_folder(prefix.filePath("bin")), app);
        QVERIFY(player_files::installed(app));
        QVERIFY(!player_files::in_app_folder(app));
        const QString own = home.path() + "/glouto/";
        QCOMPARE(player_files::folder(app), own);
        QCOMPARE(player_files::path(app, "inf003"), own + "inf003");
        QVERIFY(QFileInfo(own + "personals levels").isDir());
        QCOMPARE(read(own + "inf002"), QByteArray("shipped options"));       // default copied
        QCOMPARE(read(own + "synGame"), QByteArray("the player's server"));  // kept
        QVERIFY(!QFileInfo::exists(own + "languages"));  // shipped texts stay shipped
        QVERIFY(QFileInfo(own + "inf002").isWritable());
    }

    void leftovers_of_interrupted_writes() {
        QTemporaryDir app;
        const QString data = app.filePath("data/");
        QDir().mkpath(data);
        for (const char* name : {"conf.inf.AbC123", "inf003.x9Y8z7", "clavier.000000"}) {
            write(data + name, "torn");
        }
        // Not ours, or not the pattern: kept.
        const QStringList kept{"conf.inf",         "notes.txt.AbC123", "conf.inf.AbC12",
                               "conf.inf.AbC1234", "inf002.bak-12",    "conf.inf.AbC12-"};
        for (const QString& name : kept) {
            write(data + name, "keep");
        }
        QCOMPARE(player_files::remove_leftovers(app.path() + '/'), 3);
        QStringList left = QDir(data).entryList(QDir::Files);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
    }

    void application_folder_data() {
        QTest::addColumn<QStringList>("dirs");  // made under a temporary root
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build folder") << QStringList{"app/data"} << "app"
                                      << "app/";
        QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/glouto/data"} << "usr/bin"
                                   << "usr/share/glouto/";
        QTest::newRow("nothing beside it") << QStringList{"opt/x"} << "opt/x"
                                           << "opt/x/";
    }
    void application_folder() {
        QFETCH(QStringList, dirs);
        QFETCH(QString, exe);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString& d : dirs) {
            QVERIFY(QDir().mkpath(root.filePath(d)));
        }
        QCOMPARE(player_files::application_folder(root.filePath(exe)),
                 root.path() + '/' + expected);
    }

    // A build folder whose data/ belongs to someone else (built as root,
    // played as a user).
    void data_the_player_cannot_write() {
        if (geteuid() == 0) {
            QSKIP("root may write anywhere; the end-to-end package test covers this as a user");
        }
        QTemporaryDir app;
        write(app.filePath("data/clavier"), "shipped keys");
        QVERIFY(QFile::setPermissions(app.filePath("data"), QFile::ReadOwner | QFile::ExeOwner));
        const QString folder = app.path() + '/';
        QVERIFY(!player_files::in_app_folder(folder));
        QCOMPARE(player_files::path(folder, "clavier"), home.path() + "/glouto/clavier");
        QCOMPARE(read(home.path() + "/glouto/clavier"), QByteArray("shipped keys"));
        QFile::setPermissions(app.filePath("data"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir home;
};

QTEST_GUILESS_MAIN(TestPlayerFiles)
#include "test_player_files.moc"
