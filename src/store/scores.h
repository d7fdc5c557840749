#pragma once
// The high-score block and the text of an online score submission, apart
// from any window.
//
// A score block is 31 lines, CR LF between them (readers cut at any CR or LF
// and drop empty lines):
//   line 0         header, kept as it is on every rewrite, never checked
//   lines 1-10     mode 0 (beginner), places 1 to 10
//   lines 11-20    mode 1 (normal)
//   lines 21-30    mode 2 (difficult)
// The line of place p of mode m is m * 10 + p. An entry line is "-" for a
// free place, or name TAB score TAB date ("ddmmyyyy"), the score in plain
// decimal. Readers trim blanks and control characters at both ends before
// comparing a line with "-".
//
// The built-in level set keeps its block alone in data/inf003 (packed); a
// personal level set keeps it as the first 31 lines of its own level file,
// the levels following from line 31 on.
//
// Lines missing from a damaged block count as free places; an entry whose
// score field is not a number counts as a score of 0.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

inline constexpr int PLACE_COUNT = 10;
inline constexpr int MODE_COUNT = 3;
inline constexpr int SCORE_BLOCK_LINES = 1 + MODE_COUNT * PLACE_COUNT;

// The header of a block written where there was none.
QByteArray score_header();

constexpr int place_line(int mode, int place) {
    return mode * PLACE_COUNT + place;
}

// The lines of a block (or of a whole level file), empty lines dropped.
QList<QByteArray> block_lines(const QByteArray& text);

// The line without blanks and control characters at either end.
QByteArray clean_line(const QByteArray& line);
bool is_free_place(const QByteArray& line);

struct ScoreEntry {
    bool is_free = true;
    QByteArray name;
    QByteArray score;  // as stored
};
ScoreEntry read_entry(const QByteArray& line);
ScoreEntry entry_at(const QByteArray& block, int mode, int place);

// The place (1 to 10) that `score` earns in `mode`: the first free place or
// the first whose score is strictly lower. 0 when it earns none. An empty
// block (no table yet) gives place 1.
int place_for_score(const QByteArray& block, int mode, int32_t score);

// "name TAB score TAB ddmmyyyy". Tabs and line breaks in the name become
// blanks so the entry stays one line of three fields.
QByteArray entry_line(const QByteArray& name, const QByteArray& score, const QDate& date);

// The new block after an entry or a reset.
//  target_line  1 to 30: `entry` is written there, the entries of that
//               mode below it move down one place and the mode's old tenth
//               entry is dropped; 0: nothing inserted.
//  cleared_mode  0 to 2: every place of that mode becomes "-"; -1: none.
// The other lines are copied from `old_block`; an empty `old_block` gives free
// places and the header of score_header().
QByteArray compose_score_block(const QByteArray& old_block, int target_line,
                               const QByteArray& entry, int cleared_mode);

// A personal level file's text cut into its score block (lines 0 to 30) and
// the rest (lines 31 on), each line followed by CR LF.
struct LevelFileParts {
    QByteArray block;
    QByteArray rest;
};
LevelFileParts split_level_file(const QByteArray& text);

// ---- Online submission ------------------------------------------------------
// The taken entries of `mode`, untrimmed, each followed by LF, and their count.
QByteArray entries_to_send(const QByteArray& block, int mode, int& count);

// banner LF mode LF identifier LF entries "#END".
QByteArray score_payload(int mode, const QByteArray& identifier, const QByteArray& entries);

// A space, '*', '#', '%', '<', '>' and every byte of 128 or more become "%XX"
// (upper-case hexadecimal); all other bytes are kept as they are.
QByteArray escape_bytes(const QByteArray& bytes);

// "synGame=" and the payload encoded with the score file's key, packed and
// escaped: the body of the submission request.
QByteArray score_submission_body(const QByteArray& payload);

// What the server's answer (its first 100 bytes at most) means.
struct SubmissionReply {
    enum class Kind { Empty, Refused, Identifier };
    Kind kind = Kind::Empty;
    QByteArray identifier;  // the score sheet's: 15 characters at most
};
SubmissionReply parse_submission_reply(const QByteArray& reply);

// A stable identifier of this installation (this machine and application
// folder) that reveals neither: 16 hexadecimal digits of a hash.
QByteArray installation_id(const QString& app_folder);

// The first line of every submission; the game server checks it.
QByteArray score_banner();
