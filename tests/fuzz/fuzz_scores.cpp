// inf003, the score file: unpacked and decoded as the game reads it, every
// entry and rank query stays in range, and a block rewritten with a new
// entry keeps 31 lines with the entry at its place.
#include <QByteArray>

#include "check.h"
#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/file_keys.h"
#include "store/scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray block = encoding(FILE_KEY_SCORES).decode(unpack_bits(file));

    for (int mode = 0; mode < MODE_COUNT; ++mode) {
        for (int place = 1; place <= PLACE_COUNT; ++place) {
            const ScoreEntry e = entry_at(block, mode, place);
            if (e.is_free) {
                FUZZ_CHECK(e.name.isEmpty() && e.score.isEmpty());
            }
        }
        for (const int32_t score : {0, 1, 1500, 9999999, -5}) {
            const int rank = place_for_score(block, mode, score);
            FUZZ_CHECK(rank >= 0 && rank <= PLACE_COUNT);
        }
        int count = -1;
        entries_to_send(block, mode, count);
        FUZZ_CHECK(count >= 0 && count <= PLACE_COUNT);
    }

    // A new entry in mode 1 at the rank it earns.
    const int rank = place_for_score(block, 1, 4242);
    if (rank > 0) {
        const QByteArray entry = entry_line("Zoe", "4242", QDate(2024, 2, 29));
        const QByteArray rewritten = compose_score_block(block, place_line(1, rank), entry, -1);
        FUZZ_CHECK(block_lines(rewritten).size() >= SCORE_BLOCK_LINES);
        const ScoreEntry e = entry_at(rewritten, 1, rank);
        FUZZ_CHECK(!e.is_free && e.name == "Zoe" && e.score == "4242");
        // The file the game writes reads back as the same block.
        const QByteArray stored = pack_bits(encoding(FILE_KEY_SCORES).encode(rewritten));
        FUZZ_CHECK(encoding(FILE_KEY_SCORES).decode(unpack_bits(stored)) == rewritten);
    }
    // A reset frees every place of the mode.
    const QByteArray reset = compose_score_block(block, 0, QByteArray(), 2);
    for (int place = 1; place <= PLACE_COUNT; ++place) {
        FUZZ_CHECK(entry_at(reset, 2, place).is_free);
    }
    return 0;
}
