// Reading a level out of a level text into the grid.
#include "model/level_text.h"

#include <QByteArrayView>
#include <algorithm>

namespace level_text {

namespace {

// The non-empty pieces of `text` between bytes of `separators`.
QList<QByteArrayView> split_lines(const QByteArray& text, const QByteArray& separators) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.contains(text.at(i))) {
            if (i > start) {
                lines.append(QByteArrayView(text).sliced(start, i - start));
            }
            start = i + 1;
        }
    }
    return lines;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool read_codes(const QByteArray& text, int header_lines, int level, int rows, int columns,
                const QByteArray& separators, QList<int16_t>& codes, uint16_t& level_count) {
    const QList<QByteArrayView> lines = split_lines(text, separators);
    const qsizetype first = static_cast<qsizetype>(level - 1) * rows + header_lines + 1;
    const qsizetype width = 2 * static_cast<qsizetype>(columns);

    QList<int16_t> read;
    read.reserve(static_cast<qsizetype>(rows) * columns);
    for (qsizetype i = first; i < first + rows; ++i) {
        if (i < 0 || i >= lines.size()) {
            continue;
        }
        const QByteArrayView line = lines.at(i);
        if (line.size() < width) {
            return false;
        }
        for (qsizetype j = 0; j < width; j += 2) {
            const char tens = line.at(j);
            const char units = line.at(j + 1);
            if (!is_digit(tens) || !is_digit(units)) {
                return false;
            }
            const auto code = static_cast<int16_t>((tens - '0') * 10 + (units - '0'));
            if (code > HIGHEST_CODE) {
                return false;
            }
            read.append(code);
        }
    }

    codes.append(read);
    const qsizetype count = (lines.size() - 1 - header_lines) / std::max(rows, 1);
    level_count = static_cast<uint16_t>(std::clamp<qsizetype>(count, 1, UINT16_MAX));
    return true;
}

Result fill_grid(const QByteArray& text, int header_lines, int level, Grid& grid, int& pellets,
                 uint16_t& level_count) {
    if (text.isEmpty()) {
        return Result::EmptyText;
    }
    QList<int16_t> codes;
    uint16_t count = 1;
    if (!read_codes(text, header_lines, level, MAZE_ROWS, MAZE_COLUMNS, QByteArray("\r\n"), codes,
                    count)) {
        return Result::InvalidLevel;
    }
    int found = 0;
    int row = 0;
    int column = 0;
    for (const int16_t code : codes) {
        if (row >= MAZE_ROWS) {
            break;
        }
        grid[row][column] = code;
        found += cell::is_pellet(code) ? 1 : 0;
        if (++column == MAZE_COLUMNS) {
            column = 0;
            ++row;
        }
    }
    pellets = found;
    level_count = count;
    return Result::Ok;
}

}  // namespace level_text
