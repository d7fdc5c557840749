// The ghosts' step on each tick: decisions on cells, moves, contact.
//
// A ghost decides only where it stands exactly on a cell; between cells it
// runs straight on. Its ways are those of passage_libre with codes up to 3
// (it may cross the ghost house), and it never leaves the maze rectangle:
// the bounds are tested before any cell is read, so tunnels are closed to it.
// A touch needs the two boxes to overlap and then a solid pixel of both
// silhouettes at one place.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "main/main.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"

namespace {

const QString VERTICAL = QStringLiteral("VERTICAL");
const QString HORIZ = QStringLiteral("HORIZ");
const QString MODE_LIBRE = QStringLiteral("LIBRE");
const QString MODE_GLOUTO = QStringLiteral("GLOUTO");
const QString MODE_FUIRE = QStringLiteral("FUIRE_GLOUTO");
const QString MODE_DIED = QStringLiteral("DIED");

// Whether one step of the ghost in direction d stays inside the maze and
// finds its leading edge open.
bool voie_ouverte(const TForm1& f, const Sprites& fantome, uint8_t d) {
    const int v = fantome.pas;
    const int x = fantome.x;
    const int y = fantome.y;
    const int T = f.taille_case;
    switch (d) {
        case HAUT:
            return y - v >= 0 && f.passage_libre(y - v, x, 3, VERTICAL);
        case BAS:
            return y + T + v <= f.hauteur_labyrinthe &&
                   f.passage_libre(y + T - 1 + v, x, 3, VERTICAL);
        case DROITE:
            return x + T + v <= f.largeur_labyrinthe && f.passage_libre(y, x + T - 1 + v, 3, HORIZ);
        case GAUCHE:
            return x - v >= 0 && f.passage_libre(y, x - v, 3, HORIZ);
        default:
            return false;
    }
}

// Wandering: down, up, left, right, without the way back; one at random
// among those left, or the way back when none is.
void errer(TForm1& f, Sprites& fantome) {
    fantome.mode = MODE_LIBRE;
    const uint8_t retour = opposee(fantome.direction);
    std::array<uint8_t, 4> candidats{};
    int n = 0;
    for (uint8_t d : {uint8_t(BAS), uint8_t(HAUT), uint8_t(GAUCHE), uint8_t(DROITE)}) {
        if (d != retour && voie_ouverte(f, fantome, d)) {
            candidats[n++] = d;
        }
    }
    if (n == 0) {
        fantome.direction = retour;
    } else if (n == 1) {
        fantome.direction = candidats[0];
    } else {
        fantome.direction = candidats[f.aleatoire.tirer_modulo(n)];
    }
}

// The decision of a ghost standing exactly on a cell.
void decider(TForm1& f, Sprites& fantome) {
    const int T = f.taille_case;
    const int ligne = (fantome.y - f.origine_y) / T;
    const int colonne = (fantome.x - f.origine_x) / T;
    const bool dans_grille =
        ligne >= 0 && ligne < NB_LIGNES && colonne >= 0 && colonne < NB_COLONNES;
    if (dans_grille && f.grille[ligne][colonne] == 3) {
        fantome.mangeable = 0;
        fantome.mort = 0;
        fantome.ralenti = 1;
    }
    if (fantome.mort == 1) {
        fantome.mode = MODE_DIED;
        f.choisir_direction(fantome, true);
        return;
    }
    const int portee = f.portee_fantomes;
    const bool proche = std::abs(f.glouto.x / T - fantome.x / T) <= portee &&
                        std::abs(f.glouto.y / T - fantome.y / T) <= portee;
    if (f.glouto.masque != 0 || f.glouto.invisible != 0 || !proche) {
        errer(f, fantome);
        return;
    }
    fantome.cible_x = static_cast<uint16_t>(f.glouto.x);
    fantome.cible_y = static_cast<uint16_t>(f.glouto.y);
    const QString precedent = fantome.mode;
    fantome.mode = fantome.mangeable != 0 ? MODE_FUIRE : MODE_GLOUTO;
    // Turning back is allowed when the ghost has just noticed the glouto, or
    // when it was fleeing and is no longer edible.
    const bool demi_tour = (precedent != MODE_GLOUTO && precedent != MODE_FUIRE) ||
                           (precedent == MODE_FUIRE && fantome.mangeable == 0);
    f.choisir_direction(fantome, !demi_tour);
}

void avancer(Sprites& fantome) {
    switch (fantome.direction) {
        case HAUT:
            fantome.y = static_cast<int16_t>(fantome.y - fantome.pas);
            break;
        case BAS:
            fantome.y = static_cast<int16_t>(fantome.y + fantome.pas);
            break;
        case DROITE:
            fantome.x = static_cast<int16_t>(fantome.x + fantome.pas);
            break;
        case GAUCHE:
            fantome.x = static_cast<int16_t>(fantome.x - fantome.pas);
            break;
        default:
            break;
    }
}

}  // namespace

void TForm1::pas_fantomes() {
    const int n = std::min<int>(nb_fantomes, NB_FANTOMES_MAX);
    for (int i = 0; i < n && etat_partie == 0; ++i) {
        Sprites& fantome = fantomes[i];
        // Half speed: every other tick is skipped whole.
        if (glouto.masque != 0 || fantome.mangeable != 0) {
            if (fantome.ralenti != 0) {
                fantome.ralenti = 0;
            } else {
                fantome.ralenti = 1;
                continue;
            }
        }
        if (fantome.explose == 1) {
            continue;
        }
        if (aligne(fantome.x, fantome.y)) {
            decider(*this, fantome);
        }
        avancer(fantome);
        if (fantome.mort == 0) {
            collision_fantome(fantome);
        }
    }
}

void TForm1::choisir_direction(Sprites& fantome, bool sans_demi_tour) {
    const int dx = fantome.cible_x - fantome.x;
    const int dy = fantome.cible_y - fantome.y;
    const uint8_t direction = fantome.direction;

    using Paire = std::array<uint8_t, 2>;
    const Paire horizontale = dx > 0                ? Paire{DROITE, GAUCHE}
                              : dx < 0              ? Paire{GAUCHE, DROITE}
                              : direction == DROITE ? Paire{DROITE, GAUCHE}
                                                    : Paire{GAUCHE, DROITE};
    const Paire verticale = dy > 0              ? Paire{BAS, HAUT}
                            : dy < 0            ? Paire{HAUT, BAS}
                            : direction == HAUT ? Paire{HAUT, BAS}
                                                : Paire{BAS, HAUT};

    // Eyes running across the maze look up or down first.
    const bool yeux_en_travers =
        fantome.mort == 1 && (direction == DROITE || direction == GAUCHE || direction == AUCUNE);
    const Paire& premier = yeux_en_travers ? verticale : horizontale;
    const Paire& second = yeux_en_travers ? horizontale : verticale;
    const int ecart_premier = yeux_en_travers ? dy : dx;

    std::array<uint8_t, 4> preferences =
        ecart_premier != 0 ? std::array<uint8_t, 4>{premier[0], second[0], second[1], premier[1]}
                           : std::array<uint8_t, 4>{second[0], premier[0], premier[1], second[1]};
    // An edible ghost prefers the ways leading away.
    if (fantome.mangeable != 0) {
        std::reverse(preferences.begin(), preferences.end());
    }

    // Between two cells a ghost keeps to its axis: it goes on or turns back,
    // and may turn aside only once it stands on a cell. (Eyes eaten there
    // would otherwise never stand on a cell again and run through walls.)
    const bool entre_deux_cases = !aligne(fantome.x, fantome.y) && direction != AUCUNE;
    const auto vertical = [](uint8_t d) { return d == HAUT || d == BAS; };

    const uint8_t retour = opposee(direction);
    for (uint8_t d : preferences) {
        if (sans_demi_tour && d == retour) {
            continue;
        }
        if (entre_deux_cases && vertical(d) != vertical(direction)) {
            continue;
        }
        if (voie_ouverte(*this, fantome, d)) {
            fantome.direction = d;
            return;
        }
    }
    fantome.direction = retour;
}

void TForm1::collision_fantome(Sprites& fantome) {
    const int T = taille_case;
    const int gx = glouto.x, gy = glouto.y;
    const int fx = fantome.x, fy = fantome.y;

    // 1. One of the glouto's corners inside the ghost's square.
    const auto dedans = [&](int px, int py) {
        return px >= fx && px <= fx + T - 1 && py >= fy && py <= fy + T - 1;
    };
    if (!dedans(gx, gy) && !dedans(gx + T - 1, gy) && !dedans(gx, gy + T - 1) &&
        !dedans(gx + T - 1, gy + T - 1)) {
        return;
    }

    // 2. A solid pixel of both silhouettes in the overlap.
    const int w = T - std::abs(gx - fx);
    const int h = T - std::abs(gy - fy);
    const int col_glouto = gx >= fx ? 0 : T - w;
    const int col_fantome = gx >= fx ? T - w : 0;
    const int lig_glouto = gy >= fy ? 0 : T - h;
    const int lig_fantome = gy >= fy ? T - h : 0;
    bool touche = false;
    for (int r = 0; r < h && !touche; ++r) {
        for (int c = 0; c < w; ++c) {
            if (masque_glouto[lig_glouto + r][col_glouto + c] != 0 &&
                masque_fantome[lig_fantome + r][col_fantome + c] != 0) {
                touche = true;
                break;
            }
        }
    }
    if (!touche) {
        return;
    }

    // 3. Eaten, catching, or passing through an invisible glouto.
    const bool vivant = fantome.mort == 0 && fantome.explose == 0;
    if (vivant && (fantome.mangeable != 0 || glouto.masque != 0)) {
        fantome_mange(fantome);
        Timer_anim_pts->setEnabled(true);
        rejouer(SoundBank::GhostEaten);
        choisir_direction(fantome, false);
    } else if (vivant && fantome.mangeable == 0 && glouto.invisible == 0) {
        commencer_mort();
    }
}
