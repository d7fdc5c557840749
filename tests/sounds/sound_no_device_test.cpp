// Without a sound device (here: SDL's disk driver pointed at a folder that
// does not exist, so opening the output fails) the effects and the music are
// silent no-ops, and stderr gets at most one line, at start-up.

#include "disk_output.h"
#include "platform/midi_player.h"
#include "platform/sound_bank.h"
#include "platform/sound_device.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <cstdio>

class SoundNoDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void everythingIsSilentAndQuiet();
};

void SoundNoDeviceTest::everythingIsSilentAndQuiet() {
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    DiskOutput output(temp.filePath("no such folder/output.raw"));
    const QString music = QStringLiteral(GLOUTO_APP_DIR "music/");

    // Capture stderr for the whole game-like sequence.
    const QString errPath = temp.filePath("stderr.txt");
    std::fflush(stderr);
    const int savedErr = dup(2);
    FILE* errFile = std::fopen(qPrintable(errPath), "w");
    QVERIFY(errFile);
    dup2(fileno(errFile), 2);

    const bool available = SoundDevice::open();
    SoundBank bank;
    bank.open(SoundBank::pathsIn(music));
    bool anyLoaded = false;
    for (int i = 0; i < SoundBank::kCount; ++i) {
        anyLoaded = anyLoaded || bank.isLoaded(i);
    }
    MidiPlayer player;
    const auto opened = player.send("OPEN \"" + music + "win.mid\" type sequencer alias soundWin");
    const auto played = player.send("PLAY soundWin FROM 0");
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < SoundBank::kCount; ++i) {
            bank.play(i);
            bank.replay(i);
        }
        bank.stopAll();
        SoundDevice::open();
        player.send("CLOSE soundLost2");
        player.send("CLOSE soundWin");
    }
    bank.closeAll();
    bank.closeAll();

    std::fflush(stderr);
    dup2(savedErr, 2);
    close(savedErr);
    std::fclose(errFile);

    QVERIFY(!available);
    QVERIFY(!anyLoaded);
    QCOMPARE(opened, MidiPlayer::Status::NoAudio);
    QCOMPARE(played, MidiPlayer::Status::UnknownAlias);
    QVERIFY(!player.isOpen("soundWin"));
    QVERIFY(bank.isClosed());

    QFile err(errPath);
    QVERIFY(err.open(QIODevice::ReadOnly));
    const QByteArray text = err.readAll();
    QCOMPARE(text.count('\n'), 1);
    QVERIFY2(text.startsWith("Glouto 2005: no sound"), text.constData());
}

QTEST_GUILESS_MAIN(SoundNoDeviceTest)
#include "sound_no_device_test.moc"
