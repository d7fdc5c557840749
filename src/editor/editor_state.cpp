#include "editor/editor_state.h"

#include "store/split.h"

QByteArray EtatEditeur::texte_conf() const {
    QByteArray texte;
    for (const QString& ligne : {fichier, niveau, symetrie_verticale, symetrie_horizontale}) {
        texte += ligne.toUtf8() + '\n';
    }
    return texte + "100%\n0\n";
}

std::optional<EtatEditeur> EtatEditeur::lire_conf(const QByteArray& texte) {
    const QList<QByteArray> lignes = decouper(texte, QByteArrayLiteral("\r\n"));
    if (lignes.size() < 4) {
        return std::nullopt;
    }
    EtatEditeur etat;
    etat.fichier = QString::fromUtf8(lignes[0]);
    etat.niveau = QString::fromUtf8(lignes[1]);
    etat.symetrie_verticale = QString::fromUtf8(lignes[2]);
    etat.symetrie_horizontale = QString::fromUtf8(lignes[3]);
    return etat;
}
