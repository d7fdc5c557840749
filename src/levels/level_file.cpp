#include "levels/level_file.h"

#include "store/split.h"
#include "store/data_store.h"

QByteArray charger_texte_niveaux(uint16_t cle, const QString& chemin, const QByteArray& entete) {
    Save_Fichier fichier(cle);
    fichier.chemin = chemin;
    const QByteArray texte = lire_fichier(fichier, 0, QString(), QString(), false, true);
    if (!texte.isEmpty() && texte.startsWith(entete)) {
        return texte;
    }
    return QByteArray();
}

QByteArray bloc_niveau(const Grille& grille) {
    QByteArray bloc;
    bloc.reserve(NB_LIGNES * (2 * NB_COLONNES + 1));
    for (const auto& ligne : grille) {
        for (const int16_t code : ligne) {
            bloc += QByteArray::number(code).rightJustified(2, '0');
        }
        bloc += '\n';
    }
    return bloc;
}

QByteArray texte_nouveau_fichier(const QByteArray& entete, const QByteArray& bloc) {
    QByteArray texte = entete + '\n';
    for (int i = 0; i < LIGNES_ENTETE_NIVEAUX_PERSOS; ++i) {
        texte += "-\n";
    }
    return texte + bloc;
}

QByteArray texte_ajouter_niveau(const QByteArray& texte, const QByteArray& bloc) {
    const QList<QByteArrayView> lignes = decouper_vues(texte, "\r\n", texte.size());
    const qsizetype entete = LIGNES_ENTETE_NIVEAUX_PERSOS + 1;
    qsizetype garder = lignes.size();
    if (garder > entete) {
        garder = entete + (garder - entete) / NB_LIGNES * NB_LIGNES;
    }
    QByteArray resultat;
    resultat.reserve(texte.size() + lignes.size() + bloc.size());
    for (qsizetype i = 0; i < garder; ++i) {
        resultat.append(lignes[i]);
        resultat += '\n';
    }
    return resultat + bloc;
}

namespace {

// Every line of the text followed by LF, with the rows of `niveau` replaced
// by `bloc` (which may be empty).
QByteArray reecrire(const QByteArray& texte, int niveau, const QByteArray& bloc) {
    const QList<QByteArrayView> lignes = decouper_vues(texte, "\r\n", texte.size());
    const qsizetype premiere =
        LIGNES_ENTETE_NIVEAUX_PERSOS + 1 + qsizetype(NB_LIGNES) * (niveau - 1);
    const qsizetype derniere = premiere + NB_LIGNES - 1;
    QByteArray resultat;
    resultat.reserve(texte.size() + bloc.size());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (niveau >= 1 && i >= premiere && i <= derniere) {
            if (i == premiere) {
                resultat += bloc;
            }
            continue;
        }
        resultat.append(lignes[i]);
        resultat += '\n';
    }
    return resultat;
}

}  // namespace

QByteArray texte_remplacer_niveau(const QByteArray& texte, int niveau, const QByteArray& bloc) {
    return reecrire(texte, niveau, bloc);
}

QByteArray texte_supprimer_niveau(const QByteArray& texte, int niveau) {
    return reecrire(texte, niveau, QByteArray());
}
