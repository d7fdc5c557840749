// The effects bank played into SDL's disk audio driver: what reaches the
// output when effects are played, replayed, stopped and closed.

#include "platform/sound_bank.h"
#include "disk_output.h"
#include "platform/sound_device.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <SDL_mixer.h>

#include <memory>

namespace {

const QString kMusic = QStringLiteral(GLOUTO_APP_DIR "music/");

// Quiet enough to be silence; the effects peak far above it.
constexpr int kSilence = 0;
// A peak threshold on the signed 16-bit samples; a capture above it holds an effect.
constexpr int kAudible = 1000;

}  // namespace

class SoundBankTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void eachEffectSounds_data();
    void eachEffectSounds();
    void disabledBankPlaysNothingYetStops();
    void replayRestartsInsteadOfQueueing();
    void playLeavesASoundingEffectAlone();
    void closingTwiceClosesOnce();
    void missingOrBadFileSilencesOnlyItsEffect();

private:
    // Waits until nothing plays any more, so that a capture starts silent.
    void settle();

    QTemporaryDir temp_;
    std::unique_ptr<DiskOutput> output_;
};

void SoundBankTest::initTestCase() {
    QVERIFY(temp_.isValid());
    output_ = std::make_unique<DiskOutput>(temp_.filePath("output.raw"));
    // pathsIn gives one path per effect, in effect order; the tests below index it by effect
    // number.
    for (const QString& path : SoundBank::pathsIn(kMusic)) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    QVERIFY(SoundDevice::open());
    QVERIFY(SoundDevice::open());  // the second call keeps the open device
}

void SoundBankTest::init() {
    settle();
}

void SoundBankTest::settle() {
    // Channel -1 halts every mixer channel; the wait lets audio already buffered reach the file.
    Mix_HaltChannel(-1);
    QThread::msleep(120);
}

void SoundBankTest::eachEffectSounds_data() {
    QTest::addColumn<int>("effect");
    for (int i = 0; i < SoundBank::kCount; ++i) {
        QTest::newRow(qPrintable(SoundBank::fileName(i))) << i;
    }
}

void SoundBankTest::eachEffectSounds() {
    QFETCH(int, effect);
    SoundBank bank;
    bank.open(SoundBank::pathsIn(kMusic));
    QVERIFY(bank.isLoaded(effect));
    // Confirms the output is silent before the effect is played, so any sound heard later comes
    // from it.
    QCOMPARE(output_->capture([] {}, 100).peak(), kSilence);
    bool started = false;
    const auto heard = output_->capture(
        [&] {
            bank.replay(effect);
            // Read inside the action, right after replay and before the 250 ms wait, so even a
            // short effect is seen as started.
            started = bank.isPlaying(effect);
        },
        250);
    QVERIFY(started);
    QVERIFY2(heard.peak() > kAudible, qPrintable(QString::number(heard.peak())));
}

void SoundBankTest::disabledBankPlaysNothingYetStops() {
    bool enabled = false;
    // The bank reads this callback to decide whether it may play; capturing enabled by reference
    // lets the test switch it on and off later.
    SoundBank bank([&enabled] { return enabled; });
    bank.open(SoundBank::pathsIn(kMusic));
    const auto muted = output_->capture(
        [&] {
            for (int i = 0; i < SoundBank::kCount; ++i) {
                bank.play(i);
                bank.replay(i);
            }
        },
        250);
    // Mix_Playing(-1) counts playing channels across the mixer, so 0 means no effect was started
    // at all.
    QCOMPARE(Mix_Playing(-1), 0);
    QCOMPARE(muted.peak(), kSilence);

    // The setting is read at every play.
    enabled = true;
    bank.replay(SoundBank::LevelStart);
    QVERIFY(bank.isPlaying(SoundBank::LevelStart));
    enabled = false;
    // stopAll still stops the effect while the callback reports disabled.
    bank.stopAll();
    QVERIFY(!bank.isPlaying(SoundBank::LevelStart));
    QThread::msleep(100);
    QCOMPARE(output_->capture([] {}, 150).peak(), kSilence);

    bank.closeAll();
    QVERIFY(bank.isClosed());
    for (int i = 0; i < SoundBank::kCount; ++i) {
        QVERIFY(!bank.isLoaded(i));
    }
}

void SoundBankTest::replayRestartsInsteadOfQueueing() {
    SoundBank bank;
    bank.open(SoundBank::pathsIn(kMusic));
    // The explosion lasts 1.2 s; restart it 0.3 s in.
    bank.replay(SoundBank::Explosion);
    // Ten replays 30 ms apart restart the effect about 0.3 s after the first, always on one
    // channel.
    for (int i = 0; i < 10; ++i) {
        QThread::msleep(30);
        bank.replay(SoundBank::Explosion);
        QCOMPARE(Mix_Playing(-1), 1);
    }
    // About 1050 ms after the last restart, the 1.2 s effect is still running; after 650 ms more,
    // at 1.7 s, it must have ended, which a queued second copy would not have.
    QThread::msleep(1050);
    QVERIFY2(bank.isPlaying(SoundBank::Explosion), "the last replay started it again");
    QThread::msleep(650);
    QVERIFY2(!bank.isPlaying(SoundBank::Explosion), "a second copy was queued");
    QCOMPARE(Mix_Playing(-1), 0);

    // Quick pellets: one voice, and the sound ends one pellet length after the last.
    const auto heard = output_->capture(
        [&] {
            // Eight pellets 20 ms apart take about 160 ms; with the 300 ms wait, the last must
            // have finished by the time capture returns.
            for (int i = 0; i < 8; ++i) {
                bank.replay(SoundBank::Pellet);
                QCOMPARE(Mix_Playing(-1), 1);
                QThread::msleep(20);
            }
        },
        300);
    QVERIFY(heard.peak() > kAudible);
    QVERIFY(!bank.isPlaying(SoundBank::Pellet));
}

void SoundBankTest::playLeavesASoundingEffectAlone() {
    SoundBank bank;
    bank.open(SoundBank::pathsIn(kMusic));
    // The second play, 700 ms in, must not restart it: the check comes at 1800 ms, after the 1.4 s
    // effect has ended, whereas a restart would run to 2100 ms.
    bank.play(SoundBank::GloutoCaught);  // 1.4 s
    QThread::msleep(700);
    bank.play(SoundBank::GloutoCaught);
    bank.play(SoundBank::GhostEaten);  // other effects mix in
    // Two channels: the caught effect, still on its first play, and the ghost effect mixed
    // alongside it.
    QCOMPARE(Mix_Playing(-1), 2);
    QThread::msleep(1100);
    QVERIFY2(!bank.isPlaying(SoundBank::GloutoCaught), "the second play restarted it");
}

void SoundBankTest::closingTwiceClosesOnce() {
    SoundBank bank;
    bank.open(SoundBank::pathsIn(kMusic));
    bank.replay(SoundBank::LevelStart);
    bank.closeAll();
    QVERIFY(bank.isClosed());
    QCOMPARE(Mix_Playing(-1), 0);
    bank.closeAll();
    QVERIFY(bank.isClosed());

    // Closed for good: never reopened, nothing plays, stopping is harmless.
    bank.open(SoundBank::pathsIn(kMusic));
    for (int i = 0; i < SoundBank::kCount; ++i) {
        QVERIFY(!bank.isLoaded(i));
    }
    QThread::msleep(100);
    const auto after = output_->capture(
        [&] {
            for (int i = 0; i < SoundBank::kCount; ++i) {
                bank.play(i);
                bank.replay(i);
            }
            bank.stopAll();
        },
        200);
    QCOMPARE(after.peak(), kSilence);
}

void SoundBankTest::missingOrBadFileSilencesOnlyItsEffect() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto installed = SoundBank::pathsIn(kMusic);
    const auto copies = SoundBank::pathsIn(folder.path());
    // Explosion gets a file of junk text, ItemPlaced gets no file at all, and every other effect
    // gets a copy of the installed sound.
    for (int i = 0; i < SoundBank::kCount; ++i) {
        if (i == SoundBank::Explosion) {
            QFile bad(copies[i]);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("RIFF but not a sound at all");
        } else if (i != SoundBank::ItemPlaced) {
            QVERIFY(QFile::copy(installed[i], copies[i]));
        }
    }
    SoundBank bank;
    bank.open(copies);
    for (int i = 0; i < SoundBank::kCount; ++i) {
        const bool empty = i == SoundBank::Explosion || i == SoundBank::ItemPlaced;
        QCOMPARE(bank.isLoaded(i), !empty);
    }

    const auto nothing = output_->capture(
        [&] {
            for (int i : {SoundBank::Explosion, SoundBank::ItemPlaced}) {
                bank.play(i);
                bank.replay(i);
            }
            bank.stopAll();
        },
        200);
    QCOMPARE(Mix_Playing(-1), 0);
    QCOMPARE(nothing.peak(), kSilence);
    // The other effects still play when two of them failed to load.
    QVERIFY(output_->capture([&] { bank.replay(SoundBank::ItemEaten); }, 250).peak() > kAudible);
    bank.closeAll();
    QVERIFY(bank.isClosed());
}

QTEST_GUILESS_MAIN(SoundBankTest)
#include "sound_bank_test.moc"
