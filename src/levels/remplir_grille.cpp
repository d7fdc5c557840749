#include "levels/remplir_grille.h"

#include <QList>

#include "levels/game.h"

ResultatNiveau remplir_grille(Game& plateau, const QByteArray& texte, int lignes_entete, int niveau,
                              Grille& grille, int16_t& pastilles_restantes, uint16_t& nb_niveaux) {
    if (texte.isEmpty()) {
        return ResultatNiveau::TexteVide;
    }
    QList<int16_t> codes_niveau;
    if (!plateau.lire_niveau(codes_niveau, texte, lignes_entete, niveau)) {
        return ResultatNiveau::NiveauInvalide;
    }

    int16_t pastilles = 0;
    int ligne = 0;
    int colonne = 0;
    for (const int16_t code : codes_niveau) {
        if (ligne >= NB_LIGNES) {
            break;
        }
        grille[ligne][colonne] = code;
        if (code == 0 || code == 1) {
            ++pastilles;
        }
        if (++colonne == NB_COLONNES) {
            colonne = 0;
            ++ligne;
        }
    }
    pastilles_restantes = pastilles;
    nb_niveaux = plateau.nb_niveaux();
    return ResultatNiveau::Ok;
}
