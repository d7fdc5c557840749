/*
 * Builds and edits the text of personal level files. level_block turns a grid into its row block,
 * and the other functions splice such a block into a whole file text. Reading goes through
 * DataStore and keeps a text only when it starts with the header.
 */
#include "levels/level_file.h"

#include "store/data_store.h"
#include "store/split.h"

QByteArray load_level_file_text(uint16_t key, const QString& path, const QByteArray& header) {
    DataStore file(key);
    file.path = path;
    const QByteArray text = read_data_file(file, 0, QString(), QString(), false, true);
    if (!text.isEmpty() && text.startsWith(header)) {
        return text;
    }
    return QByteArray();
}

QByteArray level_block(const Grid& grid) {
    QByteArray block;
    // Each row holds two digits per column plus its LF.
    block.reserve(MAZE_ROWS * (2 * MAZE_COLUMNS + 1));
    for (const auto& row : grid) {
        for (const int16_t code : row) {
            // Pads each code to two digits, so 4 becomes "04".
            block += QByteArray::number(code).rightJustified(2, '0');
        }
        block += '\n';
    }
    return block;
}

QByteArray new_level_file_text(const QByteArray& header, const QByteArray& block) {
    QByteArray text = header + '\n';
    for (int i = 0; i < PERSONAL_LEVEL_HEADER_LINES; ++i) {
        text += "-\n";
    }
    return text + block;
}

QByteArray text_with_level_appended(const QByteArray& text, const QByteArray& block) {
    const QList<QByteArrayView> lines = split_text_views(text, "\r\n", text.size());
    const qsizetype header = PERSONAL_LEVEL_HEADER_LINES + 1;
    qsizetype kept = lines.size();
    if (kept > header) {
        // Drops a trailing partial level. With 31 header lines and 40 level lines, kept = 31 + 40
        // / 17 * 17 = 65, so the last 6 lines go. A text no longer than its header is kept whole.
        kept = header + (kept - header) / MAZE_ROWS * MAZE_ROWS;
    }
    QByteArray result;
    result.reserve(text.size() + lines.size() + block.size());
    for (qsizetype i = 0; i < kept; ++i) {
        result.append(lines[i]);
        result += '\n';
    }
    return result + block;
}

namespace {

// Every line of the text followed by LF, with the rows of `level` replaced
// by `block` (which may be empty).
QByteArray rewrite_level(const QByteArray& text, int level, const QByteArray& block) {
    const QList<QByteArrayView> lines = split_text_views(text, "\r\n", text.size());
    const qsizetype first = PERSONAL_LEVEL_HEADER_LINES + 1 + qsizetype(MAZE_ROWS) * (level - 1);
    const qsizetype last = first + MAZE_ROWS - 1;
    QByteArray result;
    result.reserve(text.size() + block.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A level below 1 matches no line, so every line is copied unchanged.
        if (level >= 1 && i >= first && i <= last) {
            if (i == first) {
                result += block;
            }
            continue;
        }
        result.append(lines[i]);
        result += '\n';
    }
    return result;
}

}  // namespace

QByteArray text_with_level_replaced(const QByteArray& text, int level, const QByteArray& block) {
    return rewrite_level(text, level, block);
}

QByteArray text_with_level_deleted(const QByteArray& text, int level) {
    return rewrite_level(text, level, QByteArray());
}
