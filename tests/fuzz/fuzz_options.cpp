// inf002, the options: every value read from any text is one the game
// offers, and a field that holds none keeps the value it had.
#include <QByteArray>

#include "check.h"
#include "store/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Options before;
    before.code_langue = QStringLiteral("XX");
    before.difficulte = QStringLiteral("X");
    before.delai_jeu = 99;
    before.choix_sons = 7;
    const Options o = analyser_options(text, "\r\n", before);

    FUZZ_CHECK(o.code_langue == QLatin1String("XX") || o.code_langue == QLatin1String("FR") ||
               o.code_langue == QLatin1String("EN") || o.code_langue == QLatin1String("DE"));
    FUZZ_CHECK(o.difficulte == QLatin1String("X") || o.difficulte == QLatin1String("0") ||
               o.difficulte == QLatin1String("1") || o.difficulte == QLatin1String("2"));
    FUZZ_CHECK(o.delai_jeu == 99 ||
               (o.delai_jeu >= delai_de_vitesse(VITESSE_MAX) && o.delai_jeu <= delai_de_vitesse(0)));
    FUZZ_CHECK(o.choix_sons == 7 || o.choix_sons <= 1);
    return 0;
}
