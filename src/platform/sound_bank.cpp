/*
 * Keeps, for each effect, one SDL_mixer chunk and the mixing channel it was last started on.
 * open() loads the chunks once after the shared sound device opens. play() and replay() consult
 * the enabled query and the channel record, and closeAll() halts and then frees everything, after
 * which open() refuses. A recorded channel counts only while it still plays that effect's own
 * chunk.
 */
#include "platform/sound_bank.h"

#include "platform/sound_device.h"

#include <QFile>

#include <SDL_mixer.h>

namespace {

// Indexed by Effect, so this order follows the enum's order.
const char* const kFileNames[SoundBank::kCount] = {
    "eat.xts",   "eat2.xts",     "eatBonus.xts", "explosion.xts", "lost.xts",
    "start.xts", "diedFant.xts", "bonus.xts",    "diedGlo.xts",
};

bool inRange(int effect) {
    return effect >= 0 && effect < SoundBank::kCount;
}

}  // namespace

QString SoundBank::fileName(int effect) {
    return inRange(effect) ? QString::fromLatin1(kFileNames[effect]) : QString();
}

std::array<QString, SoundBank::kCount> SoundBank::pathsIn(const QString& folder) {
    QString prefix = folder;
    // A separator is added only when the folder ends with none: "music" gives music/eat.xts,
    // "music\" keeps its backslash, and an empty folder gives bare file names.
    if (!prefix.isEmpty() && !prefix.endsWith(u'/') && !prefix.endsWith(u'\\')) {
        prefix += u'/';
    }
    std::array<QString, kCount> paths;
    for (int i = 0; i < kCount; ++i) {
        paths[i] = prefix + fileName(i);
    }
    return paths;
}

SoundBank::SoundBank(std::function<bool()> enabled) : enabled_(std::move(enabled)) {
    channels_.fill(-1);
}

SoundBank::~SoundBank() {
    closeAll();
}

void SoundBank::open(const std::array<QString, kCount>& paths) {
    // opened_ is set even when the device fails to open, so a failed open is not retried.
    if (opened_ || closed_) {
        return;
    }
    opened_ = true;
    if (!SoundDevice::open()) {
        return;
    }
    for (int i = 0; i < kCount; ++i) {
        // A file that fails to load leaves its chunk null, and the other effects still load.
        chunks_[i] = Mix_LoadWAV(QFile::encodeName(paths[i]).constData());
    }
}

bool SoundBank::isLoaded(int effect) const {
    return inRange(effect) && chunks_[effect];
}

bool SoundBank::isPlaying(int effect) const {
    if (!isLoaded(effect) || channels_[effect] < 0) {
        return false;
    }
    const int channel = channels_[effect];
    // The channel may since have been taken by another effect, so the chunk on it is compared as
    // well.
    return Mix_Playing(channel) && Mix_GetChunk(channel) == chunks_[effect];
}

bool SoundBank::mayPlay(int effect) const {
    return isLoaded(effect) && (!enabled_ || enabled_());
}

void SoundBank::play(int effect) {
    if (!mayPlay(effect) || isPlaying(effect)) {
        return;
    }
    // -1 lets SDL_mixer pick a free channel; when none is free the -1 it returns makes isPlaying()
    // false.
    channels_[effect] = Mix_PlayChannel(-1, chunks_[effect], 0);
}

void SoundBank::replay(int effect) {
    if (!mayPlay(effect)) {
        return;
    }
    // Playing on the channel it already holds cuts the old sound off there.
    const int channel = isPlaying(effect) ? channels_[effect] : -1;
    channels_[effect] = Mix_PlayChannel(channel, chunks_[effect], 0);
}

void SoundBank::stopAll() {
    for (int i = 0; i < kCount; ++i) {
        if (isPlaying(i)) {
            // Every record is reset to -1, so isPlaying() is false for every effect afterwards.
            Mix_HaltChannel(channels_[i]);
        }
        channels_[i] = -1;
    }
}

void SoundBank::closeAll() {
    if (closed_) {
        return;
    }
    closed_ = true;
    stopAll();
    for (Mix_Chunk*& chunk : chunks_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
    }
}
