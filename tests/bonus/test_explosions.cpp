// Bombs, explosions and score pop-ups: when a bomb may be used, the nine
// explosion frames and the eyes they leave, the bomb counter box, and the
// pop-ups' rise, order and screen refreshes.
#include <QRegion>
#include <QtTest>
#include <memory>

#include "dossier_appli.h"
#include "plateau_bonus.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"
#include "ui_main.h"

using namespace plateau;

namespace {

// Ghosts in a row on row 8, from column 4, each as placed at a level start.
void fantomes_en_jeu(TForm1& f, int n) {
    f.nb_fantomes = int16_t(n);
    for (int i = 0; i < n; ++i) {
        Sprites& g = f.fantomes[i];
        g = Sprites{};
        g.x = int16_t((4 + 4 * i) * T);
        g.y = int16_t(8 * T);
        g.pas = 1;
        g.direction = DROITE;
        g.mode = QStringLiteral("LIBRE");
    }
}

QList<int> explosent(const TForm1& f) {
    QList<int> etats;
    for (int i = 0; i < f.nb_fantomes; ++i) {
        etats << f.fantomes[i].explose;
    }
    return etats;
}

QImage boite_bombes(TForm1& f) {
    return en_rgb(f.form()->PaintBox_Opt->grab().toImage());
}

// Light grey to white pixels: the white text, smoothed.
int pixels_clairs(const QImage& image, const QRect& zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 128;
        }
    }
    return n;
}

bool tout_noir(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0)) {
                return false;
            }
        }
    }
    return true;
}

// A maze image with a fine pattern, so that a wrong restore shows.
QImage motif() {
    QImage image(27 * T, 17 * T, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, ((x + y) * 5) % 256));
        }
    }
    return image;
}

}  // namespace

class TestExplosions : public QObject {
    Q_OBJECT

private slots:
    void init() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
        f = std::make_unique<TForm1>(nullptr, dossier.chemin());
        f->charger_graphismes();
        f->etat_partie = 0;
        f->attente_depart = 0;
        remplir(*f, VIDE);
        f->grille[8][2] = MAISON;
        // The glouto far from the ghosts.
        f->glouto.x = 20 * T;
        f->glouto.y = 15 * T;
    }
    void cleanup() {
        f.reset();
        toolkit::intercepter_messages(nullptr);
    }

    // The bomb key does nothing without a bomb, during the level banner,
    // while paused or while the glouto dies; the bombs are kept.
    void bombe_refusee_data() {
        QTest::addColumn<int>("bombes");
        QTest::addColumn<int>("attente_depart");
        QTest::addColumn<int>("etat_partie");
        QTest::newRow("sans bombe") << 0 << 0 << 0;
        QTest::newRow("pendant la bannière") << 2 << 1 << 0;
        QTest::newRow("en pause") << 2 << 0 << 1;
        QTest::newRow("glouto attrapé") << 2 << 0 << 2;
    }
    void bombe_refusee() {
        QFETCH(int, bombes);
        QFETCH(int, attente_depart);
        QFETCH(int, etat_partie);
        fantomes_en_jeu(*f, 4);
        f->nb_bombes = uint16_t(bombes);
        f->attente_depart = uint8_t(attente_depart);
        f->etat_partie = uint8_t(etat_partie);
        f->image_explosion = 3;
        f->FormKeyDown(f->touches[5]);
        QCOMPARE(int(f->nb_bombes), bombes);
        QCOMPARE(explosent(*f), (QList<int>{0, 0, 0, 0}));
        QVERIFY(!f->Timer_explosion_fantomes->enabled());
        QCOMPARE(int(f->image_explosion), 3);
    }

    // Every living ghost, edible or not, blows up; eyes are spared. Nine
    // frames of 40 ms, then eyes going home, with no points and no pop-up,
    // keeping their direction. A ghost eaten right after scores again.
    void explosion() {
        fantomes_en_jeu(*f, 4);
        f->fantomes[1].mangeable = 1;
        f->fantomes[2].mort = 1;  // eyes already going home
        f->fantomes[2].cible_x = 20 * T;
        f->fantomes[2].cible_y = 3 * T;
        f->fantomes[3].mangeable = 2;
        f->fantomes[3].direction = HAUT;
        f->nb_bombes = 2;
        f->image_explosion = 7;

        f->FormKeyDown(f->touches[5]);

        QCOMPARE(int(f->nb_bombes), 1);
        QCOMPARE(int(f->image_explosion), 0);
        QCOMPARE(explosent(*f), (QList<int>{1, 1, 0, 1}));
        QVERIFY(f->Timer_explosion_fantomes->enabled());
        QCOMPARE(f->Timer_explosion_fantomes->interval(), 40);

        // Frozen while they explode.
        const QPoint avant(f->fantomes[0].x, f->fantomes[0].y);
        for (int i = 0; i < 4; ++i) {
            f->pas_fantomes();
        }
        QCOMPARE(QPoint(f->fantomes[0].x, f->fantomes[0].y), avant);

        for (int image = 1; image <= 8; ++image) {
            emit f->Timer_explosion_fantomes->timeout();
            QCOMPARE(int(f->image_explosion), image);
            QCOMPARE(explosent(*f), (QList<int>{1, 1, 0, 1}));
            QVERIFY(f->Timer_explosion_fantomes->enabled());
        }
        emit f->Timer_explosion_fantomes->timeout();

        QVERIFY(!f->Timer_explosion_fantomes->enabled());
        QCOMPARE(explosent(*f), (QList<int>{0, 0, 0, 0}));
        for (int i : {0, 1, 3}) {
            QCOMPARE(int(f->fantomes[i].mort), 1);
            QCOMPARE(int(f->fantomes[i].mangeable), 0);
            QCOMPARE(QPoint(f->fantomes[i].cible_x, f->fantomes[i].cible_y), QPoint(2, 8) * T);
        }
        QCOMPARE(int(f->fantomes[0].direction), int(DROITE));
        QCOMPARE(int(f->fantomes[3].direction), int(HAUT));
        QCOMPARE(QPoint(f->fantomes[2].cible_x, f->fantomes[2].cible_y), QPoint(20, 3) * T);
        QCOMPARE(f->score, 0);
        QCOMPARE(int(f->nb_popups), 0);
        QCOMPARE(int(f->sans_points), 0);

        f->fantomes[0].mort = 0;
        f->fantomes[0].mangeable = 1;
        f->fantome_mange(f->fantomes[0]);
        QCOMPARE(f->score, 100);
        QCOMPARE(int(f->nb_popups), 1);
    }

    // A second bomb during an explosion starts the frames again and marks
    // the ghosts alive since; all end together.
    void deuxieme_bombe() {
        fantomes_en_jeu(*f, 2);
        f->fantomes[1].mort = 1;
        f->nb_bombes = 2;
        f->utiliser_bombe();
        for (int i = 0; i < 5; ++i) {
            emit f->Timer_explosion_fantomes->timeout();
        }
        f->fantomes[1].mort = 0;  // back home, whole again
        f->utiliser_bombe();
        QCOMPARE(int(f->nb_bombes), 0);
        QCOMPARE(int(f->image_explosion), 0);
        QCOMPARE(explosent(*f), (QList<int>{1, 1}));
        for (int i = 0; i < 8; ++i) {
            emit f->Timer_explosion_fantomes->timeout();
        }
        QCOMPARE(explosent(*f), (QList<int>{1, 1}));
        emit f->Timer_explosion_fantomes->timeout();
        QCOMPARE(explosent(*f), (QList<int>{0, 0}));
        QCOMPARE(int(f->fantomes[0].mort), 1);
        QCOMPARE(int(f->fantomes[1].mort), 1);
        QCOMPARE(f->score, 0);
    }

    // The counter box: the bomb icon at (0, 1) and "x n" in white from
    // (22, 13); empty and black without bombs.
    void compteur_de_bombes() {
        QVERIFY(tout_noir(boite_bombes(*f)));
        const QImage icone = en_rgb(f->image_bombe).copy(0, 0, 22, 26);
        const QRect texte(22, 13, 60 - 22, 56 - 13);
        QImage precedente;
        for (int bombes : {1, 3, 12}) {
            f->nb_bombes = uint16_t(bombes);
            const QImage boite = boite_bombes(*f);
            QCOMPARE(boite.size(), QSize(60, 56));
            QCOMPARE(boite.copy(0, 1, 22, 26), icone);
            QVERIFY(pixels_clairs(boite, texte) > 5);
            QVERIFY(boite.copy(texte) != precedente.copy(texte));
            QVERIFY(tout_noir(boite.copy(26, 0, 34, 12)));
            precedente = boite;
        }

        // Using them all empties the box.
        f->nb_bombes = 3;
        for (int reste : {2, 1, 0}) {
            f->utiliser_bombe();
            QCOMPARE(int(f->nb_bombes), reste);
        }
        QVERIFY(tout_noir(boite_bombes(*f)));
    }

    // A pop-up starts 5 px right of and 10 px below the ghost's corner,
    // rises one pixel every 50 ms leaving the maze as it was, in the frame
    // and on screen, and after its eleventh move hands its place to the
    // drawing, which refreshes it once.
    void trajet_d_un_popup() {
        QCOMPARE(f->Timer_anim_pts->interval(), 50);
        f->nb_fantomes = 0;
        f->img_cache_level = motif();
        f->img_mem = f->img_cache_level.copy();
        const QSize taille(15, 11);
        QCOMPARE(QSize(f->largeur_points, f->hauteur_points), taille);
        f->ajouter_popup(10 * T, 8 * T);
        QCOMPARE(QPoint(f->popups[0].x, f->popups[0].y), QPoint(10 * T + 5, 8 * T + 10));
        const QRect alentours(10 * T - 4, 8 * T - 20, T + 8, T + 30);

        QRect montree;
        QRegion envoyee_au_retrait;
        for (int tic = 1; tic <= 11; ++tic) {
            f->dessiner_image();
            montree = QRect(QPoint(f->popups[0].x, f->popups[0].y), taille);
            QVERIFY(f->zones_envoyees.contains(montree));
            QImage attendue = f->img_cache_level.copy();
            {
                QPainter p(&attendue);
                p.drawImage(montree.topLeft(), f->img_points);
            }
            QCOMPARE(f->img_mem.copy(alentours), attendue.copy(alentours));

            // What goes to the screen from here until the next frame.
            f->zones_envoyees.clear();
            emit f->Timer_anim_pts->timeout();
            QRegion envoyee;
            for (const QRect& r : f->zones_envoyees) {
                envoyee += r;
            }
            if (tic < 11) {
                QCOMPARE(int(f->nb_popups), 1);
                QCOMPARE(int(f->popups[0].age), tic);
                QCOMPARE(int(f->popups[0].y), 8 * T + 10 - tic);
                f->dessiner_image();
                const QRect nouvelle(QPoint(f->popups[0].x, f->popups[0].y), taille);
                for (const QRect& r : f->zones_envoyees) {
                    envoyee += r;
                }
                // Every pixel it no longer covers went to the screen.
                QVERIFY((QRegion(montree) - QRegion(nouvelle) - envoyee).isEmpty());
            } else {
                envoyee_au_retrait = envoyee;
            }
        }
        // Finished: its place is to be refreshed once.
        QCOMPARE(int(f->nb_popups), 0);
        QCOMPARE(int(f->nb_zones_a_rafraichir), 1);
        const QPoint place(10 * T + 5, 8 * T + 10 - 11);
        QCOMPARE(f->zones_a_rafraichir[0], place);
        QCOMPARE(f->img_mem.copy(alentours), f->img_cache_level.copy(alentours));

        f->dessiner_image();
        QVERIFY(f->zones_envoyees.contains(QRect(place, taille)));
        QCOMPARE(int(f->nb_zones_a_rafraichir), 0);
        QRegion envoyee = envoyee_au_retrait;
        for (const QRect& r : f->zones_envoyees) {
            envoyee += r;
        }
        QVERIFY((QRegion(montree) - envoyee).isEmpty());
        f->dessiner_image();
        QVERIFY(!f->zones_envoyees.contains(QRect(place, taille)));
    }

    // Pop-ups move together; a finished one leaves its place to the next,
    // which still moves in the same tick, and the order is kept.
    void ordre_des_popups() {
        for (int i = 0; i < 4; ++i) {
            f->ajouter_popup((3 + 5 * i) * T, 4 * T);
        }
        const QList<int> ages{10, 3, 10, 0};
        for (int i = 0; i < 4; ++i) {
            f->popups[i].age = int16_t(ages[i]);
        }
        emit f->Timer_anim_pts->timeout();
        QCOMPARE(int(f->nb_popups), 2);
        QCOMPARE(QPoint(f->popups[0].x, f->popups[0].age), QPoint(8 * T + 5, 4));
        QCOMPARE(QPoint(f->popups[1].x, f->popups[1].age), QPoint(18 * T + 5, 1));
        QCOMPARE(int(f->popups[0].y), 4 * T + 9);
        QCOMPARE(int(f->nb_zones_a_rafraichir), 2);
        QCOMPARE(f->zones_a_rafraichir[0], QPoint(3 * T + 5, 4 * T + 9));
        QCOMPARE(f->zones_a_rafraichir[1], QPoint(13 * T + 5, 4 * T + 9));
    }

private:
    DossierAppli dossier;
    std::unique_ptr<TForm1> f;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestExplosions t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_explosions.moc"
