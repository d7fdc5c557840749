/*
 * Loads one level into the grid through level_text::fill_grid, translating its result into
 * LevelResult.
 */
#include "levels/remplir_grille.h"

#include "model/level_text.h"

LevelResult fill_grid_for_game(Game&, const QByteArray& text, int header_lines, int level,
                              Grid& grid, int16_t& pellets_left, uint16_t& level_count) {
    int pellets = 0;
    // Works on local copies so that pellets_left and level_count are written only after an Ok
    // result.
    uint16_t levels = level_count;
    switch (level_text::fill_grid(text, header_lines, level, grid, pellets, levels)) {
        case level_text::Result::EmptyText:
            return LevelResult::EmptyText;
        case level_text::Result::InvalidLevel:
            return LevelResult::InvalidLevel;
        case level_text::Result::Ok:
            break;
    }
    pellets_left = static_cast<int16_t>(pellets);
    level_count = levels;
    return LevelResult::Ok;
}
