// inf002, the options: every value read from any text is one the game
// offers, and a field that holds none keeps the value it had.
#include <QByteArray>

#include "check.h"
#include "store/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Options before;
    before.language_code = QStringLiteral("XX");
    before.difficulty = QStringLiteral("X");
    before.game_delay = 99;
    before.sound_choice = 7;
    const Options o = parse_options(text, "\r\n", before);

    FUZZ_CHECK(o.language_code == QLatin1String("XX") || o.language_code == QLatin1String("FR") ||
               o.language_code == QLatin1String("EN") || o.language_code == QLatin1String("DE"));
    FUZZ_CHECK(o.difficulty == QLatin1String("X") || o.difficulty == QLatin1String("0") ||
               o.difficulty == QLatin1String("1") || o.difficulty == QLatin1String("2"));
    FUZZ_CHECK(o.game_delay == 99 ||
               (o.game_delay >= delay_for_speed(MAX_SPEED) && o.game_delay <= delay_for_speed(0)));
    FUZZ_CHECK(o.sound_choice == 7 || o.sound_choice <= 1);
    return 0;
}
