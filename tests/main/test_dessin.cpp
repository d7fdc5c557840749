// Drawing: status-bar digits and hearts, the frame composition and the
// rectangles sent to the screen on one tick.
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "main/barre_etat.h"
#include "main/main.h"
#include "platform/toolkit.h"
#include "ui_main.h"

namespace {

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
        QCOMPARE(rang_direction(BAS), 0);
        QCOMPARE(rang_direction(HAUT), 1);
        QCOMPARE(rang_direction(GAUCHE), 2);
        QCOMPARE(rang_direction(DROITE), 3);
        QCOMPARE(rang_direction(AUCUNE), 0);
    }

    void une_huitieme_vie_est_ramenee_a_sept() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.charger_graphismes();
        f.vies = 8;
        QImage cible(211, 24, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&cible);
        f.PaintBox_ViesPaint(p);
        QCOMPARE(int(f.vies), 7);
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
        f.glouto.x = f.glouto.x_prec = 52;
        f.glouto.y = f.glouto.y_prec = 26;
        f.glouto.direction = AUCUNE;
        f.glouto.derniere_direction = GAUCHE;
        for (int bouche = 0; bouche < 3; ++bouche) {
            f.image_bouche = bouche;
            f.dessiner_image();
            QCOMPARE(image_dessinee(f.img_mem, 52, 26), 6 + bouche);
        }
        f.glouto.direction = HAUT;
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
        f.nb_fantomes = 2;
        f.fantomes[0].x = f.fantomes[0].x_prec = 260;
        f.fantomes[0].y = f.fantomes[0].y_prec = 182;
        f.fantomes[0].direction = DROITE;
        f.fantomes[0].image = 1;
        f.fantomes[1].x = f.fantomes[1].x_prec = 286;
        f.fantomes[1].y = f.fantomes[1].y_prec = 182;
        f.fantomes[1].direction = GAUCHE;
        f.fantomes[1].couleur = 3;
        f.attente_depart = 1;
        f.dessiner_image();
        QCOMPARE(image_dessinee(f.img_mem, 260, 182), 1);  // down, body frame 1
        QCOMPARE(image_dessinee(f.img_mem, 286, 182), 0);
        f.attente_depart = 0;
        f.dessiner_image();
        QCOMPARE(image_dessinee(f.img_mem, 260, 182), 2 * 3 + 1);  // right
        QCOMPARE(image_dessinee(f.img_mem, 286, 182), 2 * 2);      // left
        f.glouto.mort = 1;
        f.dessiner_image();
        QCOMPARE(image_dessinee(f.img_mem, 260, 182), 8);  // while the glouto dies
    }

    void rectangles_envoyes_sur_un_tic() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.glouto.x = 27;
        f.glouto.y = 26;
        f.nb_fantomes = 4;
        for (int i = 0; i < 4; ++i) {
            f.fantomes[i].x = int16_t(260 + 26 * i);
            f.fantomes[i].y = 208;
        }
        f.grille[3][4] = 1;
        f.grille[13][22] = 2;  // eaten: not refreshed
        f.grille[13][4] = 1;
        f.cols_grosses_pastilles = {4, 22, 4};
        f.lignes_grosses_pastilles = {3, 13, 13};
        f.dessiner_image();
        const QList<QRect> attendu = {QRect(26, 25, 28, 28),   QRect(259, 207, 28, 28),
                                      QRect(285, 207, 28, 28), QRect(311, 207, 28, 28),
                                      QRect(337, 207, 28, 28), QRect(104, 78, 26, 26),
                                      QRect(104, 338, 26, 26)};
        QCOMPARE(f.zones_envoyees, attendu);
    }

    void la_case_quittee_par_le_tunnel_est_rafraichie_une_fois() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.glouto.x = 0;
        f.glouto.y = 208;
        f.passage_tunnel = 1;
        f.tunnel_x = 676;
        f.tunnel_y = 208;
        f.dessiner_image();
        QCOMPARE(f.zones_envoyees.count(QRect(676, 208, 26, 26)), 1);
        QCOMPARE(f.passage_tunnel, uint16_t(0));
        f.dessiner_image();
        QCOMPARE(f.zones_envoyees.count(QRect(676, 208, 26, 26)), 0);
    }

    void le_labyrinthe_remplace_l_ancienne_place() {
        QTemporaryDir d;
        TForm1 f(nullptr, d.path());
        f.img_cache_level.fill(Qt::darkBlue);
        f.img_mem.fill(Qt::red);
        f.Img_Glouto = planche(12);
        f.glouto.x = 26;
        f.glouto.y = 26;
        f.glouto.x_prec = 100;
        f.glouto.y_prec = 100;
        f.dessiner_image();
        QCOMPARE(f.img_mem.pixelColor(110, 110), QColor(Qt::darkBlue));
        QCOMPARE(f.glouto.x_prec, int16_t(26));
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
#include "test_dessin.moc"
