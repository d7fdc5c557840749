#include "store/split.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The first `c` in [debut, fin), or fin.
const char* chercher(const char* debut, const char* fin, char c) {
    const void* trouve = std::memchr(debut, c, static_cast<size_t>(fin - debut));
    return trouve ? static_cast<const char*>(trouve) : fin;
}

// Calls morceau(debut, taille) for each piece of the text in order, until it
// returns false. Each distinct separator keeps its next place in the text,
// found with memchr() and sought again only once the cut has passed it: the
// text is scanned by the C library a separator at a time, and the work per
// piece grows with the number of separators (two for lines, one for fields).
template <typename Morceau>
void parcourir(QByteArrayView texte, QByteArrayView separateurs, Morceau&& morceau) {
    const char* debut = texte.data();
    const char* const fin = debut + texte.size();
    if (debut == fin) {
        return;
    }
    // The distinct separators (256 at most) and the next place of each.
    std::array<uint64_t, 4> deja{};
    std::array<char, 256> separe;
    std::array<const char*, 256> prochain;
    int nombre = 0;
    for (const char c : separateurs) {
        const auto octet = static_cast<uint8_t>(c);
        const uint64_t bit = uint64_t{1} << (octet % 64);
        if ((deja[octet / 64] & bit) == 0) {
            deja[octet / 64] |= bit;
            separe[nombre] = c;
            prochain[nombre] = chercher(debut, fin, c);
            ++nombre;
        }
    }
    while (true) {
        const char* coupe = fin;
        for (int i = 0; i < nombre; ++i) {
            coupe = std::min(coupe, prochain[i]);
        }
        if (coupe != debut && !morceau(debut, coupe - debut)) {
            return;
        }
        if (coupe == fin) {
            return;
        }
        debut = coupe + 1;
        for (int i = 0; i < nombre; ++i) {
            if (prochain[i] < debut) {
                prochain[i] = chercher(debut, fin, separe[i]);
            }
        }
    }
}

}  // namespace

QList<QByteArray> decouper(const QByteArray& texte, const QByteArray& separateurs) {
    QList<QByteArray> morceaux;
    const char* const origine = texte.constData();
    parcourir(texte, separateurs, [&](const char* debut, qsizetype taille) {
        morceaux.append(texte.sliced(debut - origine, taille));
        return true;
    });
    return morceaux;
}

QList<QByteArrayView> decouper_vues(QByteArrayView texte, QByteArrayView separateurs,
                                    qsizetype nombre) {
    if (nombre <= 0) {
        return {};
    }
    // Gathered in a vector, whose append costs less than a list's, then
    // handed over in one copy.
    std::vector<QByteArrayView> morceaux;
    morceaux.reserve(static_cast<size_t>(std::min<qsizetype>(nombre, 64)));
    parcourir(texte, separateurs, [&](const char* debut, qsizetype taille) {
        morceaux.emplace_back(debut, taille);
        return qsizetype(morceaux.size()) < nombre;
    });
    return QList<QByteArrayView>(morceaux.cbegin(), morceaux.cend());
}

QStringList decouper(const QString& texte, const QString& separateurs) {
    QStringList morceaux;
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || separateurs.contains(texte[i])) {
            if (i > debut) {
                morceaux.append(texte.sliced(debut, i - debut));
            }
            debut = i + 1;
        }
    }
    return morceaux;
}

QByteArrayView morceau_numero(QByteArrayView texte, QByteArrayView separateurs, qsizetype rang) {
    QByteArrayView trouve;
    qsizetype compte = 0;
    if (rang >= 0) {
        parcourir(texte, separateurs, [&](const char* debut, qsizetype taille) {
            if (compte++ == rang) {
                trouve = QByteArrayView(debut, taille);
                return false;
            }
            return true;
        });
    }
    return trouve;
}
