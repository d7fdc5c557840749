#pragma once
// The game's nine sound effects, loaded once from the music folder and
// started on demand. Each effect plays as a single voice, like a stream:
// play() leaves an effect that is still sounding alone, replay() restarts it
// from its beginning; different effects mix freely. An effect whose file is
// missing or unreadable stays empty and every operation on it does nothing;
// without a sound device the whole bank is silent.
//
// Playing asks the `enabled` query at every call (the main window passes
// "sounds are on"); stopping and closing always act.

#include <QString>

#include <array>
#include <functional>

struct Mix_Chunk;

class SoundBank {
public:
    // In the order of opening and closing.
    enum Effect {
        Pellet,
        PowerPellet,
        ItemEaten,
        Explosion,
        GameLost,
        LevelStart,
        GhostEaten,
        ItemPlaced,
        GloutoCaught,
    };
    static constexpr int kCount = 9;

    // The effect's file name under the music folder ("eat.xts", ...).
    static QString fileName(int effect);
    // The nine paths under a folder (a trailing separator is optional).
    static std::array<QString, kCount> pathsIn(const QString& folder);

    explicit SoundBank(std::function<bool()> enabled = {});
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Opens the sound output and loads the effects in order. Only the first
    // call loads anything, and none after closeAll().
    void open(const std::array<QString, kCount>& paths);

    void play(int effect);
    void replay(int effect);
    void stopAll();
    // Frees the effects; later calls do nothing.
    void closeAll();

    bool isLoaded(int effect) const;
    bool isPlaying(int effect) const;
    bool isClosed() const { return closed_; }

private:
    bool mayPlay(int effect) const;

    std::function<bool()> enabled_;
    std::array<Mix_Chunk*, kCount> chunks_{};
    std::array<int, kCount> channels_;
    bool opened_ = false;
    bool closed_ = false;
};
