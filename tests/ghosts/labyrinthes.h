#pragma once
// Small hand-made mazes and figure placement for the ghost tests.
#include "main/main.h"

namespace labyrinthe {

constexpr int T = TAILLE_CASE;
constexpr int MUR = 4;
constexpr int VIDE = 2;
constexpr int MAISON = 3;

inline void remplir(TForm1& f, int code) {
    for (auto& ligne : f.grille) {
        ligne.fill(static_cast<int16_t>(code));
    }
}

// Empty cells from (l1, c1) to (l2, c2), bounds included.
inline void creuser(TForm1& f, int l1, int c1, int l2, int c2, int code = VIDE) {
    for (int l = l1; l <= l2; ++l) {
        for (int c = c1; c <= c2; ++c) {
            f.grille[l][c] = static_cast<int16_t>(code);
        }
    }
}

// One ghost in play, on cell (ligne, colonne), moving in `direction`, as
// placed at a level start.
inline Sprites& un_fantome(TForm1& f, int ligne, int colonne, uint8_t direction) {
    f.nb_fantomes = 1;
    Sprites& g = f.fantomes[0];
    g.x = static_cast<int16_t>(colonne * T);
    g.y = static_cast<int16_t>(ligne * T);
    g.direction = direction;
    g.pas = 1;
    g.mangeable = 0;
    g.mort = 0;
    g.ralenti = 1;
    g.explose = 0;
    g.mode = QStringLiteral("LIBRE");
    return g;
}

inline void placer_glouto(TForm1& f, int x, int y) {
    f.glouto.x = static_cast<int16_t>(x);
    f.glouto.y = static_cast<int16_t>(y);
    f.glouto.masque = 0;
    f.glouto.invisible = 0;
    f.glouto.mort = 0;
}

inline const char* nom_direction(int d) {
    static const char* const noms[] = {"haut", "bas", "droite", "gauche", "aucune"};
    return d >= 0 && d <= 4 ? noms[d] : "?";
}

}  // namespace labyrinthe
