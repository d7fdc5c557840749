// Bonus items and the glouto's two powers.
//
// Items come and go by Timer_Options: a wait of 10 to 23 s, then an item on a
// random pellet or empty cell for 9.3 s, then a wait again, whether the item
// ran out or was eaten. The item lies in the grid as code 80 + kind; the code
// it covers is kept in option_dessous and given back when it goes. While it
// lies there Timer_Animer_Option shows frame 0 for 3.3 s, then frames 1, 2,
// 1, 2, 1, 2 for 50 ms each.
//
// The mask and invisibility powers last 9 s steady, then 4 s of warning
// during which the glouto's masque (or invisible) flips between 1 and 2
// every 150 ms, so that its special picture blinks.
#include <QPainter>
#include <algorithm>

#include "main/main.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "ui_main.h"

namespace {

constexpr int NB_SORTES = 7;
constexpr int COUPE = 0, COEUR = 1, ETOILE = 2, MARTEAU = 3, BOMBE = 4, MASQUE = 5, INVISIBLE = 6;
constexpr int VIES_MAX = 7;
constexpr int DUREE_OPTION_MS = 9300;
constexpr int ATTENTE_MIN_MS = 10000;
constexpr int ATTENTE_ALEA_MS = 13000;
constexpr int POUVOIR_MS = 9000;
constexpr int AVERTISSEMENT_POUVOIR_MS = 4000;
constexpr int PREMIERE_IMAGE_MS = 3300;
constexpr int AUTRES_IMAGES_MS = 50;
constexpr int DEBUT_ANIMATION_MS = 150;
// Random cells drawn before the placement falls back to scanning the grid.
constexpr int TIRAGES_CASE_MAX = 20000;

bool case_libre(int code) {
    return code == 0 || code == 2;
}

// A power's main period ends (the warning begins) or its warning ends.
void fin_periode_pouvoir(Timer* principal, Timer* clignotement, uint16_t& etat, int16_t& intervalle,
                         uint16_t& pouvoir) {
    if (etat == 1) {
        etat = 2;
        intervalle = static_cast<int16_t>(principal->interval());
        principal->setInterval(AVERTISSEMENT_POUVOIR_MS);
        clignotement->setEnabled(true);
    } else {
        principal->setInterval(intervalle);
        pouvoir = 0;
        principal->setEnabled(false);
        clignotement->setEnabled(false);
    }
}

void basculer_clignotement(uint16_t& pouvoir) {
    if (pouvoir == 1) {
        pouvoir = 2;
    } else if (pouvoir == 2) {
        pouvoir = 1;
    }
}

// The power switched on for a fresh main period, its blink stopped.
void activer_pouvoir(Timer* principal, Timer* clignotement, uint16_t& etat, uint16_t& pouvoir) {
    pouvoir = 1;
    etat = 1;
    principal->setEnabled(false);
    clignotement->setEnabled(false);
    principal->setInterval(POUVOIR_MS);
    principal->setEnabled(true);
}

}  // namespace

int TForm1::sorte_option(int tirage) {
    // Draws 0 to 18: cup 4, heart 2, star 4, hammer 2, bomb 3, mask 2,
    // invisibility 2.
    static constexpr int FIN_SORTE[NB_SORTES] = {4, 6, 10, 12, 15, 17, 19};
    for (int i = 0; i < NB_SORTES; ++i) {
        if (tirage < FIN_SORTE[i]) {
            return i;
        }
    }
    return NB_SORTES - 1;
}

void TForm1::brancher_bonus() {
    connect(Timer_Options, &Timer::timeout, this, &TForm1::Timer_OptionsTimer);
    connect(Timer_Animer_Option, &Timer::timeout, this, &TForm1::Timer_Animer_OptionTimer);
    connect(Timer_Glouto_Masque, &Timer::timeout, this, &TForm1::Timer_Glouto_MasqueTimer);
    connect(Timer_Prevention_Glouto_Masque, &Timer::timeout, this,
            &TForm1::Timer_Prevention_Glouto_MasqueTimer);
    connect(Timer_Glouto_Invisible, &Timer::timeout, this, &TForm1::Timer_Glouto_InvisibleTimer);
    connect(Timer_Prevention_Glouto_Invisible, &Timer::timeout, this,
            &TForm1::Timer_Prevention_Glouto_InvisibleTimer);
    connect(Timer_explosion_fantomes, &Timer::timeout, this,
            &TForm1::Timer_explosion_fantomesTimer);
    connect(Timer_anim_pts, &Timer::timeout, this, &TForm1::Timer_anim_ptsTimer);
    ui->PaintBox_Opt->setPaintHandler([this](QPainter& p, const QRect&) { PaintBox_OptPaint(p); });
}

void TForm1::prochaine_option() {
    Timer_Options->setInterval(ATTENTE_MIN_MS + aleatoire.tirer_modulo(ATTENTE_ALEA_MS));
}

void TForm1::dessiner_option(int image) {
    const int code = grille[option_lig][option_col];
    const int sorte = code - code_premiere_option;
    if (code < code_premiere_option || sorte >= NB_SORTES) {
        return;
    }
    const int T = taille_case;
    const QPoint coin(option_col * T + origine_x, option_lig * T + origine_y);
    const QRect source(image * T, 0, T, T);
    for (QImage* surface : {&img_mem, &img_cache_level}) {
        QPainter p(surface);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(coin, images_options[sorte], source);
    }
}

void TForm1::Timer_OptionsTimer() {
    if (option_presente != 0 || etat_partie != 0) {
        retirer_option();
        return;
    }
    // A maze without a pellet or empty cell has no room: try at the next tick.
    bool place = false;
    for (const auto& ligne : grille) {
        for (int16_t code : ligne) {
            place = place || case_libre(code);
        }
    }
    if (!place) {
        return;
    }

    option_presente = 1;
    rejouer(SoundBank::ItemPlaced);
    Timer_Options->setInterval(DUREE_OPTION_MS);
    aleatoire.semer_avec_horloge();
    const int sorte = sorte_option(aleatoire.tirer_modulo(19));

    int ligne = 0, colonne = 0;
    bool trouvee = false;
    for (int n = 0; n < TIRAGES_CASE_MAX && !trouvee; ++n) {
        ligne = aleatoire.tirer_modulo(NB_LIGNES);
        colonne = aleatoire.tirer_modulo(NB_COLONNES);
        trouvee = case_libre(grille[ligne][colonne]);
    }
    // The draws never met a free cell: take the next one in reading order.
    for (int n = 0; n < NB_LIGNES * NB_COLONNES && !trouvee; ++n) {
        if (++colonne == NB_COLONNES) {
            colonne = 0;
            ligne = (ligne + 1) % NB_LIGNES;
        }
        trouvee = case_libre(grille[ligne][colonne]);
    }

    option_col = static_cast<uint16_t>(colonne);
    option_lig = static_cast<uint16_t>(ligne);
    option_dessous = static_cast<uint16_t>(grille[ligne][colonne]);
    option_etape = 0;
    Timer_Animer_Option->setEnabled(false);
    Timer_Animer_Option->setInterval(DEBUT_ANIMATION_MS);
    Timer_Animer_Option->setEnabled(true);
    grille[ligne][colonne] = static_cast<int16_t>(code_premiere_option + sorte);
    dessiner_option(0);
}

void TForm1::retirer_option() {
    if (option_presente == 0) {
        return;
    }
    option_presente = 0;
    Timer_Animer_Option->setEnabled(false);
    prochaine_option();
    grille[option_lig][option_col] = static_cast<int16_t>(option_dessous);
    case_option_a_rafraichir = 1;
    case_option_a_redessiner = 1;
}

void TForm1::Timer_Animer_OptionTimer() {
    const int etape = option_etape;
    Timer_Animer_Option->setInterval(etape == 0 ? PREMIERE_IMAGE_MS : AUTRES_IMAGES_MS);
    // Steps 3 and 5 show frame 1, steps 4 and 6 frame 2.
    const int image = etape < 3 ? etape : 2 - etape % 2;
    dessiner_option(image);
    option_etape = static_cast<uint16_t>(etape >= 6 ? 0 : etape + 1);
}

void TForm1::prendre_option(int i) {
    // Only the item lying under the glouto counts: an item code left
    // anywhere else would give its effect again at every pass.
    const int T = taille_case;
    if (option_presente == 0 || (glouto.x - origine_x) / T != option_col ||
        (glouto.y - origine_y) / T != option_lig ||
        grille[option_lig][option_col] != code_premiere_option + i) {
        return;
    }
    switch (i) {
        case COUPE:
            score += 150;
            afficher_score();
            break;
        case COEUR:
            // The lives box would cut an eighth life back when it paints;
            // the count is kept at 7 at once.
            vies = static_cast<uint16_t>(std::min(vies + 1, VIES_MAX));
            ui->PaintBox_Vies->update();
            break;
        case ETOILE:
            score += 70;
            afficher_score();
            break;
        case MARTEAU:
            activer_grosse_pastille();
            break;
        case BOMBE:
            image_explosion = 0;
            nb_bombes += 1;
            ui->PaintBox_Opt->update();
            break;
        case MASQUE:
            activer_pouvoir(Timer_Glouto_Masque, Timer_Prevention_Glouto_Masque, etat_masque,
                            glouto.masque);
            break;
        case INVISIBLE:
            activer_pouvoir(Timer_Glouto_Invisible, Timer_Prevention_Glouto_Invisible,
                            etat_invisible, glouto.invisible);
            break;
        default:
            break;
    }
    if (option_dessous == 0) {
        // The item lay on a pellet: it is eaten with the item.
        if (pastilles_restantes > 0) {
            --pastilles_restantes;
        }
        score += 2;
        afficher_score();
        verifier_fin_niveau();
    }
    option_dessous = 2;
    retirer_option();
}

void TForm1::Timer_Glouto_MasqueTimer() {
    fin_periode_pouvoir(Timer_Glouto_Masque, Timer_Prevention_Glouto_Masque, etat_masque,
                        intervalle_masque, glouto.masque);
}

void TForm1::Timer_Prevention_Glouto_MasqueTimer() {
    basculer_clignotement(glouto.masque);
}

void TForm1::Timer_Glouto_InvisibleTimer() {
    fin_periode_pouvoir(Timer_Glouto_Invisible, Timer_Prevention_Glouto_Invisible, etat_invisible,
                        intervalle_invisible, glouto.invisible);
}

void TForm1::Timer_Prevention_Glouto_InvisibleTimer() {
    basculer_clignotement(glouto.invisible);
}
