// Replay records: the state checksum, the text form, playing one again.
#include "model/replay.h"

#include <QList>

namespace {

// FNV-1a over the raw bytes of each added value, in call order, so both a value's type size and
// the order of the add() calls are part of the result.
class Fnv {
public:
    template <typename T>
    void add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            // Xor comes before the multiply by the 64-bit FNV prime, the 1a order; the product
            // wraps modulo 2^64.
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
        }
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

uint64_t state_checksum(const GameState& s) {
    Fnv h;
    // The phase is narrowed to one byte so the hash does not depend on the size of the enum's
    // underlying type.
    h.add(static_cast<uint8_t>(s.phase));
    h.add(s.waiting_start);
    for (const auto& row : s.grid) {
        for (const int16_t code : row) {
            h.add(code);
        }
    }
    h.add(s.pellets_left);
    h.add(s.level);
    h.add(s.score);
    h.add(s.lives);
    h.add(s.bombs);
    const Glouto& g = s.glouto;
    // Fields of mixed types are widened to int so each adds sizeof(int) bytes whatever its own
    // type; the list order is hashed too, so reordering it changes every checksum.
    for (const int v : {int(g.x), int(g.y), int(g.direction), int(g.requested),
                        int(g.last_direction), int(g.dead), int(g.mask), int(g.invisible)}) {
        h.add(v);
    }
    h.add(s.ghost_count);
    // Only the first ghost_count ghosts are hashed, capped at MAX_GHOSTS so the array is never
    // read past its end; unused slots do not affect the checksum.
    for (int i = 0; i < s.ghost_count && i < GameState::MAX_GHOSTS; ++i) {
        const Ghost& f = s.ghosts[i];
        for (const int v :
             {int(f.x), int(f.y), int(f.direction), int(f.colour), int(f.edible), int(f.eyes),
              int(f.half_step), int(f.exploding), int(f.mode), int(f.target_x), int(f.target_y)}) {
            h.add(v);
        }
    }
    h.add(s.item.present);
    h.add(s.item.row);
    h.add(s.item.column);
    h.add(s.popup_count);
    h.add(s.death_frame);
    return h.value();
}

// Takes the setup and inputs recorded so far, with the model's present as end time and the
// checksum of the present state, which play_replay compares after advancing to end_time.
Replay Replay::of(const GameModel& model) {
    Replay replay;
    replay.setup = model.setup();
    replay.inputs = model.inputs();
    replay.end_time = model.now();
    replay.score = model.state().score;
    replay.checksum = state_checksum(model.state());
    return replay;
}

QByteArray Replay::to_text() const {
    // from_text accepts the text only when its first line, trimmed, equals this version line.
    QByteArray text = "glouto-replay 1\n";
    text += "seed " + QByteArray::number(setup.seed) + '\n';
    text += "difficulty " + QByteArray::number(setup.difficulty) + '\n';
    text += "tick " + QByteArray::number(setup.tick_ms) + '\n';
    text += "header " + QByteArray::number(setup.header_lines) + '\n';
    text += "level " + QByteArray::number(setup.first_level) + '\n';
    // Base64 keeps the level text, which holds CR and LF bytes, on one line, so the split at '\n'
    // in from_text cannot cut it.
    text += "levels " + setup.level_text.toBase64() + '\n';
    for (const Input& input : inputs) {
        text += "input " + QByteArray::number(qint64(input.time)) + ' ' +
                QByteArray::number(int(input.kind)) + ' ' + QByteArray::number(input.value) + ' ' +
                QByteArray::number(quint64(input.checksum)) + '\n';
    }
    text += "end " + QByteArray::number(qint64(end_time)) + ' ' + QByteArray::number(score) + ' ' +
            QByteArray::number(quint64(checksum)) + '\n';
    return text;
}

std::optional<Replay> Replay::from_text(const QByteArray& text) {
    // Splitting at '\n' alone leaves a CR at each line end, which trimmed() removes; the final
    // newline yields an empty last line, skipped below as an empty key.
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != "glouto-replay 1") {
        return std::nullopt;
    }
    Replay replay;
    bool ended = false;
    for (const QByteArray& line : lines.mid(1)) {
        // Words are cut at single spaces, so two spaces in a row give an empty word whose number
        // conversion fails and rejects the record.
        const QList<QByteArray> words = line.trimmed().split(' ');
        const QByteArray& key = words.first();
        bool ok = true;
        // A missing or non-numeric word reads as 0 and clears ok; for example "seed" with no value
        // sets seed 0, then the check after the line returns nullopt.
        const auto number = [&](int i) -> qint64 {
            bool good = false;
            const qint64 v = i < words.size() ? words[i].toLongLong(&good) : 0;
            ok = ok && good;
            return v;
        };
        const auto unsigned_number = [&](int i) -> quint64 {
            bool good = false;
            const quint64 v = i < words.size() ? words[i].toULongLong(&good) : 0;
            ok = ok && good;
            return v;
        };
        if (key.isEmpty()) {
            continue;
        } else if (key == "seed") {
            replay.setup.seed = static_cast<uint32_t>(unsigned_number(1));
        } else if (key == "difficulty") {
            replay.setup.difficulty = static_cast<int>(number(1));
        } else if (key == "tick") {
            replay.setup.tick_ms = static_cast<int>(number(1));
        } else if (key == "header") {
            replay.setup.header_lines = static_cast<int>(number(1));
        } else if (key == "level") {
            replay.setup.first_level = static_cast<int>(number(1));
        } else if (key == "levels") {
            replay.setup.level_text = QByteArray::fromBase64(words.value(1));
        } else if (key == "input") {
            Input input;
            input.time = number(1);
            const qint64 kind = number(2);
            input.value = static_cast<int>(number(3));
            input.checksum = unsigned_number(4);
            // The kind is range-checked before the cast so no value outside Direction to
            // TickPeriod becomes an Input::Kind; a kind of 99 rejects the record.
            if (kind < Input::Direction || kind > Input::TickPeriod) {
                return std::nullopt;
            }
            input.kind = static_cast<Input::Kind>(kind);
            replay.inputs.push_back(input);
        } else if (key == "end") {
            replay.end_time = number(1);
            replay.score = static_cast<int32_t>(number(2));
            replay.checksum = unsigned_number(3);
            // Later lines are still read, so a second end line overwrites these values, just as a
            // repeated setup key keeps its last value.
            ended = true;
        } else {
            // An unknown key rejects the whole record rather than being skipped.
            return std::nullopt;
        }
        if (!ok) {
            return std::nullopt;
        }
    }
    // A record without an end line is incomplete even if every other line was valid.
    if (!ended) {
        return std::nullopt;
    }
    return replay;
}

QString play_replay(const Replay& replay, GameModel& model) {
    // Each take_report() result is discarded: the checks look only at the state.
    model.start_game(replay.setup);
    model.take_report();
    for (size_t i = 0; i < replay.inputs.size(); ++i) {
        const Input& input = replay.inputs[i];
        // Inputs must come in non-decreasing time order; an earlier one cannot be reached by
        // advancing, so play stops and names its index.
        if (input.time < model.now()) {
            return QStringLiteral("input %1 lies before the game time %2").arg(i).arg(model.now());
        }
        model.advance(input.time - model.now());
        model.take_report();
        // The checksum is taken after advancing to the input's time but before applying it, the
        // moment each recorded input's checksum describes.
        const uint64_t checksum = state_checksum(model.state());
        if (checksum != input.checksum) {
            return QStringLiteral("state before input %1 (time %2) differs").arg(i).arg(input.time);
        }
        model.apply(input);
        model.take_report();
    }
    // The model only advances when end_time lies ahead; otherwise the final checks run on the
    // present state.
    if (replay.end_time > model.now()) {
        model.advance(replay.end_time - model.now());
        model.take_report();
    }
    // The score is compared first so a mismatch reports both numbers; the checksum then catches
    // any other difference.
    if (model.state().score != replay.score) {
        return QStringLiteral("final score %1, recorded %2")
            .arg(model.state().score)
            .arg(replay.score);
    }
    if (state_checksum(model.state()) != replay.checksum) {
        return QStringLiteral("final state differs");
    }
    return QString();
}
