// The MIDI files the game ships, and the MIDI player driven by the game's
// command strings, playing into SDL's disk audio driver.

#include "platform/midi_player.h"
#include "disk_output.h"
#include "platform/sound_device.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <SDL_mixer.h>

#include <memory>

using Status = MidiPlayer::Status;

namespace {

const QString kMusic = QStringLiteral(GLOUTO_APP_DIR "music/");

// Quotes the path so that a path holding spaces stays one token, then appends the device type and
// alias in the form the tests send to the player.
QString openCommand(const QString& path, const QString& alias) {
    return "OPEN \"" + path + "\" type sequencer alias " + alias;
}

// What a standard MIDI file holds, read strictly.
struct MidiSummary {
    QString error;  // empty when the file is well formed
    int format = -1;
    int tracks = 0;
    double seconds = 0;  // up to the last event
    QSet<int> channelsWithNotes;
    QSet<int> channelsWithProgram;
};

// Walks the header chunk and then each MTrk chunk in turn, checking every event strictly, and
// returns at the first problem with a message naming the byte offset. Tempo changes from all
// tracks go into one shared tick map, and the furthest final tick over all tracks sets the length
// in seconds.
MidiSummary readMidi(const QByteArray& bytes) {
    MidiSummary m;
    qsizetype pos = 0;
    // Captures pos by reference, so the reported offset is wherever parsing had reached when the
    // check failed; it returns a copy of the summary with only error added.
    auto fail = [&m, &pos](const QString& why) {
        m.error = why + " at byte " + QString::number(pos);
        return m;
    };
    auto u8 = [&bytes](qsizetype at) { return static_cast<uint8_t>(bytes[at]); };
    // Reads n bytes big-endian as standard MIDI stores them; for example the bytes 0x01 0xE0 give
    // 480.
    auto be = [&](qsizetype at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            v = v << 8 | u8(at + i);
        }
        return v;
    };
    // The standard header is the text MThd, a length of exactly 6, then format, track count and
    // division, which makes 14 bytes in all.
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || be(4, 4) != 6) {
        return fail("no MThd header");
    }
    m.format = static_cast<int>(be(8, 2));
    const int declared = static_cast<int>(be(10, 2));
    const int division = static_cast<int>(be(12, 2));
    // A division with the top bit set is SMPTE timing; only ticks per quarter note are accepted,
    // since the seconds computed below depend on them.
    if (division <= 0 || division & 0x8000) {
        return fail("bad division");
    }
    pos = 14;
    // Starts at the standard default of 500000 microseconds per quarter note (120 beats per
    // minute), which applies until a tempo event says otherwise.
    QMap<qint64, double> tempo{{0, 500000.0}};  // tick -> microseconds per quarter
    qint64 lastTick = 0;
    while (pos < bytes.size()) {
        if (pos + 8 > bytes.size() || bytes.mid(pos, 4) != "MTrk") {
            return fail("expected MTrk");
        }
        // The chunk length is a 32-bit big-endian count of the bytes after the 8-byte chunk
        // header.
        const qsizetype end = pos + 8 + be(pos + 4, 4);
        if (end > bytes.size()) {
            return fail("track runs past the file");
        }
        pos += 8;
        ++m.tracks;
        qint64 tick = 0;
        int running = 0;
        bool ended = false;
        // Keeps a count per channel and key so that overlapping notes on the same key must each be
        // released; the map is per track, so a note cannot be released in another track.
        QMap<int, int> sounding;  // channel * 128 + key -> notes on
        // Reads a variable-length quantity of at most 4 bytes, 7 bits per byte, with the top bit
        // meaning more follows; for example 0x81 0x00 gives 128. It gives -1 if 4 bytes all carry
        // the top bit or the chunk ends first.
        auto vlq = [&]() -> qint64 {
            qint64 v = 0;
            for (int i = 0; i < 4 && pos < end; ++i) {
                const uint8_t b = u8(pos++);
                v = v << 7 | (b & 0x7f);
                if (!(b & 0x80)) {
                    return v;
                }
            }
            return -1;
        };
        while (pos < end && !ended) {
            const qint64 delta = vlq();
            // A delta that ends exactly at the chunk end leaves no status byte to read, so it is
            // rejected as well.
            if (delta < 0 || pos >= end) {
                return fail("bad delta time");
            }
            tick += delta;
            int status = u8(pos);
            if (status == 0xff) {
                const int type = u8(pos + 1);
                pos += 2;
                const qint64 length = vlq();
                if (length < 0 || pos + length > end) {
                    return fail("bad meta event");
                }
                // A tempo event holds 3 bytes of microseconds per quarter note; a later event at
                // the same tick replaces the earlier one.
                if (type == 0x51) {
                    if (length != 3) {
                        return fail("bad tempo");
                    }
                    tempo[tick] = be(pos, 3);
                }
                if (type == 0x2f) {
                    ended = true;
                    // End of track must have no data and must be the last event in its chunk;
                    // leftover bytes after it are treated as an error.
                    if (length != 0 || pos != end) {
                        return fail("end of track is not at the end of its chunk");
                    }
                }
                pos += length;
                continue;
            }
            // Sysex events carry a length after the status byte, and their content is skipped
            // unchecked.
            if (status == 0xf0 || status == 0xf7) {
                ++pos;
                const qint64 length = vlq();
                if (length < 0 || pos + length > end) {
                    return fail("bad sysex");
                }
                pos += length;
                continue;
            }
            // A status byte sets running status; a data byte in its place reuses the previous
            // status, so a run of note events may omit it.
            if (status & 0x80) {
                if (status > 0xef) {
                    return fail("unexpected system message");
                }
                running = status;
                ++pos;
            } else if (!running) {
                return fail("data byte without status");
            }
            status = running;
            const int kind = status & 0xf0;
            const int channel = status & 0x0f;
            // Program change and channel pressure take one data byte; all other channel messages
            // take two.
            const int dataBytes = kind == 0xc0 || kind == 0xd0 ? 1 : 2;
            if (pos + dataBytes > end) {
                return fail("truncated message");
            }
            for (int i = 0; i < dataBytes; ++i) {
                if (u8(pos + i) & 0x80) {
                    return fail("data byte with the top bit set");
                }
            }
            const int key = u8(pos);
            const int velocity = dataBytes == 2 ? u8(pos + 1) : 0;
            pos += dataBytes;
            // A note-on with velocity 0 counts as a note-off and falls through to the next branch.
            if (kind == 0x90 && velocity > 0) {
                ++sounding[channel * 128 + key];
                m.channelsWithNotes.insert(channel);
            } else if (kind == 0x80 || kind == 0x90) {
                // An unknown key reads as 0 in the map, so a release with no matching press drops
                // to -1 and fails.
                if (--sounding[channel * 128 + key] < 0) {
                    return fail("note off without note on");
                }
            } else if (kind == 0xc0) {
                m.channelsWithProgram.insert(channel);
            }
        }
        if (!ended) {
            return fail("track without end of track");
        }
        for (int count : sounding) {
            if (count != 0) {
                return fail("note left sounding");
            }
        }
        lastTick = std::max(lastTick, tick);
    }
    // Checked after all chunks are read, so extra or missing MTrk chunks are caught even when each
    // chunk parses.
    if (m.tracks != declared) {
        return fail("header declares " + QString::number(declared) + " tracks");
    }
    // Seconds up to the last event, through the tempo map.
    qint64 at = 0;
    double micros = 500000.0;
    // Sums each tempo span up to lastTick. For division 480, lastTick 960 and a change to 250000
    // at tick 480: 480 ticks at 500000 give 0.5 s, then 480 at 250000 give 0.25 s, for 0.75 s in
    // all. Changes at or after lastTick are ignored.
    for (auto it = tempo.cbegin(); it != tempo.cend() && it.key() < lastTick; ++it) {
        m.seconds += (it.key() - at) * micros / division / 1e6;
        at = it.key();
        micros = it.value();
    }
    m.seconds += (lastTick - at) * micros / division / 1e6;
    return m;
}

}  // namespace

class MidiPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void filesAreValidMidi_data();
    void filesAreValidMidi();
    void playsEachPiece_data();
    void playsEachPiece();
    void oneAliasPlaysAtATime();
    void reopeningAnOpenAliasFailsAndPlayRestarts();
    void failedCommandsChangeNothing_data();
    void failedCommandsChangeNothing();
    void pathsWithSpacesOrBackslashes_data();
    void pathsWithSpacesOrBackslashes();

private:
    QTemporaryDir temp_;
    std::unique_ptr<DiskOutput> output_;
};

void MidiPlayerTest::initTestCase() {
    QVERIFY(temp_.isValid());
    // The disk output must be set up before SoundDevice::open, because it sets the audio driver
    // through the environment.
    output_ = std::make_unique<DiskOutput>(temp_.filePath("output.raw"));
    QVERIFY(QFile::exists(kMusic + "win.mid"));
    QVERIFY(QFile::exists(kMusic + "lost2.mid"));
    QVERIFY(SoundDevice::open());
}

void MidiPlayerTest::init() {
    // Halts any music left by the previous test and gives the disk driver time to drain it, so
    // that later captures start from silence.
    Mix_HaltMusic();
    QThread::msleep(100);
}

void MidiPlayerTest::filesAreValidMidi_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    QTest::newRow("victory") << "win.mid" << 10.0 << 20.0;
    QTest::newRow("defeat") << "lost2.mid" << 5.0 << 10.0;
}

void MidiPlayerTest::filesAreValidMidi() {
    QFETCH(QString, file);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    QFile midi(kMusic + file);
    QVERIFY(midi.open(QIODevice::ReadOnly));
    const MidiSummary m = readMidi(midi.readAll());
    QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
    QVERIFY(m.format == 0 || m.format == 1);
    QVERIFY(!m.channelsWithNotes.isEmpty());
    // Each channel that sounds notes, apart from percussion, must also have chosen an instrument
    // somewhere in the file.
    for (int channel : m.channelsWithNotes) {
        if (channel != 9) {  // channel 10 is General MIDI percussion
            QVERIFY2(m.channelsWithProgram.contains(channel),
                     "a melodic channel without a program");
        }
    }
    QVERIFY2(m.seconds >= minSeconds && m.seconds <= maxSeconds,
             qPrintable(QString::number(m.seconds)));
}

void MidiPlayerTest::playsEachPiece_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("alias");
    QTest::newRow("victory") << "win.mid"
                             << "soundWin";
    QTest::newRow("defeat") << "lost2.mid"
                            << "soundLost2";
}

void MidiPlayerTest::playsEachPiece() {
    QFETCH(QString, file);
    QFETCH(QString, alias);
    MidiPlayer player;
    QCOMPARE(player.send(openCommand(kMusic + file, alias)), Status::Ok);
    QVERIFY(player.isOpen(alias));
    QVERIFY(player.playingAlias().isEmpty());
    // -40 dB below full scale means an RMS above about 328 (32768 divided by 100), so the capture
    // must hold real music rather than near silence.
    const auto heard = output_->capture(
        [&] { QCOMPARE(player.send("PLAY " + alias + " FROM 0"), Status::Ok); }, 1200);
    QCOMPARE(player.playingAlias(), alias);
    QVERIFY2(heard.rmsDb() > -40.0, qPrintable(QString::number(heard.rmsDb())));

    QCOMPARE(player.send("CLOSE " + alias), Status::Ok);
    QVERIFY(!player.isOpen(alias));
    QVERIFY(!Mix_PlayingMusic());
    // The wait lets audio already buffered reach the file, so the 200 ms capture that follows must
    // be exactly zero.
    QThread::msleep(100);
    QCOMPARE(output_->capture([] {}, 200).peak(), 0);
    // After closing, the alias is unknown, so a second CLOSE is reported rather than ignored.
    QCOMPARE(player.send("CLOSE " + alias), Status::UnknownAlias);
}

void MidiPlayerTest::oneAliasPlaysAtATime() {
    MidiPlayer player;
    QCOMPARE(player.send(openCommand(kMusic + "win.mid", "soundWin")), Status::Ok);
    QCOMPARE(player.send(openCommand(kMusic + "lost2.mid", "soundLost2")), Status::Ok);
    QCOMPARE(player.send("PLAY soundWin FROM 0"), Status::Ok);
    QCOMPARE(player.playingAlias(), QString("soundWin"));
    // Playing a second alias takes over from the first; the test expects only the latest alias to
    // play.
    QCOMPARE(player.send("PLAY soundLost2 FROM 0"), Status::Ok);
    QCOMPARE(player.playingAlias(), QString("soundLost2"));
    // Closing the alias that no longer plays leaves the other playing.
    QCOMPARE(player.send("CLOSE soundWin"), Status::Ok);
    QCOMPARE(player.playingAlias(), QString("soundLost2"));
    QVERIFY(output_->capture([] {}, 400).rmsDb() > -40.0);
    QCOMPARE(player.send("STOP soundLost2"), Status::Ok);
    QVERIFY(player.playingAlias().isEmpty());
    QVERIFY(player.isOpen("soundLost2"));
    // Keywords and aliases are not case-sensitive.
    QCOMPARE(player.send("play SOUNDLOST2 from 0"), Status::Ok);
    QCOMPARE(player.playingAlias(), QString("soundLost2"));
    // The test expects close all to close every open alias, case-insensitive like the other
    // keywords, and to stop the music.
    QCOMPARE(player.send("close all"), Status::Ok);
    QVERIFY(!player.isOpen("soundLost2"));
    QVERIFY(!Mix_PlayingMusic());
}

void MidiPlayerTest::reopeningAnOpenAliasFailsAndPlayRestarts() {
    MidiPlayer player;
    const QString open = openCommand(kMusic + "win.mid", "soundWin");
    QCOMPARE(player.send(open), Status::Ok);
    QCOMPARE(player.send("PLAY soundWin FROM 0"), Status::Ok);
    // Lets playback get underway, so that the failed reopen is checked while the alias is actually
    // playing.
    QThread::msleep(300);
    QCOMPARE(player.send(open), Status::AliasInUse);
    // The alias match ignores case, so a different file under SOUNDWIN is rejected too and does
    // not replace the open one.
    QCOMPARE(player.send(openCommand(kMusic + "lost2.mid", "SOUNDWIN")), Status::AliasInUse);
    QCOMPARE(player.playingAlias(), QString("soundWin"));
    QCOMPARE(player.send("PLAY soundWin FROM 0"), Status::Ok);
    QCOMPARE(player.playingAlias(), QString("soundWin"));
    QVERIFY(output_->capture([] {}, 400).rmsDb() > -40.0);
}

void MidiPlayerTest::failedCommandsChangeNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Status>("expected");
    const QString quote = "\"";
    QTest::newRow("play unknown alias") << "PLAY soundNone FROM 0" << Status::UnknownAlias;
    QTest::newRow("stop unknown alias") << "STOP soundNone" << Status::UnknownAlias;
    // soundLost2 is never opened in this test, so closing it is an unknown-alias error.
    QTest::newRow("close unknown alias") << "CLOSE soundLost2" << Status::UnknownAlias;
    // The %TEMP% and %MUSIC% placeholders are replaced with real paths in the test function before
    // the command is sent.
    QTest::newRow("missing file") << openCommand("%TEMP%/missing.mid", "soundLost2")
                                  << Status::FileNotFound;
    QTest::newRow("not a MIDI file")
        << openCommand("%TEMP%/text.mid", "soundLost2") << Status::LoadFailed;
    QTest::newRow("a folder") << openCommand("%TEMP%", "soundLost2") << Status::FileNotFound;
    QTest::newRow("empty") << "" << Status::BadCommand;
    QTest::newRow("unknown verb") << "PAUSE soundWin" << Status::BadCommand;
    QTest::newRow("unterminated quote")
        << "OPEN " + quote + "%MUSIC%lost2.mid type sequencer alias soundLost2"
        << Status::BadCommand;
    QTest::newRow("no alias") << "OPEN " + quote + "%MUSIC%lost2.mid" + quote + " type sequencer"
                              << Status::BadCommand;
    QTest::newRow("other device type")
        << "OPEN " + quote + "%MUSIC%lost2.mid" + quote + " type waveaudio alias soundLost2"
        << Status::BadCommand;
    QTest::newRow("bad position") << "PLAY soundWin FROM soon" << Status::BadCommand;
    QTest::newRow("close without alias") << "CLOSE" << Status::BadCommand;
}

void MidiPlayerTest::failedCommandsChangeNothing() {
    QFETCH(QString, command);
    QFETCH(Status, expected);
    // Rewritten for every row, so the not-a-MIDI-file row finds a file that exists but holds only
    // text.
    QFile text(temp_.filePath("text.mid"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("This is not a MIDI file.\n");
    text.close();
    command.replace("%TEMP%", temp_.path()).replace("%MUSIC%", kMusic);

    MidiPlayer player;
    QCOMPARE(player.send(openCommand(kMusic + "win.mid", "soundWin")), Status::Ok);
    QCOMPARE(player.send("PLAY soundWin FROM 0"), Status::Ok);
    // Whatever the failure, soundWin must stay open and playing, and the failed command must not
    // have opened any alias.
    QCOMPARE(player.send(command), expected);
    QVERIFY(player.isOpen("soundWin"));
    QVERIFY(!player.isOpen("soundLost2"));
    QVERIFY(!player.isOpen("soundNone"));
    QCOMPARE(player.playingAlias(), QString("soundWin"));
}

void MidiPlayerTest::pathsWithSpacesOrBackslashes_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("written");  // the path as the command gives it, from the folder
    QTest::newRow("spaces") << "game folder/my music"
                            << "game folder/my music/victory tune.mid";
    // The folder is created with forward slashes, while the command spells the path with
    // backslashes, so the player must accept either separator.
    QTest::newRow("backslashes") << "game folder/music"
                                 << "game folder\\music\\victory tune.mid";
}

void MidiPlayerTest::pathsWithSpacesOrBackslashes() {
    QFETCH(QString, folder);
    QFETCH(QString, written);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(folder));
    // The copied file name contains a space as well, whatever the row.
    QVERIFY(QFile::copy(kMusic + "win.mid", root.filePath(folder + "/victory tune.mid")));

    MidiPlayer player;
    QCOMPARE(player.send(openCommand(root.path() + "/" + written, "soundWin")), Status::Ok);
    const auto heard =
        output_->capture([&] { QCOMPARE(player.send("PLAY soundWin FROM 0"), Status::Ok); }, 800);
    QVERIFY2(heard.rmsDb() > -40.0, qPrintable(QString::number(heard.rmsDb())));
}

QTEST_GUILESS_MAIN(MidiPlayerTest)
#include "midi_player_test.moc"
