/*
 * Runs MCI-style command strings: send() splits them into words and picks a handler by the
 * case-insensitive first word. The handlers share a map from lower-case alias to loaded SDL_mixer
 * music, plus the key of the alias last started. OPEN loads a file only once the shared sound
 * device is open and the file's header looks like MIDI. PLAY takes the single music channel; STOP
 * and CLOSE halt the playing alias first, and closing frees its music. The destructor closes every
 * alias the same way.
 */
#include "platform/midi_player.h"

#include "platform/sound_device.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <SDL_mixer.h>

#include <optional>

namespace {

// Splits a command into words at white space; a double-quoted word may hold
// spaces (the quotes are dropped). An unterminated quote gives nothing.
std::optional<QStringList> splitWords(const QString& command) {
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = command.size();
    while (i < n) {
        if (command[i].isSpace()) {
            ++i;
            continue;
        }
        // A quote opens a word only at the word's start; a quote inside a word stays part of it.
        if (command[i] == u'"') {
            const qsizetype end = command.indexOf(u'"', i + 1);
            if (end < 0) {
                return std::nullopt;
            }
            // The closing quote ends the word even with no blank after it, so "a"b gives the words
            // a and b; an empty pair of quotes gives an empty word.
            words << command.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        qsizetype end = i;
        while (end < n && !command[end].isSpace()) {
            ++end;
        }
        words << command.mid(i, end - i);
        i = end;
    }
    return words;
}

bool is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// The game builds paths with Windows separators; take them as '/' when the
// path as written does not exist.
QString existingPath(const QString& path) {
    if (QFileInfo(path).isFile()) {
        return path;
    }
    QString converted = path;
    converted.replace(u'\\', u'/');
    // The second lookup is made only when some backslash was replaced.
    if (converted != path && QFileInfo(converted).isFile()) {
        return converted;
    }
    return QString();
}

// A sequencer plays standard MIDI files ("MThd") and RIFF-wrapped ones (RMID).
bool looksLikeMidi(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(12);
    // Up to 12 bytes are read: "RMID" is the RIFF form type at bytes 8 to 11, after the size
    // field.
    return head.startsWith("MThd") || (head.startsWith("RIFF") && head.mid(8, 4) == "RMID");
}

}  // namespace

MidiPlayer::~MidiPlayer() {
    while (!open_.empty()) {
        closeAlias(open_.begin()->first);
    }
}

MidiPlayer::Status MidiPlayer::send(const QString& command) {
    const std::optional<QStringList> words = splitWords(command);
    if (!words || words->isEmpty()) {
        return Status::BadCommand;
    }
    const QString& verb = words->first();
    if (is(verb, "open")) {
        return open(*words);
    }
    if (is(verb, "play")) {
        return play(*words);
    }
    if (is(verb, "stop")) {
        return stop(*words);
    }
    if (is(verb, "close")) {
        return close(*words);
    }
    return Status::BadCommand;
}

bool MidiPlayer::isOpen(const QString& alias) const {
    // Lower-casing the key makes any case of the alias match.
    return open_.count(alias.toLower()) > 0;
}

QString MidiPlayer::playingAlias() const {
    // A track that has run to its end counts as not playing, though playing_ still names it.
    if (playing_.isEmpty() || !Mix_PlayingMusic()) {
        return QString();
    }
    return open_.at(playing_).alias;
}

MidiPlayer::Status MidiPlayer::open(const QStringList& words) {
    if (words.size() < 2) {
        return Status::BadCommand;
    }
    const QString path = words[1];
    QString alias;
    // Options come as keyword and value pairs after the path, in any order, and a later alias
    // replaces an earlier one: OPEN x.mid alias A type sequencer is accepted, while OPEN x.mid
    // alias is refused for its keyword without a value.
    for (qsizetype i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) {
            return Status::BadCommand;
        }
        // "type" with any value other than "sequencer" falls through to the refusal below.
        if (is(words[i], "type") && is(words[i + 1], "sequencer")) {
            continue;
        }
        if (is(words[i], "alias")) {
            alias = words[i + 1];
            continue;
        }
        return Status::BadCommand;
    }
    if (alias.isEmpty()) {
        return Status::BadCommand;
    }
    const QString key = alias.toLower();
    // Checked before the file is touched, so a reused alias never loads a second copy.
    if (open_.count(key)) {
        return Status::AliasInUse;
    }
    const QString file = existingPath(path);
    if (file.isEmpty()) {
        return Status::FileNotFound;
    }
    // The device is opened here on first need; NoAudio takes precedence over any problem with the
    // file's content.
    if (!SoundDevice::open()) {
        return Status::NoAudio;
    }
    // A file without a MIDI header is refused before SDL_mixer sees it and gives LoadFailed, like
    // a MIDI file SDL_mixer cannot load.
    Mix_Music* music =
        looksLikeMidi(file) ? Mix_LoadMUS(QFile::encodeName(file).constData()) : nullptr;
    if (!music) {
        return Status::LoadFailed;
    }
    // The alias keeps its written case for playingAlias().
    open_[key] = Entry{alias, music};
    return Status::Ok;
}

MidiPlayer::Status MidiPlayer::play(const QStringList& words) {
    double from = 0.0;
    // FROM takes milliseconds and is converted to seconds: PLAY a FROM 1500 starts at 1.5 s. Any
    // other word count, or a third word other than FROM, is refused.
    if (words.size() == 4 && is(words[2], "from")) {
        bool ok = false;
        from = words[3].toDouble(&ok) / 1000.0;
        if (!ok || from < 0.0) {
            return Status::BadCommand;
        }
    } else if (words.size() != 2) {
        return Status::BadCommand;
    }
    const auto found = open_.find(words[1].toLower());
    if (found == open_.end()) {
        return Status::UnknownAlias;
    }
    // A loop count of 0 plays the music once, and starting it takes the channel from whatever was
    // playing. On failure no alias is left named as playing.
    if (Mix_PlayMusic(found->second.music, 0) != 0) {
        playing_.clear();
        return Status::PlayFailed;
    }
    if (from > 0.0) {
        Mix_SetMusicPosition(from);
    }
    // Only the last alias started is recorded, matching the single music channel.
    playing_ = found->first;
    return Status::Ok;
}

MidiPlayer::Status MidiPlayer::stop(const QStringList& words) {
    if (words.size() != 2) {
        return Status::BadCommand;
    }
    const QString key = words[1].toLower();
    if (!open_.count(key)) {
        return Status::UnknownAlias;
    }
    // STOP of an open alias that is not the one playing succeeds without touching the music.
    if (playing_ == key) {
        Mix_HaltMusic();
        playing_.clear();
    }
    return Status::Ok;
}

MidiPlayer::Status MidiPlayer::close(const QStringList& words) {
    if (words.size() != 2) {
        return Status::BadCommand;
    }
    // CLOSE ALL succeeds even with nothing open; an alias literally named "all" is closed along
    // with the rest.
    if (is(words[1], "all")) {
        while (!open_.empty()) {
            closeAlias(open_.begin()->first);
        }
        return Status::Ok;
    }
    const QString key = words[1].toLower();
    if (!open_.count(key)) {
        return Status::UnknownAlias;
    }
    closeAlias(key);
    return Status::Ok;
}

void MidiPlayer::closeAlias(const QString& key) {
    const auto found = open_.find(key);
    if (found == open_.end()) {
        return;
    }
    // The playing alias is halted and forgotten before its music is freed, so playing_ never names
    // a freed entry.
    if (playing_ == key) {
        Mix_HaltMusic();
        playing_.clear();
    }
    Mix_FreeMusic(found->second.music);
    open_.erase(found);
}
