/*
 * Splits a text into the runs between separator characters, with one template serving both byte
 * strings and Unicode strings.
 */
#include "store/decouper.h"

namespace {

template <typename Texte, typename Liste>
Liste decouper_texte(const Texte& texte, const Texte& separateurs) {
    Liste morceaux;
    const qsizetype n = texte.size();
    qsizetype i = 0;
    while (i < n) {
        // Skips a whole run of separators, so ",,a,b," with "," gives "a" and "b".
        while (i < n && separateurs.contains(texte[i])) {
            ++i;
        }
        const qsizetype debut = i;
        while (i < n && !separateurs.contains(texte[i])) {
            ++i;
        }
        // The run is empty only when separators reach the end of the text.
        if (i > debut) {
            morceaux.append(texte.mid(debut, i - debut));
        }
    }
    return morceaux;
}

}  // namespace

QList<QByteArray> decouper(const QByteArray& texte, const QByteArray& separateurs) {
    return decouper_texte<QByteArray, QList<QByteArray>>(texte, separateurs);
}

QStringList decouper(const QString& texte, const QString& separateurs) {
    return decouper_texte<QString, QStringList>(texte, separateurs);
}
