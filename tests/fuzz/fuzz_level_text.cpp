// Level text as the game reads it (the built-in set's text and any level
// text): a level either fails to read and changes nothing, or gives codes
// 0 to 11 that fill the grid, which the playability rules then judge.
#include <QByteArray>

#include "check.h"
#include "levels/game.h"
#include "levels/playability.h"
#include "levels/remplir_grille.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    // Two bytes choose the header length and the level, the rest is the text.
    const int header_lines = data[0] % 32;
    const int level = 1 + data[1] % 8;
    const QByteArray text(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    Game game(nullptr, TAILLE_CASE, 0, 0, NB_LIGNES, NB_COLONNES);
    QList<int16_t> codes{-1};
    if (game.lire_niveau(codes, text, header_lines, level)) {
        FUZZ_CHECK(codes.size() <= 1 + NB_LIGNES * NB_COLONNES);
        FUZZ_CHECK(codes.size() % NB_COLONNES == 1);
        for (qsizetype i = 1; i < codes.size(); ++i) {
            FUZZ_CHECK(codes[i] >= 0 && codes[i] <= Game::CODE_MAX_NIVEAU);
        }
        FUZZ_CHECK(game.nb_niveaux() >= 1);
    } else {
        FUZZ_CHECK(codes.size() == 1 && game.nb_niveaux() == 1);
    }

    Grille grid;
    for (auto& row : grid) {
        row.fill(4);
    }
    int16_t pellets = -1;
    uint16_t levels = 0;
    const ResultatNiveau r = remplir_grille(game, text, header_lines, level, grid, pellets, levels);
    if (r == ResultatNiveau::Ok) {
        FUZZ_CHECK(pellets >= 0 && pellets <= NB_LIGNES * NB_COLONNES);
        FUZZ_CHECK(levels >= 1);
        const playability::Report report = playability::check(grid);
        if (report.playable()) {
            FUZZ_CHECK(report.cells.isEmpty());
            FUZZ_CHECK(playability::start_cell(grid).has_value());
        }
        for (const QPoint& cell : report.cells) {
            FUZZ_CHECK(cell.x() >= 0 && cell.x() < NB_COLONNES);
            FUZZ_CHECK(cell.y() >= 0 && cell.y() < NB_LIGNES);
        }
    } else {
        FUZZ_CHECK(pellets == -1 && levels == 0);
    }
    return 0;
}
