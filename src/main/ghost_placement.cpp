// Placing the figures at the start of a level: the glouto on the first
// corridor cell from row 1, column 1, the ghosts on the ghost-house cells.
#include "levels/game.h"
#include "main/main.h"

void TForm1::ajouter_fantome(int colonne, int ligne, int& nombre) {
    const int n = nombre;
    Sprites& f = fantomes[n];
    f.x = static_cast<int16_t>(colonne * taille_case + origine_x);
    f.y = static_cast<int16_t>(ligne * taille_case + origine_y);
    static constexpr uint8_t DIRECTIONS[4] = {BAS, HAUT, GAUCHE, DROITE};
    f.direction = DIRECTIONS[aleatoire.tirer_modulo(4)];
    f.image = 0;
    f.pas = static_cast<int16_t>(pas_fantome_defaut);
    f.mangeable = 0;
    f.mort = 0;
    f.ralenti = 1;
    f.explose = 0;
    bool prise = true;
    while (prise) {
        f.couleur = static_cast<uint16_t>(aleatoire.tirer_modulo(5));
        prise = false;
        for (int j = 0; j < n; ++j) {
            prise = prise || fantomes[j].couleur == f.couleur;
        }
    }
    nombre = n + 1;
}

void TForm1::placer_figures() {
    cols_grosses_pastilles.clear();
    lignes_grosses_pastilles.clear();
    nb_fantomes = nb_fantomes_partie;
    const int voulus = nb_fantomes;
    int places = 0;
    bool glouto_place = false;
    int ligne_glouto = 0, colonne_glouto = 0;

    for (int ligne = 0; ligne < NB_LIGNES; ++ligne) {
        for (int colonne = 0; colonne < NB_COLONNES; ++colonne) {
            const int k = grille[ligne][colonne];
            if ((k == 0 || k == 2) && ligne >= 1 && colonne >= 1 && !glouto_place) {
                glouto.x = static_cast<int16_t>(colonne * taille_case + origine_x);
                glouto.y = static_cast<int16_t>(ligne * taille_case + origine_y);
                ligne_glouto = ligne;
                colonne_glouto = colonne;
                glouto_place = true;
            } else if (k == 3 && places < voulus) {
                ajouter_fantome(colonne, ligne, places);
            } else if (k == 1) {
                cols_grosses_pastilles << static_cast<uint16_t>(colonne);
                lignes_grosses_pastilles << static_cast<uint16_t>(ligne);
            }
        }
    }

    // Extra ghosts share the cells of the first ones. Without any ghost
    // house there is no cell to share: the level is played without ghosts.
    if (places == 0) {
        nb_fantomes = 0;
    }
    const int premiers = places;
    for (int j = 0; places < voulus && premiers > 0; j = (j + 1) % premiers) {
        ajouter_fantome(fantomes[j].x / taille_case, fantomes[j].y / taille_case, places);
    }

    // First direction: the first open cell to the right, below, to the left;
    // up otherwise. A cell outside the grid counts as closed.
    auto ouverte = [this](int ligne, int colonne) {
        if (ligne < 0 || colonne < 0 || ligne >= NB_LIGNES || colonne >= NB_COLONNES) {
            return false;
        }
        const int k = grille[ligne][colonne];
        return k == 0 || k == 2;
    };
    if (ouverte(ligne_glouto, colonne_glouto + 1)) {
        glouto.direction = DROITE;
    } else if (ouverte(ligne_glouto + 1, colonne_glouto)) {
        glouto.direction = BAS;
    } else if (ouverte(ligne_glouto, colonne_glouto - 1)) {
        glouto.direction = GAUCHE;
    } else {
        glouto.direction = HAUT;
    }
    glouto.direction_demandee = AUCUNE;
    glouto.mort = 0;
    glouto.masque = 0;
    glouto.invisible = 0;
}
