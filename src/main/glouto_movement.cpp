// The glouto's movement step, the wall test shared with the ghosts, eating.
//
// The glouto moves one pixel per tick. A requested direction waits until it
// can be taken: reversing is allowed anywhere, turning only where the glouto
// sits exactly on a cell. Walls are tested one pixel ahead, so the glouto
// always stops exactly on a cell. A tunnel opening is a corridor cell on the
// border: the glouto leaves the maze there and comes back whole on the
// opposite side.
#include <QPainter>

#include "main/main.h"
#include "platform/sound_bank.h"

namespace {

const QString VERTICAL = QStringLiteral("VERTICAL");
const QString HORIZ = QStringLiteral("HORIZ");

// Pixel to cell, truncating toward zero (a pixel between -25 and -1 falls
// in row or column 0), in 16 bits.
int vers_case(int pixel, int origine, int taille_case) {
    return static_cast<int16_t>((pixel - origine) / taille_case);
}

// A row or column beyond an edge of the grid reads as the one a figure
// comes back on through a tunnel there.
int replier(int indice, int nombre) {
    return ((indice % nombre) + nombre) % nombre;
}

}  // namespace

bool TForm1::passage_libre(int y, int x, int plus_haut_code, const QString& sens) const {
    const auto code = [this](int py, int px) -> int {
        const int ligne = replier(vers_case(py, origine_y, taille_case), NB_LIGNES);
        const int colonne = replier(vers_case(px, origine_x, taille_case), NB_COLONNES);
        return grille[ligne][colonne];
    };
    const int c1 = code(y, x);
    // The second cell is the one under the far edge across the movement:
    // the right edge when moving up or down, the bottom edge otherwise.
    const int c2 = sens == VERTICAL ? code(y, x + taille_case - 1) : code(y + taille_case - 1, x);
    const auto ouvert = [plus_haut_code](int c) { return c >= 0 && c <= plus_haut_code; };
    return (ouvert(c1) && ouvert(c2)) || (c1 >= code_premiere_option && c2 >= code_premiere_option);
}

bool TForm1::aligne(int x, int y) const {
    return x % taille_case == 0 && y % taille_case == 0;
}

void TForm1::pas_glouto() {
    const int s = glouto.pas;
    const int T = taille_case;
    const int W = largeur_labyrinthe;
    const int H = hauteur_labyrinthe;
    int x = glouto.x;
    int y = glouto.y;

    // 1. Take the requested direction if it fits.
    const uint8_t demandee = glouto.direction_demandee;
    if (demandee != AUCUNE) {
        bool libre = false;
        switch (demandee) {
            case HAUT:
                libre = passage_libre(y - s, x, 2, VERTICAL);
                break;
            case BAS:
                libre = passage_libre(y + T + s, x, 2, VERTICAL);
                break;
            case DROITE:
                libre = passage_libre(y, x + T + s, 2, HORIZ);
                break;
            case GAUCHE:
                libre = passage_libre(y, x - s, 2, HORIZ);
                break;
            default:
                break;
        }
        if (libre && (demandee == glouto.direction || demandee == opposee(glouto.direction) ||
                      aligne(x, y))) {
            glouto.direction = demandee;
            glouto.direction_demandee = AUCUNE;
        }
    }

    // 2. and 3. Move.
    const uint8_t direction = glouto.direction;
    switch (direction) {
        case HAUT:
            y -= s;
            break;
        case BAS:
            y += s;
            break;
        case DROITE:
            x += s;
            break;
        case GAUCHE:
            x -= s;
            break;
        default:
            return;
    }

    // 4. Tunnels, on the axis of the movement. (tunnel_x, tunnel_y) is the
    // last place drawn before the jump, refreshed once on screen. While the
    // glouto touches the bottom or right edge moving toward it, it is inside
    // an opening and there is no wall test: it slides out one pixel later.
    bool tester_mur = true;
    const auto sauter = [this](int dernier_x, int dernier_y) {
        passage_tunnel = 1;
        tunnel_x = static_cast<uint16_t>(dernier_x);
        tunnel_y = static_cast<uint16_t>(dernier_y);
    };
    if (direction == HAUT || direction == BAS) {
        if (y + T > H) {
            sauter(x, y - 1);
            y = origine_y;
        } else if (y + T == H && direction == BAS) {
            tester_mur = false;
        } else if (y < origine_y) {
            sauter(x, y + 1);
            y = H - T;
        }
    } else {
        if (x + T > W) {
            sauter(x - 1, y);
            x = origine_x;
        } else if (x + T == W && direction == DROITE) {
            tester_mur = false;
        } else if (x < origine_x) {
            sauter(x + 1, y);
            x = W - T;
        }
    }
    glouto.x = static_cast<int16_t>(x);
    glouto.y = static_cast<int16_t>(y);

    // 5. Stop in front of a wall, still facing it.
    if (tester_mur) {
        bool libre = true;
        switch (direction) {
            case HAUT:
                libre = passage_libre(y - 1, x, 2, VERTICAL);
                break;
            case BAS:
                libre = passage_libre(y + T, x, 2, VERTICAL);
                break;
            case DROITE:
                libre = passage_libre(y, x + T, 2, HORIZ);
                break;
            case GAUCHE:
                libre = passage_libre(y, x - 1, 2, HORIZ);
                break;
            default:
                break;
        }
        if (!libre) {
            glouto.derniere_direction = direction;
            glouto.direction = AUCUNE;
        }
    }
}

void TForm1::manger_case() {
    const int lg = vers_case(glouto.y, origine_y, taille_case);
    const int col = vers_case(glouto.x, origine_x, taille_case);
    if (lg < 0 || lg >= NB_LIGNES || col < 0 || col >= NB_COLONNES) {
        return;
    }
    const int k = grille[lg][col];
    if (k != 0 && k != 1) {
        if (k < code_premiere_option) {
            return;
        }
        // A bonus item: its own rules take it and restore the cell.
        jouer(SoundBank::ItemEaten);
        const int i = k - code_premiere_option;
        if (boucle_active) {
            boucle_active->index_option = static_cast<int16_t>(i);
        }
        prendre_option(i);
        return;
    }

    grille[lg][col] = 2;
    score += 2;
    afficher_score();
    if (k == 1) {
        jouer(SoundBank::PowerPellet);
        activer_grosse_pastille();
    } else {
        rejouer(SoundBank::Pellet);
    }
    if (pastilles_restantes > 0) {
        --pastilles_restantes;
    }
    effacer_case();
    verifier_fin_niveau();
}

void TForm1::effacer_case() {
    if (img_cache_level.isNull()) {
        return;
    }
    const int lg = vers_case(glouto.y, origine_y, taille_case);
    const int col = vers_case(glouto.x, origine_x, taille_case);
    QPainter peintre(&img_cache_level);
    peintre.fillRect(col * taille_case + origine_x, lg * taille_case + origine_y, taille_case,
                     taille_case, Qt::black);
}
