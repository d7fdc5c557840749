// The game's sounds as a player hears them: effects on the events of play,
// the sound setting, the defeat and victory music and their closing.
#include <QTemporaryDir>
#include <QtTest>

#include "app_folder.h"
#include "disk_output.h"
#include "platform/application.h"
#include "platform/midi_player.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui/main_window.h"
#include "window_game.h"

namespace {

// The application folder with the shipped music, less the files named.
class AppFolderWithMusic : public AppFolder {
public:
    // Creates the music folder under the AppFolder's path, then copies each regular file of the
    // shipped music folder whose name is not in excluded; an empty list copies them all, while
    // {"eat.xts"} leaves the folder without that one effect.
    explicit AppFolderWithMusic(const QStringList& excluded = {}) {
        QDir().mkpath(path() + "music");
        const QDir music_folder(QStringLiteral(GLOUTO_APP_DIR "music"));
        for (const QString& name : music_folder.entryList(QDir::Files)) {
            if (!excluded.contains(name)) {
                QFile::copy(music_folder.filePath(name), path() + "music/" + name);
            }
        }
    }
};

// A function-local static, so one temporary folder lasts the whole run and main can place the disk
// output file in it before the Application is built.
QTemporaryDir& output_folder() {
    static QTemporaryDir d;
    return d;
}

}  // namespace

class TestGameSounds : public QObject {
    Q_OBJECT

private slots:
    // Installs a handler that drops every toolkit message, so no case waits on a message box.
    void initTestCase() {
        toolkit::intercept_messages([](const toolkit::Message&) {});
    }

    // With sound_choice 0 the effect is played; the capture records 250 ms of disk output, and a
    // peak above 1000 shows that something was actually heard, not only flagged as playing.
    void a_pellet_is_heard() {
        AppFolderWithMusic d;
        MainWindow f(nullptr, d.path());
        f.sound_choice = 0;
        const auto sound = output->capture([&] { f.replay_sound(SoundBank::Pellet); }, 250);
        QVERIFY(f.sounds->isLoaded(SoundBank::Pellet));
        QVERIFY2(sound.peak() > 1000, qPrintable(QString("peak %1").arg(sound.peak())));
    }

    // Eight replays 10 ms apart, checked against the 75 ms length noted below: each replay must
    // restart the effect rather than add to a queue.
    void close_pellets_restart_the_sound() {
        AppFolderWithMusic d;
        MainWindow f(nullptr, d.path());
        f.sound_choice = 0;
        for (int i = 0; i < 8; ++i) {
            f.replay_sound(SoundBank::Pellet);
            QTest::qWait(10);
        }
        QVERIFY(f.sounds->isPlaying(SoundBank::Pellet));
        // One pellet sound lasts 75 ms: a queue of eight would still sound
        // after 250 ms, a restarted one has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!f.sounds->isPlaying(SoundBank::Pellet), 250);
    }

    // The victory music starts with sound on, then sound_choice 1 turns sounds off; hiding the
    // game must still close that music. The 200 ms wait lets earlier output die away before the
    // 300 ms capture, where a peak below 50 counts as silence.
    void sounds_off_nothing_is_heard_but_all_closes() {
        AppFolderWithMusic d;
        MainWindow f(nullptr, d.path());
        f.sound_choice = 0;
        f.levels_file.clear();
        f.start_new_game();
        win_the_game(f);
        QCOMPARE(f.midi->playingAlias().toLower(), QString("soundwin"));

        f.sound_choice = 1;
        f.hide_game(true);  // stops the effects and closes the music anyway
        QVERIFY(!f.midi->isOpen("soundWin"));
        QVERIFY(f.midi->playingAlias().isEmpty());
        QTest::qWait(200);
        const auto sound = output->capture(
            [&] {
                f.replay_sound(SoundBank::Pellet);
                f.play_sound(SoundBank::Explosion);
                f.start_new_game();  // the level-start jingle stays silent too
            },
            300);
        QVERIFY(!f.sounds->isPlaying(SoundBank::Pellet));
        QVERIFY(!f.sounds->isPlaying(SoundBank::Explosion));
        QVERIFY(!f.sounds->isPlaying(SoundBank::LevelStart));
        QVERIFY2(sound.peak() < 50, qPrintable(QString("peak %1").arg(sound.peak())));
        f.abandon_game();
    }

    // Follows the defeat in game time: the caught sound at once, GameLost by 2700 ms, and the lost
    // music only after 3000 ms more, since 2999 ms leaves it closed and the next millisecond opens
    // it.
    void defeat_plays_lost_then_the_music() {
        AppFolderWithMusic d;
        MainWindow f(nullptr, d.path());
        f.show();
        f.sound_choice = 0;
        f.start_new_game();
        f.sound_choice = 0;  // a new game reads the options file: none here
        skip_banner(f);
        f.model_for_tests().setup_state().lives = 1;
        catch_the_glouto(f);
        QVERIFY(f.sounds->isPlaying(SoundBank::GloutoCaught));
        advance_game_time(f, 2700);
        QVERIFY(f.sounds->isPlaying(SoundBank::GameLost));
        QVERIFY(!f.midi->isOpen("soundLost2"));
        advance_game_time(f, 2999);
        QVERIFY(!f.midi->isOpen("soundLost2"));
        advance_game_time(f, 1);
        QCOMPARE(f.midi->playingAlias().toLower(), QString("soundlost2"));
        // An empty action captures 1500 ms of what is already playing, so the peak measures the
        // lost music alone.
        const auto sound = output->capture([] {}, 1500);
        QVERIFY2(sound.peak() > 500, qPrintable(QString("peak %1").arg(sound.peak())));
    }

    void a_new_game_cuts_the_victory_music() {
        AppFolderWithMusic d;
        MainWindow f(nullptr, d.path());
        f.sound_choice = 0;
        f.start_new_game();
        win_the_game(f);
        QVERIFY(f.midi->isOpen("soundWin"));
        f.new_gameClick();
        QVERIFY(!f.midi->isOpen("soundWin"));
        QVERIFY(f.midi->playingAlias().isEmpty());
        f.abandon_game();
    }

    // quitClick followed by close must emit soundsClosed only once; the lambda counts the
    // emissions.
    void quitting_twice_closes_once() {
        AppFolderWithMusic d;
        MainWindow f(nullptr, d.path());
        int close_count = 0;
        connect(&f, &MainWindow::soundsClosed, this, [&] { ++close_count; });
        f.quitClick();
        f.close();
        QCOMPARE(close_count, 1);
        QVERIFY(f.sounds->isClosed());
        QVERIFY(!f.sounds->isLoaded(SoundBank::Pellet));
    }

    void a_missing_effect_changes_nothing_else() {
        AppFolderWithMusic d({"eat.xts"});
        MainWindow f(nullptr, d.path());
        f.sound_choice = 0;
        QVERIFY(!f.sounds->isLoaded(SoundBank::Pellet));
        f.replay_sound(SoundBank::Pellet);
        QVERIFY(!f.sounds->isPlaying(SoundBank::Pellet));
        f.start_new_game();
        QVERIFY(f.sounds->isPlaying(SoundBank::LevelStart));
        QCOMPARE(f.game_status.load(), uint8_t(0));
        f.abandon_game();
    }

public:
    // Set by main before qExec; each case that captures dereferences it.
    DiskOutput* output = nullptr;
};

int main(int argc, char** argv) {
    // Built before the Application and declared first, so it outlives both the Application and the
    // test object.
    DiskOutput output(output_folder().filePath("output.raw"));
    Application app(argc, argv);
    TestGameSounds t;
    t.output = &output;
    return QTest::qExec(&t, argc, argv);
}
#include "test_game_sounds.moc"
