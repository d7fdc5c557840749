#include "store/data_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

#include "store/file_keys.h"
#include "store/bit_packing.h"
#include "store/encoding.h"

namespace {

ServicesStore& services() {
    static ServicesStore s;
    return s;
}

void montrer(const QString& texte, const QString& titre, ServicesStore::Style style) {
    if (services().message) {
        services().message(texte, titre, style);
    }
}

// A file that exists but may not be written is left alone, as a plain
// truncating write would have left it; the rename would otherwise replace it.
bool remplacer(const QString& chemin, const QByteArray& octets) {
    const QFileInfo info(chemin);
    if (info.exists() && (info.isDir() || !info.isWritable())) {
        return false;
    }
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
    }
    return fichier.commit();
}

}  // namespace

void installer_services_store(ServicesStore s) {
    services() = std::move(s);
}

bool ecrire_fichier(const Save_Fichier& fichier, const QByteArray& contenu,
                    uint16_t montrer_messages, bool compacter) {
    QByteArray octets = encoding(fichier.cle).encode(contenu);
    if (compacter) {
        octets = compacter_bits(octets);
    }
    const bool ecrit = remplacer(fichier.chemin, octets);
    if (montrer_messages != 0) {
        if (ecrit) {
            montrer(fichier.texte_ok, fichier.titre_ok, ServicesStore::Style::Information);
        } else {
            montrer(fichier.texte_echec, fichier.titre_echec, ServicesStore::Style::Information);
        }
    } else if (!ecrit && !fichier.reports_own_failure && services().write_failed) {
        services().write_failed(fichier.chemin);
    }
    return ecrit;
}

qint64 read_limit(uint16_t cle) {
    switch (cle) {
        case CLE_NIVEAUX:
            return 4 * 1024 * 1024;
        case CLE_SCORES:
            return 1024 * 1024;
        default:
            return 256 * 1024;
    }
}

QByteArray lire_fichier(const Save_Fichier& fichier, uint16_t signaler_erreur,
                        const QString& texte_erreur, const QString& titre_erreur, bool decompacter,
                        bool decoder) {
    QFile source(fichier.chemin);
    const qint64 limite = read_limit(fichier.cle);
    // At most one byte past the limit is read, so a device that never ends
    // (/dev/zero named in a setting) is refused as fast as a large file.
    QByteArray texte;
    bool lisible = !QFileInfo(fichier.chemin).isDir() && source.open(QIODevice::ReadOnly);
    if (lisible) {
        texte = source.read(limite + 1);
        lisible = texte.size() <= limite;
    }
    if (!lisible) {
        if (signaler_erreur != 0) {
            montrer(texte_erreur, titre_erreur, ServicesStore::Style::Avertissement);
            if (services().terminer) {
                services().terminer();
            }
        }
        return QByteArray();
    }
    source.close();
    if (decompacter) {
        texte = decompacter_bits(texte);
    }
    return decoder ? encoding(fichier.cle).decode(texte) : texte;
}
