// Drawing: the maze image, the frame image, the status bar and the layout.
//
// Three pixel surfaces, all 702 x 442: img_cache_level holds the tiles of the
// level as eaten so far; img_mem (the frame) holds the maze plus the figures;
// PaintBox_Game is the screen. Everything drawn comes from the game model's
// state; the tiles change on its events. Each frame wipes the figures that
// changed (moved, or show another picture) by copying the maze back over the
// squares they were last drawn on, draws them at their new places and sends
// only their small rectangles to the screen: envoyer_ecran gathers them, and
// once per display frame vider_ecran asks the play area to repaint them from
// the frame. A figure that did not change is neither drawn nor sent, so a
// frame where nothing changed costs no repaint.
//
// Sprite strips are rows of 26 x 26 frames. The glouto strips hold
// 3 x facing + mouth frame (facings down, up, left, right); the ghost strips
// have a one-pixel left margin, then 2 x facing + body frame, and frame 8
// shown while the glouto dies; the edible, blinking and eyes strips have the
// same layout without frame 8; the explosion strip holds 9 frames from x = 0.
// Each strip is also kept as a column of its frames (colonnes_planches),
// which the ticks read: a frame's rows then lie next to each other.
#include <QFont>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "ui/status_bar.h"
#include "ui/pixel_copy.h"
#include "ui/main_window.h"
#include "ui/screen_areas.h"
#include "platform/paint_box.h"
#include "platform/toolkit.h"
#include "ui_main_window.h"

namespace {

const char* const NOMS_CASES[12] = {"BMP_PASTILLE",      "BMP_GROSSE_PASTILLE", "BMP_CASE_VIDE",
                                    "BMP_CASE_FANTOME",  "BMP_MUR_JAUNE",       "BMP_MUR_BLEU",
                                    "BMP_MUR_GRIS",      "BMP_MUR_MAUVE",       "BMP_MUR_ROUGE",
                                    "BMP_MUR_TURQUOISE", "BMP_MUR_VERT",        "BMP_MUR_ORANGE"};

const char* const NOMS_OPTIONS[7] = {"OPT_COUPE", "OPT_COEUR",  "OPT_ETOILE",   "OPT_MARTEAU",
                                     "OPT_BOMBE", "OPT_MASQUE", "OPT_INVISIBLE"};

// The death strip has 12 frames; later frames show the glouto gone.
constexpr int IMAGES_MORT = 12;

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
        ecrire_nombre_lcd(p, model.state().score, 7);
    });
    ui->PaintBox_Niveau->setPaintHandler([this](QPainter& p, const QRect&) {
        p.fillRect(ui->PaintBox_Niveau->rect(), Qt::black);
        ecrire_nombre_lcd(p, model.state().level, 2);
    });
    ui->PaintBox_Vies->setPaintHandler(
        [this](QPainter& p, const QRect&) { PaintBox_ViesPaint(p); });
    ui->PaintBox_Opt->setPaintHandler([this](QPainter& p, const QRect&) { PaintBox_OptPaint(p); });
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
    const Grid& grille = model.state().grid;
    QPainter p(&image);
    for (int ligne = 0; ligne < MAZE_ROWS; ++ligne) {
        for (int colonne = 0; colonne < MAZE_COLUMNS; ++colonne) {
            const int code = grille[ligne][colonne];
            const QPoint coin(colonne * CELL_SIZE, ligne * CELL_SIZE);
            if (code >= 0 && code < 12 && !bitmaps_cases[code].isNull()) {
                p.drawPixmap(coin, bitmaps_cases[code]);
            } else {
                p.fillRect(QRect(coin, QSize(CELL_SIZE, CELL_SIZE)), Qt::black);
            }
        }
    }
}

void TForm1::dessiner_case(int ligne, int colonne) {
    const GameState& s = model.state();
    if (ligne < 0 || ligne >= MAZE_ROWS || colonne < 0 || colonne >= MAZE_COLUMNS) {
        return;
    }
    const int code = s.grid[ligne][colonne];
    const QRect zone(colonne * CELL_SIZE, ligne * CELL_SIZE, CELL_SIZE, CELL_SIZE);
    for (QImage* surface : {&img_cache_level, &img_mem}) {
        if (surface->isNull()) {
            continue;
        }
        QPainter p(surface);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const int sorte = code - cell::FIRST_ITEM;
        if (sorte >= 0 && sorte < ITEM_KINDS) {
            // A bonus item shows the frame the model says.
            p.drawPixmap(zone.topLeft(), images_options[sorte],
                         QRect(s.item.frame * CELL_SIZE, 0, CELL_SIZE, CELL_SIZE));
        } else if (code == cell::CORRIDOR || code < 0 || code >= 12 ||
                   bitmaps_cases[code].isNull()) {
            // An eaten cell is plain black.
            p.fillRect(zone, Qt::black);
        } else {
            p.drawPixmap(zone.topLeft(), bitmaps_cases[code]);
        }
    }
    cases_retouchees << zone;
    envoyer_ecran(zone);
}

void TForm1::dessiner_grosses_pastilles() {
    const GameState& s = model.state();
    const QRect image(s.power_pellet_frame * CELL_SIZE, 0, CELL_SIZE, CELL_SIZE);
    QPainter memoire(&img_mem);
    QPainter labyrinthe(&img_cache_level);
    memoire.setCompositionMode(QPainter::CompositionMode_Source);
    labyrinthe.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [ligne, colonne] : s.power_pellet_cells) {
        if (s.grid[ligne][colonne] == cell::POWER_PELLET) {
            const QPoint coin(colonne * CELL_SIZE, ligne * CELL_SIZE);
            memoire.drawImage(coin, img_anim_pastille, image);
            labyrinthe.drawImage(coin, img_anim_pastille, image);
            cases_retouchees << QRect(coin, QSize(CELL_SIZE, CELL_SIZE));
            envoyer_ecran(QRect(coin, QSize(CELL_SIZE, CELL_SIZE)));
        }
    }
}

QRect TForm1::place_popup(const Popup& popup) const {
    const int largeur = img_points.width();
    const int hauteur = img_points.height();
    return QRect(popup.x + (CELL_SIZE - largeur) / 2,
                 popup.y + (CELL_SIZE - hauteur) / 2 + 3 - popup.age, largeur, hauteur);
}

void TForm1::oublier_figures() {
    figures_dessinees.clear();
}

void TForm1::dessiner_image() {
    constexpr int T = CELL_SIZE;
    const GameState& s = model.state();
    zones_envoyees.clear();
    // The squares are copied without a painter (see copie_pixels.h); a
    // surface of another format is drawn with one.
    auto copier_labyrinthe = [&](const QRect& zone) {
        if (!pixels::copier(img_cache_level, zone, img_mem, zone.topLeft())) {
            QPainter p(&img_mem);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(zone.topLeft(), img_cache_level, zone);
        }
    };
    auto poser = [&](const FigureDessinee& figure) {
        const QImage* source = figure.planche;
        QRect cadre = figure.source;
        for (const auto& [bande, colonne] : colonnes_planches) {
            if (bande == figure.planche) {
                if (colonne.cadre(*figure.planche, figure.source, cadre)) {
                    source = &colonne.image();
                }
                break;
            }
        }
        if (!pixels::superposer(*source, cadre, img_mem, figure.place)) {
            QPainter(&img_mem).drawImage(figure.place, *source, cadre);
        }
    };

    // 1. What each figure shows now: the glouto, then the ghosts.
    std::vector<FigureDessinee> figures;
    const Glouto& g = s.glouto;
    const uint8_t face = g.direction == NO_DIRECTION ? g.last_direction : g.direction;
    const int image_glouto = T * (3 * rang_direction(face) + image_bouche);
    FigureDessinee glouto{QPoint(g.x, g.y), nullptr, QRect()};
    if (g.dead) {
        if (s.death_frame >= 0 && s.death_frame < IMAGES_MORT) {
            glouto.planche = &Img_Glouto_Mort;
            glouto.source = QRect(T * s.death_frame, 0, T, T);
        }
    } else {
        glouto.planche = g.mask == POWER_ON        ? &Img_Glouto_Masque
                         : g.invisible == POWER_ON ? &Img_Glouto_Invisible
                                                   : &Img_Glouto;
        glouto.source = QRect(image_glouto, 0, T, T);
    }
    figures.push_back(glouto);
    const int nb_fantomes = std::min(s.ghost_count, NB_FANTOMES_MAX);
    for (int i = 0; i < nb_fantomes; ++i) {
        const Ghost& f = s.ghosts[i];
        const int image = images_fantomes[i];
        const uint8_t face_f = s.waiting_start ? uint8_t(DOWN) : f.direction;
        FigureDessinee fantome{QPoint(f.x, f.y), nullptr, QRect()};
        int sx = 2 * T * rang_direction(face_f) + T * image + 1;
        if (f.edible == EDIBLE) {
            fantome.planche = &Img_Fantome_died[0];
        } else if (f.edible == EDIBLE_BLINK) {
            fantome.planche = &Img_Fantome_died[1];
        } else if (f.eyes) {
            fantome.planche = &Img_Fantome_died[2];
        } else if (f.exploding) {
            fantome.planche = &Img_Fantome_died[3];
        } else if (f.colour <= 4) {
            fantome.planche = &Img_fantome[f.colour];
        }
        if (g.dead) {
            // Plain ghosts show their frame 8; the other strips have none, so
            // edible ghosts and eyes hold their frame facing down.
            sx = fantome.planche == &Img_fantome[f.colour % 5] ? 8 * T + 1 : T * image + 1;
        } else if (f.exploding && fantome.planche == &Img_Fantome_died[3]) {
            sx = T * s.explosion_frame;
        }
        fantome.source = QRect(sx, 0, T, T);
        figures.push_back(fantome);
    }

    // 2. Wipe what changed: the old squares of figures that moved or show
    // another frame (or are gone), the pop-ups, and the cells redrawn since
    // the last frame, which may have covered a figure.
    QList<QRect> effacees = cases_retouchees;
    cases_retouchees.clear();
    const auto change = [&](size_t k) {
        return k >= figures_dessinees.size() || !(figures[k] == figures_dessinees[k]);
    };
    for (size_t k = 0; k < figures_dessinees.size(); ++k) {
        if (k >= figures.size() || change(k)) {
            const QRect ancien(figures_dessinees[k].place, QSize(T, T));
            copier_labyrinthe(ancien);
            effacees << ancien;
            if (k >= figures.size()) {
                envoyer_ecran(ancien);  // a figure gone: nothing else sends its place
            }
        }
    }
    for (const QRect& zone : popups_dessines) {
        const QRect dedans = zone.intersected(img_mem.rect());
        copier_labyrinthe(dedans);
        envoyer_ecran(dedans);
        effacees << dedans;
    }
    popups_dessines.clear();

    // 3. Draw, in order, every figure that changed, lies on a wiped place or
    // under a figure drawn before it; send the squares of those that changed
    // (one pixel wider) and their old squares when they jumped.
    QList<QRect> posees;
    for (size_t k = 0; k < figures.size(); ++k) {
        const FigureDessinee& figure = figures[k];
        const QRect carre(figure.place, QSize(T, T));
        const auto touche = [&carre](const QList<QRect>& zones) {
            for (const QRect& z : zones) {
                if (z.intersects(carre)) {
                    return true;
                }
            }
            return false;
        };
        const bool changee = change(k);
        if (figure.planche != nullptr && (changee || touche(effacees) || touche(posees))) {
            poser(figure);
            posees << carre;
        }
        if (changee) {
            const QRect nouveau = carre.adjusted(-1, -1, 1, 1);
            envoyer_ecran(nouveau);
            if (k < figures_dessinees.size()) {
                const QRect ancien(figures_dessinees[k].place, QSize(T, T));
                if (!nouveau.contains(ancien)) {
                    envoyer_ecran(ancien);
                }
            }
        }
    }
    figures_dessinees = figures;

    // 4. Score pop-ups, over everything.
    for (int i = 0; i < s.popup_count && i < GameState::MAX_POPUPS; ++i) {
        const QRect zone = place_popup(s.popups[i]);
        poser(FigureDessinee{zone.topLeft(), &img_points, img_points.rect()});
        envoyer_ecran(zone);
        popups_dessines << zone;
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
    // frames in between are gathered, so nothing is lost. While the tick
    // timer runs, each of its wakes sends them; otherwise a timer does.
    if (boucle_en_cours() || a_envoyer.isEmpty() || destruction_faite) {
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

qint64 TForm1::ms_depuis_envoi() const {
    return dernier_envoi.isValid() ? dernier_envoi.elapsed() : PERIODE_ECRAN_MS;
}

void TForm1::vider_ecran() {
    if (!a_envoyer.isEmpty()) {
        // A square wholly under the level banner is not seen: it reaches the
        // screen when the banner goes (the play area then repaints from the
        // frame). The banner's rounded corners are left out of its cover.
        QRect cache;
        if (ui->Panel_Level->isVisible()) {
            constexpr int COINS = 12;
            cache = QRect(ui->PaintBox_Game->mapFrom(ui->Panel_Level->parentWidget(),
                                                     ui->Panel_Level->pos()),
                          ui->Panel_Level->size())
                        .adjusted(COINS, COINS, -COINS, -COINS);
        }
        QRegion zones;
        for (const QRect& zone : a_envoyer) {
            if (!cache.contains(zone)) {
                zones += zone;
            }
        }
        if (!zones.isEmpty()) {
            ui->PaintBox_Game->update(zones);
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
    zone.fillRect(ui->PaintBox_Vies->rect(), Qt::black);
    const int vies = std::min<int>(model.state().lives, GameState::MAX_LIVES);
    for (int x : positions_vies(ui->PaintBox_Vies->width(), image_coeur.width(), vies)) {
        zone.drawPixmap(x, 2, image_coeur);
    }
}

void TForm1::PaintBox_OptPaint(QPainter& zone) {
    zone.fillRect(ui->PaintBox_Opt->rect(), Qt::black);
    const int bombes = model.state().bombs;
    if (bombes == 0) {
        return;
    }
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(7);
    zone.setFont(police);
    zone.setPen(QColor(255, 255, 255));
    zone.drawPixmap(0, 1, image_bombe);
    // The text's top-left corner at (22, 13).
    zone.drawText(QRect(22, 13, ui->PaintBox_Opt->width() - 22, ui->PaintBox_Opt->height() - 13),
                  Qt::AlignLeft | Qt::AlignTop, QStringLiteral("x %1").arg(bombes));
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
