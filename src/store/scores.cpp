/*
 * Reads and rewrites the 31-line score block and builds the text of an online score submission.
 * Readers cut only the head of a block with lines_up_to() and look at each line through
 * clean_view() and entry_of(), so a blank, missing or "-" line is a free place and a bad score
 * reads as 0. compose_score_block() rebuilds every line of the block from the old one. For a
 * submission, the output of entries_to_send() feeds score_payload(), whose result
 * score_submission_body() turns into the request body, and parse_submission_reply() reads the
 * answer.
 */
#include "store/scores.h"

#include <QCryptographicHash>
#include <QSysInfo>

#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/file_keys.h"
#include "store/split.h"

namespace {

const QByteArray CRLF("\r\n");
constexpr char FREE_MARK[] = "-";
// The first line of every submission: tells the server which game speaks.
constexpr char BANNER[] = "GLOUTO2005 SCORES 1.1";
constexpr int REPLY_SIZE = 100;
constexpr int IDENTIFIER_SIZE = 15;

// Where the line's text starts and ends once blanks and control characters
// are left out at either end.
struct Bounds {
    qsizetype start;
    qsizetype size;
};
Bounds clean_bounds(QByteArrayView line) {
    qsizetype start = 0;
    qsizetype end = line.size();
    // The cast to uint8_t keeps bytes of 128 or more, such as those of UTF-8 names, from reading
    // as negative and being trimmed.
    while (start < end && static_cast<uint8_t>(line[start]) <= ' ') {
        ++start;
    }
    while (end > start && static_cast<uint8_t>(line[end - 1]) <= ' ') {
        --end;
    }
    return {start, end - start};
}

QByteArrayView clean_view(QByteArrayView line) {
    const Bounds b = clean_bounds(line);
    return line.sliced(b.start, b.size);
}

bool is_free_line(QByteArrayView line) {
    const QByteArrayView clean = clean_view(line);
    // A line that trims to nothing is free too, so the empty view returned for a line missing from
    // a short block counts as a free place.
    return clean.isEmpty() || clean == QByteArrayView(FREE_MARK);
}

ScoreEntry entry_of(QByteArrayView line) {
    ScoreEntry entry;
    if (is_free_line(line)) {
        return entry;
    }
    const QByteArrayView clean = clean_view(line);
    entry.is_free = false;
    // The split drops empty fields, so the score is the second non-empty field of the line.
    entry.name = piece_at(clean, "\t", 0).toByteArray();
    entry.score = piece_at(clean, "\t", 1).toByteArray();
    return entry;
}

int32_t score_of(QByteArrayView line) {
    bool ok = false;
    const int32_t value = entry_of(line).score.toInt(&ok);
    return ok ? value : 0;
}

// Lines 0 to `last` of a block at most, as views into it: a query of one
// place or one mode cuts and copies only the head of the text, however long
// the text is.
QList<QByteArrayView> lines_up_to(const QByteArray& text, int last) {
    // Pieces are counted from 0, so line `last` is piece number last + 1.
    return split_text_views(text, CRLF, qsizetype(last) + 1);
}

}  // namespace

QByteArray score_header() {
    return QByteArrayLiteral("Meilleurs scores - Glouto 2005 - les dix meilleurs de chaque mode");
}

QList<QByteArray> block_lines(const QByteArray& text) {
    return split_text(text, CRLF);
}

QByteArray clean_line(const QByteArray& line) {
    const Bounds b = clean_bounds(line);
    return line.mid(b.start, b.size);
}

bool is_free_place(const QByteArray& line) {
    return is_free_line(line);
}

ScoreEntry read_entry(const QByteArray& line) {
    return entry_of(line);
}

ScoreEntry entry_at(const QByteArray& block, int mode, int place) {
    return entry_of(piece_at(block, CRLF, place_line(mode, place)));
}

int place_for_score(const QByteArray& block, int mode, int32_t score) {
    if (block.isEmpty()) {
        return 1;
    }
    // lines.value() returns an empty view for a place missing from a short block, which counts as
    // free. Example: scores 500 and 400 in places 1 and 2 with the rest free; a new 500 is not
    // strictly above 500 but is above 400, so it gets place 2, below the equal score.
    const QList<QByteArrayView> lines = lines_up_to(block, place_line(mode, PLACE_COUNT));
    for (int p = 1; p <= PLACE_COUNT; ++p) {
        const QByteArrayView line = lines.value(place_line(mode, p));
        if (is_free_line(line) || score_of(line) < score) {
            return p;
        }
    }
    // All ten places are taken and none holds a lower score.
    return 0;
}

QByteArray entry_line(const QByteArray& name, const QByteArray& score, const QDate& date) {
    QByteArray clean = name;
    for (char& c : clean) {
        // A tab or line break left in the name would add a field or a line and shift every later
        // place of the block.
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return clean + '\t' + score + '\t' + date.toString(QStringLiteral("ddMMyyyy")).toLatin1();
}

QByteArray compose_score_block(const QByteArray& old_block, int target_line,
                               const QByteArray& entry, int cleared_mode) {
    const QList<QByteArrayView> old_lines = lines_up_to(old_block, SCORE_BLOCK_LINES - 1);
    QByteArray block = old_lines.isEmpty() ? score_header() : old_lines.first().toByteArray();
    block += CRLF;
    int c = 1;
    int mode = 0;
    bool inserted = false;
    for (int i = 1; i < SCORE_BLOCK_LINES; ++i) {
        if (i == target_line) {
            block += entry;
            inserted = true;
        } else {
            const QByteArrayView copied = old_lines.value(c);
            // A place becomes "-" when there is no old block, when its mode is the one cleared, or
            // when the old line is missing.
            block.append(!old_lines.isEmpty() && mode != cleared_mode && !copied.isEmpty()
                             ? copied
                             : QByteArrayView(FREE_MARK));
            c += 1;
        }
        block += CRLF;
        if (i % PLACE_COUNT == 0) {
            mode += 1;
            if (inserted) {
                inserted = false;
                c += 1;
            }
        }
    }
    return block;
}

LevelFileParts split_level_file(const QByteArray& text) {
    LevelFileParts parts;
    const QList<QByteArrayView> lines = split_text_views(text, CRLF, text.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray& part = i < SCORE_BLOCK_LINES ? parts.block : parts.rest;
        part.append(lines[i]);
        part += CRLF;
    }
    return parts;
}

QByteArray entries_to_send(const QByteArray& block, int mode, int& count) {
    count = 0;
    QByteArray entries;
    const QList<QByteArrayView> lines = lines_up_to(block, place_line(mode, PLACE_COUNT));
    const int base = place_line(mode, 1);
    // The bound on lines.size() keeps a short block from being read past its end.
    for (int i = base; i < base + PLACE_COUNT && i < lines.size(); ++i) {
        if (!is_free_line(lines[i])) {
            entries.append(lines[i]);
            entries += '\n';
            count += 1;
        }
    }
    return entries;
}

QByteArray score_payload(int mode, const QByteArray& identifier, const QByteArray& entries) {
    return QByteArray(BANNER) + '\n' + QByteArray::number(mode) + '\n' + identifier + '\n' +
           entries + "#END";
}

QByteArray escape_bytes(const QByteArray& bytes) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    QByteArray escaped;
    escaped.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        // '%' itself is escaped, so every "%" in the output starts an escape. Example: byte 0xE9
        // becomes "%E9" and a space becomes "%20".
        if (b >= 128 || b == ' ' || b == '*' || b == '#' || b == '%' || b == '<' || b == '>') {
            escaped += '%';
            escaped += HEX[b >> 4];
            escaped += HEX[b & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QByteArray score_submission_body(const QByteArray& payload) {
    // The payload is encoded with the score file's key first, then packed, then escaped, so the
    // body is plain text after "synGame=".
    return QByteArrayLiteral("synGame=") +
           escape_bytes(pack_bits(encoding(FILE_KEY_SCORES).encode(payload)));
}

SubmissionReply parse_submission_reply(const QByteArray& reply) {
    // Only the first 100 bytes are read. A '#' at the start means the server refused the
    // submission; any other text is taken as an identifier cut to 15 bytes.
    const QByteArray start = reply.left(REPLY_SIZE);
    SubmissionReply r;
    if (start.isEmpty()) {
        r.kind = SubmissionReply::Kind::Empty;
    } else if (start.startsWith('#')) {
        r.kind = SubmissionReply::Kind::Refused;
    } else {
        r.kind = SubmissionReply::Kind::Identifier;
        r.identifier = start.left(IDENTIFIER_SIZE);
    }
    return r;
}

QByteArray installation_id(const QString& app_folder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The application folder is hashed with the machine's identifier, so two folders on one
    // machine get different identifiers. The 32-byte digest gives 64 hexadecimal digits, of which
    // the first 16 are kept.
    hash.addData(QSysInfo::machineUniqueId());
    hash.addData(app_folder.toUtf8());
    return hash.result().toHex().left(16);
}

QByteArray score_banner() {
    return QByteArray(BANNER);
}
