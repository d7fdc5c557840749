// Bombs, explosions and score pop-ups.
//
// A bomb blows up every living ghost at once: the ghosts freeze (the ghost
// step skips them) and show the nine explosion frames, one every 40 ms; then
// each becomes eyes going home, with no points and no pop-up.
//
// A pop-up is the small "100" picture over an eaten ghost. Timer_anim_pts
// raises each live pop-up one pixel every 50 ms and restores the maze under
// it in the frame image; after eleven moves the pop-up is finished and its
// place is handed to the drawing to be refreshed on screen once.
#include <QFont>
#include <QPainter>
#include <algorithm>

#include "main/main.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "ui_main.h"

namespace {

constexpr int DERNIERE_IMAGE_EXPLOSION = 8;
constexpr int AGE_MAX_POPUP = 10;

}  // namespace

void TForm1::utiliser_bombe() {
    if (nb_bombes == 0 || attente_depart != 0 || etat_partie != 0) {
        return;
    }
    nb_bombes -= 1;
    image_explosion = 0;
    ui->PaintBox_Opt->update();
    rejouer(SoundBank::Explosion);
    const int n = std::min<int>(nb_fantomes, NB_FANTOMES_MAX);
    for (int i = 0; i < n; ++i) {
        if (fantomes[i].mort == 0) {
            fantomes[i].explose = 1;
        }
    }
    Timer_explosion_fantomes->setEnabled(true);
}

void TForm1::Timer_explosion_fantomesTimer() {
    image_explosion += 1;
    if (image_explosion <= DERNIERE_IMAGE_EXPLOSION) {
        return;
    }
    const int n = std::min<int>(nb_fantomes, NB_FANTOMES_MAX);
    for (int i = 0; i < n; ++i) {
        if (fantomes[i].explose == 1) {
            sans_points = 1;
            fantome_mange(fantomes[i]);
            fantomes[i].explose = 0;
        }
    }
    Timer_explosion_fantomes->setEnabled(false);
}

void TForm1::PaintBox_OptPaint(QPainter& zone) {
    zone.fillRect(ui->PaintBox_Opt->rect(), Qt::black);
    if (nb_bombes == 0) {
        return;
    }
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(7);
    zone.setFont(police);
    zone.setPen(QColor(255, 255, 255));
    zone.drawPixmap(0, 1, image_bombe);
    // The text's top-left corner at (22, 13).
    zone.drawText(QRect(22, 13, ui->PaintBox_Opt->width() - 22, ui->PaintBox_Opt->height() - 13),
                  Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x %1").arg(nb_bombes));
}

void TForm1::ajouter_popup(int x, int y) {
    // With five pop-ups alive a further one is not shown.
    if (nb_popups >= NB_POPUPS) {
        return;
    }
    const int T = taille_case;
    const int largeur = largeur_points != 0 ? largeur_points : img_points.width();
    const int hauteur = hauteur_points != 0 ? hauteur_points : img_points.height();
    PopupPoints& popup = popups[nb_popups];
    popup.x = static_cast<int16_t>(x + (T - largeur) / 2);
    popup.y = static_cast<int16_t>(y + (T - hauteur) / 2 + 3);
    popup.age = 0;
    ++nb_popups;
}

void TForm1::Timer_anim_ptsTimer() {
    const int largeur = largeur_points != 0 ? largeur_points : img_points.width();
    const int hauteur = hauteur_points != 0 ? hauteur_points : img_points.height();
    QPainter p(&img_mem);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    int i = 0;
    while (i < nb_popups && i < NB_POPUPS) {
        PopupPoints& popup = popups[i];
        popup.y -= 1;
        popup.age += 1;
        // The maze under the old place and the new one; the bottom row, now
        // uncovered, goes to the screen at once (the drawing shows only the
        // new place).
        const QRect dessous =
            QRect(popup.x, popup.y, largeur, hauteur + 1).intersected(img_mem.rect());
        p.drawImage(dessous.topLeft(), img_cache_level, dessous);
        envoyer_ecran(QRect(popup.x, popup.y + hauteur, largeur, 1));
        if (popup.age <= AGE_MAX_POPUP) {
            ++i;
            continue;
        }
        const QPoint place(popup.x, popup.y);
        if (nb_zones_a_rafraichir < NB_POPUPS) {
            zones_a_rafraichir[nb_zones_a_rafraichir] = place;
            ++nb_zones_a_rafraichir;
        } else {
            envoyer_ecran(QRect(place, QSize(largeur, hauteur)));
        }
        std::copy(popups.begin() + i + 1, popups.begin() + nb_popups, popups.begin() + i);
        --nb_popups;
    }
}
