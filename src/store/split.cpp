#include "store/split.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The first `c` in [start, end), or end.
const char* find_char(const char* start, const char* end, char c) {
    const void* found = std::memchr(start, c, static_cast<size_t>(end - start));
    return found ? static_cast<const char*>(found) : end;
}

// Calls on_piece(start, size) for each piece of the text in order, until it
// returns false. Each distinct separator keeps its next place in the text,
// found with memchr() and sought again only once the cut has passed it: the
// text is scanned by the C library a separator at a time, and the work per
// piece grows with the number of separators (two for lines, one for fields).
template <typename OnPiece>
void for_each_piece(QByteArrayView text, QByteArrayView separators, OnPiece&& on_piece) {
    const char* start = text.data();
    const char* const end = start + text.size();
    if (start == end) {
        return;
    }
    // The distinct separators (256 at most) and the next place of each.
    std::array<uint64_t, 4> seen{};
    std::array<char, 256> distinct;
    std::array<const char*, 256> next_at;
    int count = 0;
    for (const char c : separators) {
        const auto byte = static_cast<uint8_t>(c);
        const uint64_t bit = uint64_t{1} << (byte % 64);
        if ((seen[byte / 64] & bit) == 0) {
            seen[byte / 64] |= bit;
            distinct[count] = c;
            next_at[count] = find_char(start, end, c);
            ++count;
        }
    }
    while (true) {
        const char* cut = end;
        for (int i = 0; i < count; ++i) {
            cut = std::min(cut, next_at[i]);
        }
        if (cut != start && !on_piece(start, cut - start)) {
            return;
        }
        if (cut == end) {
            return;
        }
        start = cut + 1;
        for (int i = 0; i < count; ++i) {
            if (next_at[i] < start) {
                next_at[i] = find_char(start, end, distinct[i]);
            }
        }
    }
}

}  // namespace

QList<QByteArray> split_text(const QByteArray& text, const QByteArray& separators) {
    QList<QByteArray> pieces;
    const char* const origin = text.constData();
    for_each_piece(text, separators, [&](const char* start, qsizetype size) {
        pieces.append(text.sliced(start - origin, size));
        return true;
    });
    return pieces;
}

QList<QByteArrayView> split_text_views(QByteArrayView text, QByteArrayView separators,
                                       qsizetype count) {
    if (count <= 0) {
        return {};
    }
    // Gathered in a vector, whose append costs less than a list's, then
    // handed over in one copy.
    std::vector<QByteArrayView> pieces;
    pieces.reserve(static_cast<size_t>(std::min<qsizetype>(count, 64)));
    for_each_piece(text, separators, [&](const char* start, qsizetype size) {
        pieces.emplace_back(start, size);
        return qsizetype(pieces.size()) < count;
    });
    return QList<QByteArrayView>(pieces.cbegin(), pieces.cend());
}

QStringList split_text(const QString& text, const QString& separators) {
    QStringList pieces;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || separators.contains(text[i])) {
            if (i > start) {
                pieces.append(text.sliced(start, i - start));
            }
            start = i + 1;
        }
    }
    return pieces;
}

QByteArrayView piece_at(QByteArrayView text, QByteArrayView separators, qsizetype index) {
    QByteArrayView found;
    qsizetype counted = 0;
    if (index >= 0) {
        for_each_piece(text, separators, [&](const char* start, qsizetype size) {
            if (counted++ == index) {
                found = QByteArrayView(start, size);
                return false;
            }
            return true;
        });
    }
    return found;
}
