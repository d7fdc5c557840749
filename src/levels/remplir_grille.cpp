#include "levels/remplir_grille.h"

#include "model/level_text.h"

ResultatNiveau remplir_grille(Game&, const QByteArray& texte, int lignes_entete, int niveau,
                              Grille& grille, int16_t& pastilles_restantes, uint16_t& nb_niveaux) {
    int pastilles = 0;
    uint16_t niveaux = nb_niveaux;
    switch (level_text::fill_grid(texte, lignes_entete, niveau, grille, pastilles, niveaux)) {
        case level_text::Result::EmptyText:
            return ResultatNiveau::TexteVide;
        case level_text::Result::InvalidLevel:
            return ResultatNiveau::NiveauInvalide;
        case level_text::Result::Ok:
            break;
    }
    pastilles_restantes = static_cast<int16_t>(pastilles);
    nb_niveaux = niveaux;
    return ResultatNiveau::Ok;
}
