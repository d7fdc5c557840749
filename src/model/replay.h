#pragma once
// Replays: a game's setup (seed, level set, difficulty, tick period) and its
// timed commands, recorded, play again to the same states and score.
//
// Each recorded command carries a checksum of the state just before it, and
// the record ends with the game time, score and checksum it reached, so a
// replay checks that it passes through the same states, not only that it
// ends on the same score.
//
// Text form, one record per line:
//   glouto-replay 1
//   seed <n>
//   difficulty <0-2>
//   tick <ms>
//   header <lines>
//   level <first level>
//   levels <level text, base64>
//   input <time> <kind> <value> <checksum>
//   end <time> <score> <checksum>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/game_model.h"

// A checksum of everything the rules may change (FNV-1a).
uint64_t state_checksum(const GameState& state);

struct Replay {
    GameSetup setup;
    std::vector<Input> inputs;
    int64_t end_time = 0;
    int32_t score = 0;
    uint64_t checksum = 0;

    // The record of the game the model plays now, ending at its present.
    static Replay of(const GameModel& model);
    QByteArray to_text() const;
    // Empty for a text that is not a whole replay record.
    static std::optional<Replay> from_text(const QByteArray& text);
};

// Plays `replay` on `model` from its start to its end. Returns an empty
// text when every recorded state and the end match, else the first
// difference.
QString play_replay(const Replay& replay, GameModel& model);
