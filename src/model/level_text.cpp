// Reading a level out of a level text into the grid.
#include "model/level_text.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace level_text {

namespace {

// The first `c` in [from, end), or end.
const char* find(const char* from, const char* end, char c) {
    const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

// Calls line(view) for each non-empty piece of `text` between bytes of
// `separators`, in order. Each distinct separator keeps its next place in
// the text, sought with memchr() again only once the cut has passed it, so
// the text is scanned by the C library rather than byte by byte.
template <typename Line>
void for_each_line(QByteArrayView text, QByteArrayView separators, Line&& line) {
    const char* start = text.data();
    const char* const end = start + text.size();
    if (start == end) {
        return;
    }
    std::array<bool, 256> seen{};
    std::array<char, 256> separator;
    std::array<const char*, 256> next;
    int count = 0;
    for (const char c : separators) {
        if (!seen[static_cast<uint8_t>(c)]) {
            seen[static_cast<uint8_t>(c)] = true;
            separator[count] = c;
            next[count] = find(start, end, c);
            ++count;
        }
    }
    while (true) {
        const char* cut = end;
        for (int i = 0; i < count; ++i) {
            cut = std::min(cut, next[i]);
        }
        if (cut != start) {
            line(QByteArrayView(start, cut));
        }
        if (cut == end) {
            return;
        }
        start = cut + 1;
        for (int i = 0; i < count; ++i) {
            if (next[i] < start) {
                next[i] = find(start, end, separator[i]);
            }
        }
    }
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool read_codes(const QByteArray& text, int header_lines, int level, int rows, int columns,
                const QByteArray& separators, QList<int16_t>& codes, uint16_t& level_count) {
    const qsizetype first = static_cast<qsizetype>(level - 1) * rows + header_lines + 1;
    const qsizetype width = 2 * static_cast<qsizetype>(columns);

    // One pass counts the lines and keeps those of the level, from line
    // max(first, 0) on.
    std::vector<QByteArrayView> level_lines;
    level_lines.reserve(static_cast<size_t>(std::max(rows, 0)));
    qsizetype line_total = 0;
    for_each_line(text, separators, [&](QByteArrayView line) {
        if (line_total >= first && line_total < first + rows) {
            level_lines.push_back(line);
        }
        ++line_total;
    });

    std::vector<int16_t> read;
    read.reserve(static_cast<size_t>(std::max(rows, 0)) *
                 static_cast<size_t>(std::max(columns, 0)));
    for (qsizetype i = first; i < first + rows; ++i) {
        if (i < 0 || i >= line_total) {
            continue;
        }
        const QByteArrayView line =
            level_lines[static_cast<size_t>(i - std::max<qsizetype>(first, 0))];
        if (line.size() < width) {
            return false;
        }
        const char* const cells = line.data();
        for (qsizetype j = 0; j < width; j += 2) {
            const char tens = cells[j];
            const char units = cells[j + 1];
            if (!is_digit(tens) || !is_digit(units)) {
                return false;
            }
            const auto code = static_cast<int16_t>((tens - '0') * 10 + (units - '0'));
            if (code > HIGHEST_CODE) {
                return false;
            }
            read.push_back(code);
        }
    }

    codes.append(QList<int16_t>(read.cbegin(), read.cend()));
    const qsizetype count = (line_total - 1 - header_lines) / std::max(rows, 1);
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
