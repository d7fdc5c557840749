// conf.inf: the main window's size and the level editor's state, read from
// any text; a size written back reads as the same size, and the editor's
// state survives its own write.
#include <QByteArray>

#include "check.h"
#include "editor/editor_state.h"
#include "store/settings_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray separators("\r\n");

    const ConfFenetre conf = analyser_conf_fenetre(text, separators);
    if (conf.forme == ConfFenetre::Forme::Taille) {
        FUZZ_CHECK(conf.largeur >= 1 && conf.largeur <= 32767);
        FUZZ_CHECK(conf.hauteur >= 1 && conf.hauteur <= 32767);
    } else {
        FUZZ_CHECK(conf.largeur == 0 && conf.hauteur == 0);
    }

    // The size the window writes on quitting over this text reads back.
    const int width = conf.forme == ConfFenetre::Forme::Taille ? conf.largeur : 640;
    const int height = conf.forme == ConfFenetre::Forme::Taille ? conf.hauteur : 480;
    const QByteArray written = composer_conf_fenetre(text, separators, false, width, height);
    const ConfFenetre again = analyser_conf_fenetre(written, separators);
    FUZZ_CHECK(again.forme == ConfFenetre::Forme::Taille);
    FUZZ_CHECK(again.largeur == width && again.hauteur == height);
    const QByteArray maximised = composer_conf_fenetre(text, separators, true, width, height);
    FUZZ_CHECK(analyser_conf_fenetre(maximised, separators).forme ==
               ConfFenetre::Forme::Maximisee);

    // The editor's state: what it reads, it writes back the same.
    if (const auto state = EtatEditeur::lire_conf(text)) {
        const QByteArray saved = state->texte_conf();
        const auto reread = EtatEditeur::lire_conf(saved);
        FUZZ_CHECK(reread.has_value());
        // Lines may not hold a line break and read back through UTF-8, so a
        // text that was not valid UTF-8 compares after its first decoding.
        FUZZ_CHECK(reread->fichier == state->fichier);
        FUZZ_CHECK(reread->niveau == state->niveau);
        FUZZ_CHECK(reread->symetrie_verticale == state->symetrie_verticale);
        FUZZ_CHECK(reread->symetrie_horizontale == state->symetrie_horizontale);
        FUZZ_CHECK(analyser_conf_fenetre(saved, separators).forme ==
                   ConfFenetre::Forme::Maximisee);
    }
    return 0;
}
