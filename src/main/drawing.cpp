// Drawing: the maze image, the frame image, the status bar and the layout.
//
// Three pixel surfaces, all 702 x 442: img_cache_level holds the tiles of the
// level as eaten so far; img_mem (the frame) holds the maze plus the figures;
// PaintBox_Game is the screen. Each tick wipes the figures from the frame by
// copying the maze back over their old squares, draws them at their new
// places and sends only small rectangles to the screen: envoyer_ecran
// gathers them, and about once per display frame vider_ecran asks the play
// area to repaint, from the frame, those whose pixels the screen does not
// already show (img_ecran, a copy of what each paint painted).
//
// Sprite strips are rows of 26 x 26 frames. The glouto strips hold
// 3 x facing + mouth frame (facings down, up, left, right); the ghost strips
// have a one-pixel left margin, then 2 x facing + body frame, and frame 8
// shown while the glouto dies; the edible, blinking and eyes strips have the
// same layout without frame 8; the explosion strip holds 9 frames from x = 0.
// Each strip is also kept as a column of its frames (colonnes_planches),
// which the ticks read: a frame's rows then lie next to each other.
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include "main/barre_etat.h"
#include "main/copie_pixels.h"
#include "main/main.h"
#include "main/zones_ecran.h"
#include "platform/paint_box.h"
#include "platform/toolkit.h"
#include "ui_main.h"

namespace {

const char* const NOMS_CASES[12] = {"BMP_PASTILLE",      "BMP_GROSSE_PASTILLE", "BMP_CASE_VIDE",
                                    "BMP_CASE_FANTOME",  "BMP_MUR_JAUNE",       "BMP_MUR_BLEU",
                                    "BMP_MUR_GRIS",      "BMP_MUR_MAUVE",       "BMP_MUR_ROUGE",
                                    "BMP_MUR_TURQUOISE", "BMP_MUR_VERT",        "BMP_MUR_ORANGE"};

const char* const NOMS_OPTIONS[7] = {"OPT_COUPE", "OPT_COEUR",  "OPT_ETOILE",   "OPT_MARTEAU",
                                     "OPT_BOMBE", "OPT_MASQUE", "OPT_INVISIBLE"};

// The death strip has 12 frames; later frames show the glouto gone.
constexpr int IMAGES_MORT = 12;

// Rectangles larger than this are sent without comparing their pixels: they
// are whole frames (a new level, the closing circle), which always change.
constexpr int AIRE_COMPAREE_MAX = 64 * 64;

bool memes_formats(const QImage& a, const QImage& b) {
    return a.format() == b.format() && a.size() == b.size() && a.depth() == 32;
}

QImage image_ressource(const QString& nom) {
    return QImage(toolkit::chemin_image(nom)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void TForm1::charger_planches() {
    Img_Glouto = image_ressource("Img_Glouto");
    Img_Glouto_Masque = image_ressource("Img_Glouto_Masque");
    Img_Glouto_Invisible = image_ressource("Img_Glouto_Invisible");
    Img_Glouto_Mort = image_ressource("Img_Glouto_Mort");
    for (int i = 0; i < 5; ++i) {
        Img_fantome[i] = image_ressource(QStringLiteral("Img_fantome%1").arg(i));
    }
    for (int i = 0; i < 4; ++i) {
        Img_Fantome_died[i] = image_ressource(QStringLiteral("Img_Fantome_died%1").arg(i));
    }
    colonnes_planches.clear();
    auto colonne = [this](const QImage& bande, int marge) {
        colonnes_planches.emplace_back(&bande, pixels::Colonne(bande, TAILLE_CASE, marge));
    };
    for (const QImage* bande : {&Img_Glouto, &Img_Glouto_Masque, &Img_Glouto_Invisible,
                                &Img_Glouto_Mort, &Img_Fantome_died[3]}) {
        colonne(*bande, 0);
    }
    for (const QImage& bande : Img_fantome) {
        colonne(bande, 1);
    }
    for (int i = 0; i < 3; ++i) {
        colonne(Img_Fantome_died[i], 1);
    }
    img_anim_pastille = image_ressource("img_anim_pastille");
    img_points = image_ressource("img_points");
    ui->Img_Intro->setPixmap(toolkit::charger_image("Img_Intro"));
    ui->Image_Win->setPixmap(toolkit::charger_image("Image_Win"));
    ui->Image_All_Fant->setPixmap(toolkit::charger_image("Image_All_Fant"));
    ui->Img_Logo->setPixmap(toolkit::charger_image("Img_Logo"));

    ui->PaintBox_Game->setPaintHandler(
        [this](QPainter& p, const QRect& zone) { PaintBox_GamePaint(p, zone); });
    ui->PaintBox_Score->setPaintHandler([this](QPainter& p, const QRect&) {
        p.fillRect(ui->PaintBox_Score->rect(), Qt::black);
        ecrire_nombre_lcd(p, score, 7);
    });
    ui->PaintBox_Niveau->setPaintHandler([this](QPainter& p, const QRect&) {
        p.fillRect(ui->PaintBox_Niveau->rect(), Qt::black);
        ecrire_nombre_lcd(p, niveau, 2);
    });
    ui->PaintBox_Vies->setPaintHandler(
        [this](QPainter& p, const QRect&) { PaintBox_ViesPaint(p); });
}

void TForm1::charger_cases() {
    if (noms_ressources_cases.isEmpty()) {
        for (int code = 0; code < 12; ++code) {
            noms_ressources_cases << QString::fromLatin1(NOMS_CASES[code]);
            noms_affiches_cases << textes_langue.value(41 + code);
        }
    }
    for (int code = 0; code < 12 && code < noms_ressources_cases.size(); ++code) {
        if (bitmaps_cases[code].isNull()) {
            bitmaps_cases[code] = toolkit::charger_image(noms_ressources_cases[code]);
        }
    }
}

void TForm1::charger_graphismes() {
    if (graphismes_charges != 0) {
        return;
    }
    graphismes_charges = 1;
    largeur_points = static_cast<uint16_t>(img_points.width());
    hauteur_points = static_cast<uint16_t>(img_points.height());
    nb_popups = 0;
    image_coeur = toolkit::charger_image("COEUR");
    for (int i = 0; i < 10; ++i) {
        images_lcd[i] = toolkit::charger_image(QStringLiteral("LCD_%1").arg(i));
    }
    images_lcd[CHIFFRE_VIDE] = toolkit::charger_image("LCD_NULL");
    for (int i = 0; i < 7; ++i) {
        images_options[i] = toolkit::charger_image(NOMS_OPTIONS[i]);
    }
    image_bombe = toolkit::charger_image("IMG_BOMBE");
    image_glouto_mort = toolkit::charger_image("IMG_GLO_DIED");
}

void TForm1::liberer_graphismes(bool fermer_midi) {
    if (graphismes_charges != 1) {
        return;
    }
    graphismes_charges = 0;
    images_lcd = {};
    images_options = {};
    image_bombe = QPixmap();
    image_glouto_mort = QPixmap();
    if (fermer_midi) {
        commande_midi(QStringLiteral("CLOSE soundLost2"));
        commande_midi(QStringLiteral("CLOSE soundWin"));
    }
}

void TForm1::dessiner_grille(QImage& image) {
    QPainter p(&image);
    for (int ligne = 0; ligne < nb_lignes; ++ligne) {
        for (int colonne = 0; colonne < nb_colonnes; ++colonne) {
            const int code = grille[ligne][colonne];
            const QPoint coin(colonne * taille_case + origine_x, ligne * taille_case + origine_y);
            if (code >= 0 && code < 12 && !bitmaps_cases[code].isNull()) {
                p.drawPixmap(coin, bitmaps_cases[code]);
            } else {
                p.fillRect(QRect(coin, QSize(taille_case, taille_case)), Qt::black);
            }
        }
    }
}

void TForm1::dessiner_image() {
    const int T = taille_case;
    zones_envoyees.clear();
    // The squares are copied without a painter (see copie_pixels.h); a
    // surface of another format is drawn with one.
    auto copier_labyrinthe = [&](int x, int y) {
        const QRect zone(x, y, T, T);
        if (!pixels::copier(img_cache_level, zone, img_mem, zone.topLeft())) {
            QPainter p(&img_mem);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(zone.topLeft(), img_cache_level, zone);
        }
    };
    auto poser = [&](int x, int y, const QImage& planche, const QRect& zone) {
        const QImage* source = &planche;
        QRect cadre = zone;
        for (const auto& [bande, colonne] : colonnes_planches) {
            if (bande == &planche) {
                if (colonne.cadre(planche, zone, cadre)) {
                    source = &colonne.image();
                }
                break;
            }
        }
        if (!pixels::superposer(*source, cadre, img_mem, QPoint(x, y))) {
            QPainter(&img_mem).drawImage(QPoint(x, y), *source, cadre);
        }
    };

    // 1. Wipe the figures' old squares.
    copier_labyrinthe(glouto.x_prec, glouto.y_prec);
    for (int i = 0; i < nb_fantomes; ++i) {
        copier_labyrinthe(fantomes[i].x_prec, fantomes[i].y_prec);
    }
    if (passage_tunnel == 1) {
        copier_labyrinthe(tunnel_x, tunnel_y);
    }

    // 2. The tile under a bonus item that has just gone.
    if (case_option_a_redessiner != 0 && option_dessous < 3) {
        case_option_a_redessiner = 0;
        const QPoint coin(option_col * T + origine_x, option_lig * T + origine_y);
        QPainter frame(&img_mem);
        frame.setCompositionMode(QPainter::CompositionMode_Source);
        frame.drawPixmap(coin, bitmaps_cases[option_dessous]);
        QPainter(&img_cache_level).drawPixmap(coin, bitmaps_cases[option_dessous]);
    }

    // 3. The glouto.
    const uint8_t face = glouto.direction == AUCUNE ? glouto.derniere_direction : glouto.direction;
    const int image_glouto = T * (3 * rang_direction(face) + image_bouche);
    if (glouto.mort != 0) {
        if (image_mort >= 0 && image_mort < IMAGES_MORT) {
            poser(glouto.x, glouto.y, Img_Glouto_Mort, QRect(T * image_mort, 0, T, T));
        }
    } else if (glouto.masque == 1) {
        poser(glouto.x, glouto.y, Img_Glouto_Masque, QRect(image_glouto, 0, T, T));
    } else if (glouto.invisible == 1) {
        poser(glouto.x, glouto.y, Img_Glouto_Invisible, QRect(image_glouto, 0, T, T));
    } else {
        poser(glouto.x, glouto.y, Img_Glouto, QRect(image_glouto, 0, T, T));
    }
    glouto.x_prec = glouto.x;
    glouto.y_prec = glouto.y;

    // 4. The ghosts.
    for (int i = 0; i < nb_fantomes; ++i) {
        Sprites& f = fantomes[i];
        const uint8_t face_f = attente_depart != 0 ? uint8_t(BAS) : f.direction;
        const int normale = 2 * T * rang_direction(face_f) + T * f.image + 1;
        const QImage* planche = nullptr;
        int sx = normale;
        if (f.mangeable == 1) {
            planche = &Img_Fantome_died[0];
        } else if (f.mangeable == 2) {
            planche = &Img_Fantome_died[1];
        } else if (f.mort == 1) {
            planche = &Img_Fantome_died[2];
        } else if (f.explose != 0) {
            planche = &Img_Fantome_died[3];
        } else if (f.couleur <= 4) {
            planche = &Img_fantome[f.couleur];
        }
        if (glouto.mort != 0) {
            // Plain ghosts show their frame 8; the other strips have none, so
            // edible ghosts and eyes hold their frame facing down.
            sx = planche == &Img_fantome[f.couleur % 5] ? 8 * T + 1 : T * f.image + 1;
        } else if (f.explose != 0 && planche == &Img_Fantome_died[3]) {
            sx = T * image_explosion;
        }
        if (planche) {
            poser(f.x, f.y, *planche, QRect(sx, 0, T, T));
        }
        f.x_prec = f.x;
        f.y_prec = f.y;
    }

    // 5. Score pop-ups.
    for (int i = 0; i < nb_popups && i < NB_POPUPS; ++i) {
        poser(popups[i].x, popups[i].y, img_points, img_points.rect());
    }

    // 6. Each figure's square, one pixel wider on every side.
    envoyer_ecran(QRect(glouto.x - 1, glouto.y - 1, T + 2, T + 2));
    for (int i = 0; i < nb_fantomes; ++i) {
        envoyer_ecran(QRect(fantomes[i].x - 1, fantomes[i].y - 1, T + 2, T + 2));
    }

    // 7. Power pellets still on the board, then live pop-ups.
    for (int i = 0; i < cols_grosses_pastilles.size() && i < lignes_grosses_pastilles.size(); ++i) {
        const int c = cols_grosses_pastilles[i];
        const int l = lignes_grosses_pastilles[i];
        if (l < NB_LIGNES && c < NB_COLONNES && grille[l][c] == 1) {
            envoyer_ecran(QRect(c * T + origine_x, l * T + origine_y, T, T));
        }
    }
    for (int i = 0; i < nb_popups && i < NB_POPUPS; ++i) {
        envoyer_ecran(QRect(popups[i].x, popups[i].y, largeur_points, hauteur_points));
    }

    // 8. The square left behind by a tunnel wrap, once.
    if (passage_tunnel == 1) {
        passage_tunnel = 0;
        envoyer_ecran(QRect(tunnel_x, tunnel_y, T, T));
    }

    // 9. The bonus item's cell.
    if (option_presente != 0 || case_option_a_rafraichir != 0) {
        case_option_a_rafraichir = 0;
        envoyer_ecran(QRect(option_col * T + origine_x, option_lig * T + origine_y, T, T));
    }

    // 10. Places of finished pop-ups, once each.
    if (nb_zones_a_rafraichir != 0) {
        for (QPoint& zone : zones_a_rafraichir) {
            if (zone.x() > 0) {
                envoyer_ecran(QRect(zone.x(), zone.y(), largeur_points, hauteur_points));
                if (nb_zones_a_rafraichir > 0) {
                    --nb_zones_a_rafraichir;
                }
                zone.setX(-1);
            }
        }
    }
}

void TForm1::envoyer_ecran(const QRect& zone) {
    zones_envoyees << zone;
    zones_ecran::ajouter(a_envoyer, zone);
    planifier_envoi();
}

void TForm1::planifier_envoi() {
    // Rectangles go to the screen about once per display frame: at the
    // fastest speeds a tick comes every 6 ms, faster than any screen shows,
    // and each repaint costs the X server a round trip. Rectangles of the
    // frames in between are gathered, so nothing is lost. While the game
    // loop runs, its ticks send them (envoyer_ecran_si_du); otherwise a
    // timer does.
    if (boucle_active || a_envoyer.isEmpty() || destruction_faite) {
        return;
    }
    if (!horloge_ecran) {
        horloge_ecran = new QTimer(this);
        horloge_ecran->setSingleShot(true);
        horloge_ecran->setTimerType(Qt::PreciseTimer);
        connect(horloge_ecran, &QTimer::timeout, this, &TForm1::vider_ecran);
    }
    if (horloge_ecran->isActive()) {
        return;
    }
    const qint64 attente = PERIODE_ECRAN_MS - ms_depuis_envoi();
    if (attente <= 0) {
        vider_ecran();
    } else {
        horloge_ecran->start(static_cast<int>(attente));
    }
}

bool TForm1::envoyer_ecran_si_du() {
    // The tick nearest the end of the display frame sends: at 10 ms a tick,
    // every second tick (50 frames a second, each showing the same motion);
    // at 6 ms every third; at 11 ms and slower every tick.
    if (!a_envoyer.isEmpty() && 2 * ms_depuis_envoi() >= 2 * PERIODE_ECRAN_MS - delai_jeu) {
        vider_ecran();
        return true;
    }
    return false;
}

qint64 TForm1::ms_depuis_envoi() const {
    return dernier_envoi.isValid() ? dernier_envoi.elapsed() : PERIODE_ECRAN_MS;
}

void TForm1::vider_ecran() {
    if (!a_envoyer.isEmpty()) {
        const bool comparable = memes_formats(img_mem, img_ecran);
        QRegion changee;
        for (const QRect& zone : a_envoyer) {
            const QRect dedans = zone.intersected(img_mem.rect());
            if (!comparable || dedans.width() * dedans.height() > AIRE_COMPAREE_MAX ||
                !pixels::egaux(img_mem, img_ecran, dedans)) {
                changee += zone;
            }
        }
        if (!changee.isEmpty()) {
            ui->PaintBox_Game->update(changee);
        }
        a_envoyer.clear();
    }
    if (horloge_ecran) {
        horloge_ecran->stop();
    }
    dernier_envoi.start();
}

void TForm1::PaintBox_GamePaint(QPainter& ecran, const QRect& zone) {
    const QRect source = zone.intersected(rect_source);
    ecran.setCompositionMode(QPainter::CompositionMode_Source);
    ecran.drawImage(zone.topLeft(), img_mem, source);
    if (memes_formats(img_mem, img_ecran)) {
        pixels::copier(img_mem, source, img_ecran, source.topLeft());
    }
}

void TForm1::FormPaint() {
    if (ui->PaintBox_Game->isVisible()) {
        dessiner_image();
    }
}

void TForm1::ecrire_nombre_lcd(QPainter& zone, int32_t valeur, int chiffres) {
    const QList<int> places = chiffres_lcd(valeur, chiffres);
    for (int i = 0; i < places.size(); ++i) {
        zone.drawPixmap(14 * i, 0, images_lcd[places[i]]);
    }
}

void TForm1::afficher_score() {
    ui->PaintBox_Score->update();
}

void TForm1::afficher_niveau_lcd() {
    ui->PaintBox_Niveau->update();
}

void TForm1::PaintBox_ViesPaint(QPainter& zone) {
    if (vies > 7) {
        vies = 7;
    }
    zone.fillRect(ui->PaintBox_Vies->rect(), Qt::black);
    for (int x : positions_vies(ui->PaintBox_Vies->width(), image_coeur.width(), vies)) {
        zone.drawPixmap(x, 2, image_coeur);
    }
}

void TForm1::disposer_fenetre() {
    const int W = width();
    const int H = height();
    QWidget* pb = ui->PaintBox_Game;
    QWidget* barre = ui->Panel_Infos_Partie;
    const int hp = barre->height();
    pb->move((W - pb->width()) / 2, (H - pb->height() - hp) / 2 + hp - 12);
    rect_ecran = QRect(pb->pos(), pb->size());
    for (QWidget* panneau :
         {static_cast<QWidget*>(ui->Panel_Level), static_cast<QWidget*>(ui->Panel_Pause)}) {
        panneau->move((W - panneau->width()) / 2, (H - panneau->height() + hp) / 2 - 12);
    }
    ui->Panel_Win->resize(W, H);
    ui->Image_Win->move((W - ui->Image_Win->width()) / 2, (H - ui->Image_Win->height()) / 2 - 65);
    ui->Panel_Lost->resize(W, H);
    ui->Image_All_Fant->move((W - ui->Image_All_Fant->width()) / 2,
                             (H - ui->Image_All_Fant->height()) / 2 - 50);
    ui->Panel_Intro->setGeometry(0, 0, W, H);
    ui->Img_Intro->move((W - ui->Img_Intro->width()) / 2, (H - ui->Img_Intro->height()) / 2 - 12);
    ui->Label_Intro_Touches->setGeometry(0, ui->Img_Intro->y() + ui->Img_Intro->height() - 44, W,
                                         36);
    barre->move((W - barre->width()) / 2, (H - pb->height() - hp) / 2 - 12);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    disposer_fenetre();
}
