// inf003, the score file: unpacked and decoded as the game reads it, every
// entry and rank query stays in range, and a block rewritten with a new
// entry keeps 31 lines with the entry at its place.
#include <QByteArray>

#include "check.h"
#include "store/file_keys.h"
#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray block = encoding(CLE_SCORES).decode(decompacter_bits(file));

    for (int mode = 0; mode < NB_MODES; ++mode) {
        for (int place = 1; place <= NB_PLACES; ++place) {
            const EntreeScore e = entree_place(block, mode, place);
            if (e.libre) {
                FUZZ_CHECK(e.nom.isEmpty() && e.score.isEmpty());
            }
        }
        for (const int32_t score : {0, 1, 1500, 9999999, -5}) {
            const int rank = rang_pour_score(block, mode, score);
            FUZZ_CHECK(rank >= 0 && rank <= NB_PLACES);
        }
        int count = -1;
        entrees_a_envoyer(block, mode, count);
        FUZZ_CHECK(count >= 0 && count <= NB_PLACES);
    }

    // A new entry in mode 1 at the rank it earns.
    const int rank = rang_pour_score(block, 1, 4242);
    if (rank > 0) {
        const QByteArray entry = ligne_entree("Zoe", "4242", QDate(2024, 2, 29));
        const QByteArray rewritten = composer_bloc_scores(block, ligne_place(1, rank), entry, -1);
        FUZZ_CHECK(lignes_bloc(rewritten).size() >= LIGNES_BLOC_SCORES);
        const EntreeScore e = entree_place(rewritten, 1, rank);
        FUZZ_CHECK(!e.libre && e.nom == "Zoe" && e.score == "4242");
        // The file the game writes reads back as the same block.
        const QByteArray stored = compacter_bits(encoding(CLE_SCORES).encode(rewritten));
        FUZZ_CHECK(encoding(CLE_SCORES).decode(decompacter_bits(stored)) == rewritten);
    }
    // A reset frees every place of the mode.
    const QByteArray reset = composer_bloc_scores(block, 0, QByteArray(), 2);
    for (int place = 1; place <= NB_PLACES; ++place) {
        FUZZ_CHECK(entree_place(reset, 2, place).libre);
    }
    return 0;
}
