// glouto-data: the data-file transform of the game on the command line.
//
//   glouto-data encode|decode --key K [--pack] [--from-utf8|--to-utf8]
//               [--in FILE] [--out FILE]
//
// Reads standard input (or FILE) and writes standard output (or FILE), raw
// bytes. "encode" gives the bytes of a data file from its text; "decode"
// gives the text back from a data file. --pack adds the 9-bit packing of the
// score file. --from-utf8 (encode) takes a UTF-8 text and stores it as
// Latin-1, failing on any character Latin-1 cannot hold; --to-utf8 (decode)
// shows a Latin-1 text as UTF-8.
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>
#include <optional>

#include "store/bit_packing.h"
#include "store/encoding.h"

namespace {

struct Commande {
    bool encoder = true;
    uint16_t cle = 0;
    bool compacter = false;
    bool depuis_utf8 = false;
    bool vers_utf8 = false;
    QString entree, sortie;
};

constexpr char USAGE[] =
    "usage: glouto-data encode|decode --key K [--pack] [--from-utf8|--to-utf8]\n"
    "                   [--in FILE] [--out FILE]\n";

std::optional<Commande> lire_arguments(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    Commande c;
    const QByteArray action(argv[1]);
    if (action == "encode") {
        c.encoder = true;
    } else if (action == "decode") {
        c.encoder = false;
    } else {
        return std::nullopt;
    }
    bool cle_vue = false;
    for (int i = 2; i < argc; ++i) {
        const QByteArray a(argv[i]);
        const bool suivant = i + 1 < argc;
        if (a == "--key" && suivant) {
            bool ok = false;
            const uint v = QByteArray(argv[++i]).toUInt(&ok, 10);
            if (!ok || v > 65535) {
                return std::nullopt;
            }
            c.cle = static_cast<uint16_t>(v);
            cle_vue = true;
        } else if (a == "--pack") {
            c.compacter = true;
        } else if (a == "--from-utf8" && c.encoder) {
            c.depuis_utf8 = true;
        } else if (a == "--to-utf8" && !c.encoder) {
            c.vers_utf8 = true;
        } else if (a == "--in" && suivant) {
            c.entree = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--out" && suivant) {
            c.sortie = QString::fromLocal8Bit(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (!cle_vue) {
        return std::nullopt;
    }
    return c;
}

std::optional<QByteArray> lire_entree(const QString& chemin) {
    QFile f;
    const bool ouvert = chemin.isEmpty() ? f.open(stdin, QIODevice::ReadOnly)
                                         : (f.setFileName(chemin), f.open(QIODevice::ReadOnly));
    if (!ouvert) {
        return std::nullopt;
    }
    return f.readAll();
}

bool ecrire_sortie(const QString& chemin, const QByteArray& octets) {
    if (chemin.isEmpty()) {
        QFile f;
        return f.open(stdout, QIODevice::WriteOnly) && f.write(octets) == octets.size() &&
               f.flush();
    }
    QSaveFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit();
}

// Latin-1 holds exactly the first 256 code points.
std::optional<QByteArray> utf8_vers_latin1(const QByteArray& utf8) {
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texte = decodeur.decode(utf8);
    if (decodeur.hasError()) {
        return std::nullopt;
    }
    for (const QChar ch : texte) {
        if (ch.unicode() > 0xFF) {
            return std::nullopt;
        }
    }
    return texte.toLatin1();
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Commande> c = lire_arguments(argc, argv);
    if (!c) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::optional<QByteArray> texte = lire_entree(c->entree);
    if (!texte) {
        std::fprintf(stderr, "glouto-data: cannot read %s\n", qPrintable(c->entree));
        return 1;
    }
    const encoding transformation(c->cle);
    QByteArray resultat;
    if (c->encoder) {
        if (c->depuis_utf8) {
            texte = utf8_vers_latin1(*texte);
            if (!texte) {
                std::fputs(
                    "glouto-data: the text is not UTF-8 or holds characters outside Latin-1\n",
                    stderr);
                return 1;
            }
        }
        resultat = transformation.encode(*texte);
        if (c->compacter) {
            resultat = compacter_bits(resultat);
        }
    } else {
        resultat = c->compacter ? decompacter_bits(*texte) : *texte;
        resultat = transformation.decode(resultat);
        if (c->vers_utf8) {
            resultat = QString::fromLatin1(resultat).toUtf8();
        }
    }
    if (!ecrire_sortie(c->sortie, resultat)) {
        std::fprintf(stderr, "glouto-data: cannot write %s\n",
                     c->sortie.isEmpty() ? "the output" : qPrintable(c->sortie));
        return 1;
    }
    return 0;
}
