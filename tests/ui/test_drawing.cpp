// Drawing: status-bar digits and hearts, the frame composition and the
// rectangles sent to the screen on one tick.
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/status_bar.h"
#include "ui/main_window.h"
#include "platform/toolkit.h"
#include "ui_main_window.h"

namespace {

constexpr int T = CELL_SIZE;

// A strip of `frames` 26 x 26 frames (plus `marge` columns on the left),
// frame i filled with a colour that names it.
QColor couleur_image(int i) {
    return QColor(10 * i + 5, 200, 100);
}
QImage planche(int frames, int marge = 0) {
    QImage img(marge + 26 * frames, 26, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    for (int i = 0; i < frames; ++i) {
        p.fillRect(marge + 26 * i, 0, 26, 26, couleur_image(i));
    }
    return img;
}
int image_dessinee(const QImage& frame, int x, int y) {
    const QColor c = frame.pixelColor(x + 13, y + 13);
    return (c.red() - 5) / 10;
}

}  // namespace

class TestDessin : public QObject {
    Q_OBJECT

private slots:
    void init() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
    }

    void chiffres_data() {
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("chiffres");
        QTest::addColumn<QList<int>>("attendu");
        const int V = CHIFFRE_VIDE;
        QTest::newRow("score 1234") << 1234 << 7 << QList<int>{V, V, V, 1, 2, 3, 4};
        QTest::newRow("level 7") << 7 << 2 << QList<int>{V, 7};
        QTest::newRow("score 0") << 0 << 7 << QList<int>{V, V, V, V, V, V, 0};
        QTest::newRow("exactly full") << 9876543 << 7 << QList<int>{9, 8, 7, 6, 5, 4, 3};
        QTest::newRow("too long keeps first digits")
            << 123456789 << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("level 100 in two places") << 100 << 2 << QList<int>{1, 0};
    }
    void chiffres() {
        QFETCH(int, valeur);
        QFETCH(int, chiffres);
        QFETCH(QList<int>, attendu);
        QCOMPARE(chiffres_lcd(valeur, chiffres), attendu);
    }

    void coeurs() {
        QCOMPARE(positions_vies(211, 21, 3), (QList<int>{68, 93, 118}));
        QCOMPARE(positions_vies(211, 21, 0), QList<int>{});
        QCOMPARE(positions_vies(211, 21, 7).first(), (211 - 25 * 7) / 2);
    }

    void rang_des_facings() {
        QCOMPARE(rang_direction(DOWN), 0);
        QCOMPARE(rang_direction(UP), 1);
        QCOMPARE(rang_direction(LEFT), 2);
        QCOMPARE(rang_direction(RIGHT), 3);
        QCOMPARE(rang_direction(NO_DIRECTION), 0);
    }

    // The lives box shows at most seven hearts, whatever count it is given.
    void une_huitieme_vie_n_est_pas_dessinee() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.charger_graphismes();
        const auto dessin = [&f](int vies) {
            f.model_for_tests().setup_state().lives = static_cast<uint16_t>(vies);
            QImage cible(211, 24, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&cible);
            f.PaintBox_ViesPaint(p);
            p.end();
            return cible;
        };
        QVERIFY(dessin(6) != dessin(7));
        QCOMPARE(dessin(8), dessin(7));
    }

    void le_score_s_affiche_en_chiffres_lcd() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.charger_graphismes();
        QImage cible(98, 21, QImage::Format_ARGB32_Premultiplied);
        cible.fill(Qt::magenta);
        {
            QPainter p(&cible);
            f.ecrire_nombre_lcd(p, 1234, 7);
        }
        const QImage vide = f.images_lcd[CHIFFRE_VIDE].toImage().convertToFormat(cible.format());
        const QImage quatre = f.images_lcd[4].toImage().convertToFormat(cible.format());
        QVERIFY(!vide.isNull() && !quatre.isNull());
        QCOMPARE(cible.copy(0, 0, 10, 21), vide);
        QCOMPARE(cible.copy(28, 0, 10, 21), vide);
        QCOMPARE(cible.copy(84, 0, 10, 21), quatre);
    }

    void le_glouto_arrete_regarde_ou_il_allait() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.Img_Glouto = planche(12);
        Glouto& g = f.model_for_tests().setup_state().glouto;
        g.x = 52;
        g.y = 26;
        g.direction = NO_DIRECTION;
        g.last_direction = LEFT;
        for (int bouche = 0; bouche < 3; ++bouche) {
            f.image_bouche = bouche;
            f.dessiner_image();
            QCOMPARE(image_dessinee(f.img_mem, 52, 26), 6 + bouche);
        }
        g.direction = UP;
        f.image_bouche = 1;
        f.dessiner_image();
        QCOMPARE(image_dessinee(f.img_mem, 52, 26), 3 + 1);
    }

    void les_fantomes_regardent_en_bas_pendant_la_banniere() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        for (auto& img : f.Img_fantome) {
            img = planche(9, 1);
        }
        GameState& s = f.model_for_tests().setup_state();
        s.ghost_count = 2;
        s.ghosts[0].x = 260;
        s.ghosts[0].y = 182;
        s.ghosts[0].direction = RIGHT;
        f.images_fantomes[0] = 1;
        s.ghosts[1].x = 286;
        s.ghosts[1].y = 182;
        s.ghosts[1].direction = LEFT;
        s.ghosts[1].colour = 3;
        s.waiting_start = true;
        f.dessiner_image();
        QCOMPARE(image_dessinee(f.img_mem, 260, 182), 1);  // down, body frame 1
        QCOMPARE(image_dessinee(f.img_mem, 286, 182), 0);
        s.waiting_start = false;
        f.dessiner_image();
        QCOMPARE(image_dessinee(f.img_mem, 260, 182), 2 * 3 + 1);  // right
        QCOMPARE(image_dessinee(f.img_mem, 286, 182), 2 * 2);      // left
        s.glouto.dead = true;
        f.dessiner_image();
        QCOMPARE(image_dessinee(f.img_mem, 260, 182), 8);  // while the glouto dies
    }

    // Each figure that changed sends its square one pixel wider; a frame
    // where nothing changed sends nothing. The power pellets go to the
    // screen when they blink, those eaten never.
    void rectangles_envoyes_sur_un_tic() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        GameState& s = f.model_for_tests().setup_state();
        s.glouto.x = 26;
        s.glouto.y = 26;
        s.ghost_count = 4;
        for (int i = 0; i < 4; ++i) {
            s.ghosts[i].x = int16_t(260 + 26 * i);
            s.ghosts[i].y = 208;
        }
        f.dessiner_image();
        s.glouto.x = 27;  // one pixel on; the ghosts show another body frame
        for (auto& image : f.images_fantomes) {
            image = 1;
        }
        f.dessiner_image();
        const QList<QRect> attendu = {QRect(26, 25, 28, 28), QRect(259, 207, 28, 28),
                                      QRect(285, 207, 28, 28), QRect(311, 207, 28, 28),
                                      QRect(337, 207, 28, 28)};
        QCOMPARE(f.zones_envoyees, attendu);
        f.dessiner_image();
        QCOMPARE(f.zones_envoyees, QList<QRect>{});

        s.grid[3][4] = cell::POWER_PELLET;
        s.grid[13][22] = cell::CORRIDOR;  // eaten: not refreshed
        s.grid[13][4] = cell::POWER_PELLET;
        s.power_pellet_cells = {{3, 4}, {13, 22}, {13, 4}};
        f.a_envoyer.clear();
        f.dessiner_grosses_pastilles();
        QCOMPARE(f.a_envoyer, (QList<QRect>{QRect(104, 78, 26, 26), QRect(104, 338, 26, 26)}));
    }

    // A figure standing on a cell that was redrawn (a power pellet's blink)
    // is drawn again over it, though it did not change.
    void une_figure_sur_une_case_redessinee_reste_visible() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.charger_cases();
        f.Img_Glouto = planche(12);
        GameState& s = f.model_for_tests().setup_state();
        s.glouto.x = 4 * T;
        s.glouto.y = 3 * T;
        s.grid[3][4] = cell::POWER_PELLET;
        s.power_pellet_cells = {{3, 4}};
        f.dessiner_image();
        const QImage avant = f.img_mem.copy(4 * T, 3 * T, T, T);
        f.dessiner_grosses_pastilles();
        QVERIFY(f.img_mem.copy(4 * T, 3 * T, T, T) != avant);  // the pellet over the glouto
        f.dessiner_image();
        QCOMPARE(f.img_mem.copy(4 * T, 3 * T, T, T), avant);
    }

    // A jump through a tunnel leaves a square the wider new square does not
    // cover: it is wiped and sent once.
    void la_case_quittee_par_le_tunnel_est_rafraichie_une_fois() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.img_cache_level.fill(Qt::darkBlue);
        f.img_mem.fill(Qt::red);
        Glouto& g = f.model_for_tests().setup_state().glouto;
        g.x = 676;
        g.y = 208;
        f.dessiner_image();
        f.img_mem.fill(Qt::red);  // what the glouto left there
        g.x = 0;
        f.dessiner_image();
        QCOMPARE(f.zones_envoyees.count(QRect(676, 208, 26, 26)), 1);
        QCOMPARE(f.img_mem.pixelColor(680, 210), QColor(Qt::darkBlue));
        f.dessiner_image();
        QCOMPARE(f.zones_envoyees.count(QRect(676, 208, 26, 26)), 0);
    }

    void le_labyrinthe_remplace_l_ancienne_place() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.img_cache_level.fill(Qt::darkBlue);
        f.img_mem.fill(Qt::red);
        f.Img_Glouto = planche(12);
        Glouto& g = f.model_for_tests().setup_state().glouto;
        g.x = 100;
        g.y = 100;
        f.dessiner_image();
        QVERIFY(f.img_mem.pixelColor(110, 110) != QColor(Qt::darkBlue));
        g.x = 26;
        g.y = 26;
        f.dessiner_image();
        QCOMPARE(f.img_mem.pixelColor(110, 110), QColor(Qt::darkBlue));
        QCOMPARE(f.figures_dessinees.front().place, QPoint(26, 26));
    }

    // The power pellets still on the board show the frame the model says,
    // in the maze and the frame; frame 0 is the dim flash, frame 1 the
    // pellet as the maze draws it. An eaten one is left alone.
    void clignotement_des_grosses_pastilles() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.charger_cases();
        const QColor fond(255, 0, 255);
        f.img_mem.fill(fond);
        f.img_cache_level.fill(fond);
        GameState& s = f.model_for_tests().setup_state();
        s.grid[2][3] = cell::POWER_PELLET;
        s.grid[10][20] = cell::CORRIDOR;  // eaten
        s.power_pellet_cells = {{2, 3}, {10, 20}};
        const QRect case_pleine(3 * T, 2 * T, T, T);
        const QRect case_mangee(20 * T, 10 * T, T, T);
        const auto image = [&f](int n) {
            return f.img_anim_pastille.copy(n * T, 0, T, T).convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY(image(0) != image(1));
        const auto clarte = [](const QImage& im) {
            qint64 somme = 0;
            for (int y = 0; y < im.height(); ++y) {
                for (int x = 0; x < im.width(); ++x) {
                    somme += qGray(im.pixel(x, y));
                }
            }
            return somme;
        };
        QVERIFY(clarte(image(0)) < clarte(image(1)));
        const QImage tuile = f.bitmaps_cases[1].toImage().convertToFormat(QImage::Format_RGB32);
        for (int frame : {0, 1, 0, 1}) {
            s.power_pellet_frame = static_cast<uint8_t>(frame);
            f.dessiner_grosses_pastilles();
            QCOMPARE(f.img_mem.copy(case_pleine), image(frame));
            QCOMPARE(f.img_cache_level.copy(case_pleine), image(frame));
        }
        QCOMPARE(f.img_mem.copy(case_pleine), tuile);
        QImage attendue(T, T, QImage::Format_RGB32);
        attendue.fill(fond);
        QCOMPARE(f.img_mem.copy(case_mangee), attendue);
        QCOMPARE(f.img_cache_level.copy(case_mangee), attendue);
    }

    // A changed cell is drawn as the grid holds it: an eaten cell black, a
    // bonus item in the frame the model shows, a tile given back as itself.
    void une_case_changee_est_redessinee() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.charger_cases();
        f.charger_graphismes();
        GameState& s = f.model_for_tests().setup_state();
        const QRect zone(5 * T, 4 * T, T, T);
        const auto montree = [&] {
            return f.img_cache_level.copy(zone).convertToFormat(QImage::Format_RGB32);
        };
        const auto attendue = [](const QPixmap& image, int frame) {
            return image.toImage().copy(frame * T, 0, T, T).convertToFormat(QImage::Format_RGB32);
        };
        s.grid[4][5] = cell::CORRIDOR;
        f.dessiner_case(4, 5);
        QImage noire(T, T, QImage::Format_RGB32);
        noire.fill(Qt::black);
        QCOMPARE(montree(), noire);
        s.grid[4][5] = cell::FIRST_ITEM + STAR;
        for (int frame : {0, 1, 2}) {
            s.item.frame = static_cast<uint8_t>(frame);
            f.dessiner_case(4, 5);
            QCOMPARE(montree(), attendue(f.images_options[STAR], frame));
            QCOMPARE(f.img_mem.copy(zone).convertToFormat(QImage::Format_RGB32), montree());
        }
        s.grid[4][5] = cell::PELLET;
        f.dessiner_case(4, 5);
        QCOMPARE(montree(), attendue(f.bitmaps_cases[0], 0));
        QVERIFY(f.zones_envoyees.contains(zone));
    }

    // A pop-up is centred over the ghost's square, three pixels low, and
    // rises a pixel a step; the next frame wipes where it was.
    void les_popups_montent_et_s_effacent() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        const QSize taille = f.img_points.size();
        QVERIFY(!taille.isEmpty());
        const Popup popup{100, 60, 4};
        QCOMPARE(f.place_popup(popup),
                 QRect(100 + (T - taille.width()) / 2, 60 + (T - taille.height()) / 2 + 3 - 4,
                       taille.width(), taille.height()));
        f.img_cache_level.fill(Qt::darkBlue);
        f.img_mem.fill(Qt::darkBlue);
        GameState& s = f.model_for_tests().setup_state();
        s.popups[0] = Popup{100, 60, 0};
        s.popup_count = 1;
        f.dessiner_image();
        const QRect avant = f.place_popup(s.popups[0]);
        QVERIFY(f.img_mem.copy(avant) != f.img_cache_level.copy(avant));
        s.popup_count = 0;  // finished
        f.dessiner_image();
        QCOMPARE(f.img_mem.copy(avant), f.img_cache_level.copy(avant));
        QVERIFY(f.zones_envoyees.contains(avant));
    }

    void mise_en_page() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.resize(752, 584);
        f.disposer_fenetre();
        auto* ui = f.form();
        QCOMPARE(ui->PaintBox_Game->x(), (752 - 702) / 2);
        QCOMPARE(ui->PaintBox_Game->y(), (584 - 442 - 76) / 2 + 76 - 12);
        QCOMPARE(ui->Panel_Infos_Partie->y(), (584 - 442 - 76) / 2 - 12);
        QCOMPARE(ui->Panel_Infos_Partie->y() + 76 + 12, ui->PaintBox_Game->y() + 12);
        QCOMPARE(f.rect_ecran, QRect(ui->PaintBox_Game->pos(), QSize(702, 442)));
        QCOMPARE(ui->Panel_Intro->geometry(), QRect(0, 0, 752, 584));
        QCOMPARE(ui->Panel_Lost->size(), QSize(752, 584));
    }
};

QTEST_MAIN(TestDessin)
#include "test_drawing.moc"
