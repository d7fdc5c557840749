// Power pellets and edible ghosts.
//
// A power pellet makes every living ghost edible for nine seconds: six
// steady (Timer_fant_mangeables1), then three of warning blink
// (Timer_fant_mangeables2, with Timer_fant_mangeables_prevention flipping
// mangeable between 1 and 2). An eaten ghost scores 100 and its eyes head
// for the nearest ghost-house cell. The power pellets themselves blink by
// Timer_anim_grosse_pastille: a short flash of frame 0 (dim), then frame 1
// (the pellet as the maze shows it) for the designed interval.
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "main/main.h"
#include "platform/timer.h"

namespace {

constexpr int CODE_MAISON = 3;
constexpr int FLASH_GROSSE_PASTILLE_MS = 40;

}  // namespace

void TForm1::activer_grosse_pastille() {
    const int n = std::min<int>(nb_fantomes, NB_FANTOMES_MAX);
    for (int i = 0; i < n; ++i) {
        if (fantomes[i].mort == 0) {
            fantomes[i].mangeable = 1;
        }
    }
    Timer_fant_mangeables1->restart();
    Timer_fant_mangeables2->setEnabled(false);
    Timer_fant_mangeables_prevention->setEnabled(false);
}

void TForm1::Timer_fant_mangeables1Timer() {
    Timer_fant_mangeables1->setEnabled(false);
    Timer_fant_mangeables_prevention->setEnabled(true);
    Timer_fant_mangeables2->setEnabled(true);
}

void TForm1::Timer_fant_mangeables_preventionTimer() {
    const int n = std::min<int>(nb_fantomes, NB_FANTOMES_MAX);
    for (int i = 0; i < n; ++i) {
        if (fantomes[i].mangeable == 1) {
            fantomes[i].mangeable = 2;
        } else if (fantomes[i].mangeable == 2) {
            fantomes[i].mangeable = 1;
        }
    }
}

void TForm1::Timer_fant_mangeables2Timer() {
    Timer_fant_mangeables2->setEnabled(false);
    Timer_fant_mangeables_prevention->setEnabled(false);
    const int n = std::min<int>(nb_fantomes, NB_FANTOMES_MAX);
    for (int i = 0; i < n; ++i) {
        fantomes[i].mangeable = 0;
    }
}

void TForm1::fantome_mange(Sprites& fantome) {
    fantome.mangeable = 0;
    fantome.mort = 1;
    if (sans_points == 0) {
        score += 100;
        afficher_score();
    }
    chercher_maison(fantome, 0);
    if (sans_points == 0) {
        ajouter_popup(fantome.x, fantome.y);
    } else {
        sans_points = 0;
    }
}

bool TForm1::chercher_maison(Sprites& fantome, int tours_max) {
    const int T = taille_case;
    const int gx = fantome.x - origine_x;
    const int gy = fantome.y - origine_y;
    const int l0 = (gy - 1) / T;
    const int c0 = (gx - 1) / T;
    const auto distance = [&](int x, int y) { return std::abs(x - gx) + std::abs(y - gy); };

    for (int k = 1; tours_max == 0 || k <= tours_max; ++k) {
        const int haut = l0 - k + 1;
        const int gauche = c0 - k + 1;
        const int bas = haut + 2 * k;
        const int droite = gauche + 2 * k;
        // Rows 1 to 16 and columns 1 to 26 can hold the target; once the
        // ring runs outside them on all four sides, so do all later rings.
        if (haut < 1 && gauche < 1 && bas >= NB_LIGNES && droite >= NB_COLONNES) {
            return false;
        }

        bool trouve = false;
        int meilleure = 0;
        const auto examiner = [&](int ligne, int colonne) {
            if (ligne < 1 || ligne >= NB_LIGNES || colonne < 1 || colonne >= NB_COLONNES ||
                grille[ligne][colonne] != CODE_MAISON) {
                return;
            }
            const int d = distance(colonne * T, ligne * T);
            if (!trouve || d < meilleure) {
                trouve = true;
                meilleure = d;
                fantome.cible_x = static_cast<uint16_t>(colonne * T + origine_x);
                fantome.cible_y = static_cast<uint16_t>(ligne * T + origine_y);
            }
        };
        // Top row, then each side row's left and right cells, then the
        // bottom row, each row from left to right.
        for (int c = gauche; c <= droite; ++c) {
            examiner(haut, c);
        }
        for (int l = haut + 1; l < bas; ++l) {
            examiner(l, gauche);
            examiner(l, droite);
        }
        for (int c = gauche; c <= droite; ++c) {
            examiner(bas, c);
        }
        if (trouve) {
            return true;
        }
    }
    return false;
}

void TForm1::Timer_anim_grosse_pastilleTimer() {
    if (image_grosse_pastille == 0) {
        intervalle_grosse_pastille = static_cast<uint16_t>(Timer_anim_grosse_pastille->interval());
        Timer_anim_grosse_pastille->setInterval(FLASH_GROSSE_PASTILLE_MS);
    } else {
        Timer_anim_grosse_pastille->setInterval(intervalle_grosse_pastille);
    }

    const int T = taille_case;
    const QRect image(image_grosse_pastille * T, 0, T, T);
    QPainter memoire(&img_mem);
    QPainter labyrinthe(&img_cache_level);
    memoire.setCompositionMode(QPainter::CompositionMode_Source);
    labyrinthe.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < cols_grosses_pastilles.size() && i < lignes_grosses_pastilles.size(); ++i) {
        const int c = cols_grosses_pastilles[i];
        const int l = lignes_grosses_pastilles[i];
        if (l < NB_LIGNES && c < NB_COLONNES && grille[l][c] == 1) {
            const QPoint coin(c * T + origine_x, l * T + origine_y);
            memoire.drawImage(coin, img_anim_pastille, image);
            labyrinthe.drawImage(coin, img_anim_pastille, image);
        }
    }
    image_grosse_pastille = static_cast<uint16_t>(1 - image_grosse_pastille);
}
