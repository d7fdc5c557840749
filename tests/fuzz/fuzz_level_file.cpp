// Personal level files (.niv): a header, 30 score lines, then levels. Any
// text is cut into its score block and levels, and the editor's edits keep
// the file readable: an appended level reads back as the grid saved, a
// deleted one is gone, a replaced one reads as the new grid.
#include <QByteArray>
#include <algorithm>
#include <array>

#include "check.h"
#include "levels/game.h"
#include "levels/level_file.h"
#include "store/scores.h"
#include "store/split.h"

namespace {

// The number of lines of a text as the readers cut it (CR and LF end a
// line, empty lines do not count), counted without copying any line.
qsizetype line_count(const QByteArray& text) {
    return split_text_views(text, "\r\n", text.size()).size();
}

// The number of whole levels of a personal level text.
qsizetype level_count(const QByteArray& text) {
    const qsizetype lines = line_count(text) - 1 - PERSONAL_LEVEL_HEADER_LINES;
    return lines > 0 ? lines / MAZE_ROWS : 0;
}

QList<int16_t> read_level(const QByteArray& text, int level, bool& ok) {
    Game game(nullptr, CELL_SIZE, 0, 0, MAZE_ROWS, MAZE_COLUMNS);
    QList<int16_t> codes;
    ok = game.read_level(codes, text, PERSONAL_LEVEL_HEADER_LINES, level);
    return codes;
}

// A grid the editor could save, its codes row by row and its row block.
struct SavedGrid {
    Grid grid;
    QList<int16_t> codes;
    QByteArray block;
};

// The grid drawn from the size of the input: one of twelve, each built once.
const SavedGrid& saved_grid(size_t size) {
    static const std::array<SavedGrid, 12> grids = [] {
        std::array<SavedGrid, 12> all;
        for (size_t k = 0; k < all.size(); ++k) {
            for (int r = 0; r < MAZE_ROWS; ++r) {
                for (int c = 0; c < MAZE_COLUMNS; ++c) {
                    all[k].grid[r][c] = static_cast<int16_t>((r * MAZE_COLUMNS + c + k) % 12);
                    all[k].codes.append(all[k].grid[r][c]);
                }
            }
            all[k].block = level_block(all[k].grid);
        }
        return all;
    }();
    return grids[size % grids.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const LevelFileParts parts = split_level_file(text);
    FUZZ_CHECK(block_lines(parts.block).size() <= SCORE_BLOCK_LINES);
    for (int mode = 0; mode < MODE_COUNT; ++mode) {
        const int rank = place_for_score(parts.block, mode, 1000);
        FUZZ_CHECK(rank >= 0 && rank <= PLACE_COUNT);
    }
    const qsizetype levels = level_count(text);
    for (int level = 1; level <= std::min<qsizetype>(levels, 3); ++level) {
        bool ok = false;
        const QList<int16_t> codes = read_level(text, level, ok);
        FUZZ_CHECK(!ok || codes.size() == MAZE_ROWS * MAZE_COLUMNS);
    }

    // A grid the editor could save, drawn from the size of the input.
    const SavedGrid& saved = saved_grid(size);
    const QByteArray& block = saved.block;
    const QList<int16_t>& expected = saved.codes;
    if (line_count(text) < 1 + PERSONAL_LEVEL_HEADER_LINES) {
        return 0;  // no whole header: not a level file the editor appends to
    }
    const QByteArray appended = text_with_level_appended(text, block);
    FUZZ_CHECK(level_count(appended) == levels + 1);
    bool ok = false;
    FUZZ_CHECK(read_level(appended, int(levels + 1), ok) == expected && ok);

    const QByteArray removed = text_with_level_deleted(appended, int(levels + 1));
    FUZZ_CHECK(level_count(removed) == levels);

    if (levels >= 1) {
        const QByteArray replaced = text_with_level_replaced(text, 1, block);
        FUZZ_CHECK(level_count(replaced) == levels);
        FUZZ_CHECK(read_level(replaced, 1, ok) == expected && ok);
    }
    return 0;
}
