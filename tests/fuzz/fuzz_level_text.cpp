// Level text as the game reads it (the built-in set's text and any level
// text): a level either fails to read and changes nothing, or gives codes
// 0 to 11 that fill the grid, which the playability rules then judge.
#include <QByteArray>

#include "check.h"
#include "levels/game.h"
#include "levels/playability.h"
#include "model/level_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    // Two bytes choose the header length and the level, the rest is the text.
    const int header_lines = data[0] % 32;
    const int level = 1 + data[1] % 8;
    const QByteArray text(reinterpret_cast<const char*>(data + 2),
                          static_cast<qsizetype>(size - 2));

    Game game(nullptr, CELL_SIZE, 0, 0, MAZE_ROWS, MAZE_COLUMNS);
    QList<int16_t> codes{-1};
    if (game.read_level(codes, text, header_lines, level)) {
        FUZZ_CHECK(codes.size() <= 1 + MAZE_ROWS * MAZE_COLUMNS);
        FUZZ_CHECK(codes.size() % MAZE_COLUMNS == 1);
        for (qsizetype i = 1; i < codes.size(); ++i) {
            FUZZ_CHECK(codes[i] >= 0 && codes[i] <= Game::MAX_LEVEL_CODE);
        }
        FUZZ_CHECK(game.level_count() >= 1);
    } else {
        FUZZ_CHECK(codes.size() == 1 && game.level_count() == 1);
    }

    Grid grid;
    for (auto& row : grid) {
        row.fill(4);
    }
    int pellets = -1;
    uint16_t levels = 0;
    const level_text::Result r =
        level_text::fill_grid(text, header_lines, level, grid, pellets, levels);
    if (r == level_text::Result::Ok) {
        FUZZ_CHECK(pellets >= 0 && pellets <= MAZE_ROWS * MAZE_COLUMNS);
        FUZZ_CHECK(levels >= 1);
        const playability::Report report = playability::check(grid);
        if (report.playable()) {
            FUZZ_CHECK(report.cells.isEmpty());
            FUZZ_CHECK(playability::start_cell(grid).has_value());
        }
        for (const QPoint& cell : report.cells) {
            FUZZ_CHECK(cell.x() >= 0 && cell.x() < MAZE_COLUMNS);
            FUZZ_CHECK(cell.y() >= 0 && cell.y() < MAZE_ROWS);
        }
    } else {
        FUZZ_CHECK(pellets == -1 && levels == 0);
    }
    return 0;
}
