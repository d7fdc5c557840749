#pragma once
// Plays MIDI files through SDL_mixer (FluidSynth with the system's General
// MIDI sound font), driven by the command strings of the Windows MCI interface
// that the game sends:
//   OPEN "<path>" [type sequencer] alias <name>
//   PLAY <name> [FROM <milliseconds>]
//   STOP <name>
//   CLOSE <name> | CLOSE ALL
// Keywords and aliases are case-insensitive; a path with spaces is quoted.
// Several aliases may be open at once but only one plays: SDL_mixer has one
// music channel, so PLAY of one alias cuts off another's playback. A failing
// command changes nothing and only returns its status; nothing is printed.
// Commands are parsed here and never reach a shell.

#include <QString>

#include <map>

struct _Mix_Music;

class MidiPlayer {
public:
    enum class Status {
        Ok,
        BadCommand,    // empty, unknown verb, unterminated quote, missing or extra words
        NoAudio,       // no sound device
        UnknownAlias,  // PLAY, STOP or CLOSE of an alias that is not open
        AliasInUse,    // OPEN of an alias that is already open
        FileNotFound,
        LoadFailed,  // the file exists but is not playable music
        PlayFailed,
    };

    MidiPlayer() = default;
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    Status send(const QString& command);

    bool isOpen(const QString& alias) const;
    // The alias (as opened) whose music is sounding now, or an empty string.
    QString playingAlias() const;

private:
    Status open(const QStringList& words);
    Status play(const QStringList& words);
    Status stop(const QStringList& words);
    Status close(const QStringList& words);
    void closeAlias(const QString& key);

    struct Entry {
        QString alias;  // as written in its OPEN command
        _Mix_Music* music;
    };
    std::map<QString, Entry> open_;  // by lower-case alias
    QString playing_;                // lower-case alias last started
};
