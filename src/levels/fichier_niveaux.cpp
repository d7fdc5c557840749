/*
 * Loads a personal level file through Save_Fichier and keeps its text only when it is non-empty
 * and begins with the given header.
 */
#include "levels/fichier_niveaux.h"

#include "store/save_fichier.h"

QByteArray charger_texte_niveaux(uint16_t cle, const QString& chemin, const QByteArray& entete) {
    Save_Fichier fichier(cle);
    fichier.chemin = chemin;
    const QByteArray texte = lire_fichier(fichier, 0, QString(), QString(), false, true);
    if (!texte.isEmpty() && texte.startsWith(entete)) {
        return texte;
    }
    return QByteArray();
}
