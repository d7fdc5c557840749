// The ghosts' step over small hand-made mazes: wandering, chasing and
// fleeing decisions, the maze bounds, half speed, revival, and the contact
// with the glouto (box and silhouette tests and their three outcomes).
#include <QtTest>
#include <memory>

#include "dossier_appli.h"
#include "labyrinthes.h"
#include "levels/game.h"
#include "levels/niveaux_integres.h"
#include "levels/remplir_grille.h"
#include "main/main.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "platform/toolkit.h"

using namespace labyrinthe;

namespace {

// The neighbour cell of (ligne, colonne) in direction d.
QPoint voisine(int ligne, int colonne, int d) {
    switch (d) {
        case HAUT:
            return {colonne, ligne - 1};
        case BAS:
            return {colonne, ligne + 1};
        case DROITE:
            return {colonne + 1, ligne};
        case GAUCHE:
            return {colonne - 1, ligne};
        default:
            return {colonne, ligne};
    }
}

}  // namespace

class TestFantomes : public QObject {
    Q_OBJECT

private slots:
    void init() {
        toolkit::intercepter_messages([](const toolkit::Message&) {});
        f = std::make_unique<TForm1>(nullptr, dossier.chemin());
        f->aleatoire.semer(12345);
        f->etat_partie = 0;
        f->portee_fantomes = 4;
        // The glouto waits in the top-left corner, out of every ghost's reach.
        placer_glouto(*f, 0, 0);
    }
    void cleanup() {
        f.reset();
        toolkit::intercepter_messages(nullptr);
    }

    // A lone corridor: the ghost runs to its end, turns back there and
    // nowhere else. The corridors that reach the border are tunnel openings
    // for the glouto; the ghost turns back at the maze's edge.
    void couloir_demi_tour_au_bout_seulement_data() {
        QTest::addColumn<QRect>("couloir");  // cells, left/top to right/bottom
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("bout1");  // pixel positions of the two ends
        QTest::addColumn<QPoint>("bout2");
        QTest::newRow("horizontal, vers la droite")
            << QRect(QPoint(1, 8), QPoint(25, 8)) << int(DROITE) << QPoint(25 * T, 8 * T)
            << QPoint(T, 8 * T);
        QTest::newRow("horizontal, vers la gauche")
            << QRect(QPoint(1, 8), QPoint(25, 8)) << int(GAUCHE) << QPoint(T, 8 * T)
            << QPoint(25 * T, 8 * T);
        QTest::newRow("vertical, vers le bas") << QRect(QPoint(13, 1), QPoint(13, 15)) << int(BAS)
                                               << QPoint(13 * T, 15 * T) << QPoint(13 * T, T);
        QTest::newRow("vertical, vers le haut") << QRect(QPoint(13, 1), QPoint(13, 15)) << int(HAUT)
                                                << QPoint(13 * T, T) << QPoint(13 * T, 15 * T);
        QTest::newRow("tunnel horizontal") << QRect(QPoint(0, 8), QPoint(26, 8)) << int(DROITE)
                                           << QPoint(26 * T, 8 * T) << QPoint(0, 8 * T);
        QTest::newRow("tunnel vertical") << QRect(QPoint(13, 0), QPoint(13, 16)) << int(HAUT)
                                         << QPoint(13 * T, 0) << QPoint(13 * T, 16 * T);
    }
    void couloir_demi_tour_au_bout_seulement() {
        QFETCH(QRect, couloir);
        QFETCH(int, direction);
        QFETCH(QPoint, bout1);
        QFETCH(QPoint, bout2);
        remplir(*f, MUR);
        creuser(*f, couloir.top(), couloir.left(), couloir.bottom(), couloir.right());
        const QPoint milieu = couloir.center();
        Sprites& g = un_fantome(*f, milieu.y(), milieu.x(), uint8_t(direction));

        QList<QPoint> demi_tours;
        const int longueur = (std::max(couloir.width(), couloir.height()) - 1) * T;
        for (int i = 0; i < 3 * longueur; ++i) {
            const QPoint avant(g.x, g.y);
            const uint8_t d = g.direction;
            f->pas_fantomes();
            QVERIFY(g.x >= 0 && g.x <= 26 * T && g.y >= 0 && g.y <= 16 * T);
            if (g.direction != d) {
                QCOMPARE(int(g.direction), int(opposee(d)));
                demi_tours << avant;
            }
        }
        QVERIFY(demi_tours.size() >= 2);
        for (int i = 0; i < demi_tours.size(); ++i) {
            QCOMPARE(demi_tours[i], i % 2 == 0 ? bout1 : bout2);
        }
        QCOMPARE(g.mode, QString("LIBRE"));
    }

    // A cross: coming down into its centre, the ghost may go on down, left
    // or right. The candidates are taken in the order down, up, left, right
    // and one is drawn at random among them.
    void carrefour_trois_voies_au_hasard() {
        remplir(*f, MUR);
        creuser(*f, 8, 9, 8, 17);
        creuser(*f, 4, 13, 12, 13);
        Aleatoire attendu = f->aleatoire;
        const uint8_t ordre[3] = {BAS, GAUCHE, DROITE};
        QMap<int, int> compte;
        const int tirages = 3000;
        for (int i = 0; i < tirages; ++i) {
            Sprites& g = un_fantome(*f, 8, 13, BAS);
            f->pas_fantomes();
            QCOMPARE(int(g.direction), int(ordre[attendu.tirer_modulo(3)]));
            ++compte[g.direction];
        }
        QCOMPARE(compte.value(HAUT), 0);
        for (uint8_t d : ordre) {
            QVERIFY2(compte.value(d) > tirages * 30 / 100 && compte.value(d) < tirages * 36 / 100,
                     nom_direction(d));
        }
    }

    // The preference list toward a target: each way is closed in turn, and
    // the ghost takes the next place of the list; with all four closed it
    // turns back.
    void liste_de_preferences_data() {
        QTest::addColumn<QPoint>("cible");  // in cells, from the ghost's
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("mort");
        QTest::addColumn<int>("mangeable");
        QTest::addColumn<QList<int>>("liste");
        const int H = HAUT, B = BAS, D = DROITE, G = GAUCHE;
        QTest::newRow("en haut à gauche")
            << QPoint(-2, -1) << B << 0 << 0 << QList<int>{G, H, B, D};
        QTest::newRow("en bas à droite") << QPoint(3, 2) << H << 0 << 0 << QList<int>{D, B, H, G};
        QTest::newRow("juste au-dessus") << QPoint(0, -3) << H << 0 << 0 << QList<int>{H, G, D, B};
        QTest::newRow("juste au-dessus, allant à droite")
            << QPoint(0, -3) << D << 0 << 0 << QList<int>{H, D, G, B};
        QTest::newRow("même ligne à droite")
            << QPoint(2, 0) << G << 0 << 0 << QList<int>{D, B, H, G};
        QTest::newRow("même ligne à droite, allant en haut")
            << QPoint(2, 0) << H << 0 << 0 << QList<int>{D, H, B, G};
        QTest::newRow("même case") << QPoint(0, 0) << B << 0 << 0 << QList<int>{B, G, D, H};
        QTest::newRow("mangeable: à l'opposé")
            << QPoint(-2, -1) << B << 0 << 1 << QList<int>{D, B, H, G};
        QTest::newRow("mangeable clignotant, même ligne")
            << QPoint(2, 0) << G << 0 << 2 << QList<int>{G, H, B, D};
        QTest::newRow("yeux allant à droite: vertical d'abord")
            << QPoint(-2, -1) << D << 1 << 0 << QList<int>{H, G, D, B};
        QTest::newRow("yeux sans direction")
            << QPoint(2, 3) << int(AUCUNE) << 1 << 0 << QList<int>{B, D, G, H};
        QTest::newRow("yeux allant en haut: horizontal d'abord")
            << QPoint(-2, -1) << H << 1 << 0 << QList<int>{G, H, B, D};
        QTest::newRow("yeux allant à gauche, même colonne")
            << QPoint(0, -2) << G << 1 << 0 << QList<int>{H, G, D, B};
        QTest::newRow("yeux allant à gauche, même ligne")
            << QPoint(3, 0) << G << 1 << 0 << QList<int>{D, B, H, G};
    }
    void liste_de_preferences() {
        QFETCH(QPoint, cible);
        QFETCH(int, direction);
        QFETCH(int, mort);
        QFETCH(int, mangeable);
        QFETCH(QList<int>, liste);
        remplir(*f, MUR);
        creuser(*f, 3, 6, 13, 20);
        const int l = 8, c = 13;
        Sprites& g = un_fantome(*f, l, c, uint8_t(direction));
        g.mort = uint16_t(mort);
        g.mangeable = uint16_t(mangeable);
        g.cible_x = uint16_t((c + cible.x()) * T);
        g.cible_y = uint16_t((l + cible.y()) * T);
        for (int place = 0; place < 4; ++place) {
            g.direction = uint8_t(direction);
            f->choisir_direction(g, false);
            QCOMPARE(nom_direction(g.direction), nom_direction(liste[place]));
            const QPoint v = voisine(l, c, liste[place]);
            f->grille[v.y()][v.x()] = MUR;
        }
        g.direction = uint8_t(direction);
        f->choisir_direction(g, false);
        QCOMPARE(int(g.direction), int(opposee(uint8_t(direction))));
    }

    // Without turning back, the reverse is passed over unless it is the
    // only open way.
    void sans_demi_tour() {
        remplir(*f, MUR);
        creuser(*f, 3, 6, 13, 20);
        Sprites& g = un_fantome(*f, 8, 13, DROITE);
        g.cible_x = 10 * T;
        g.cible_y = 8 * T;
        f->choisir_direction(g, true);
        QCOMPARE(int(g.direction), int(BAS));

        remplir(*f, MUR);
        creuser(*f, 8, 6, 8, 13);  // open only behind the ghost
        g.direction = DROITE;
        f->choisir_direction(g, true);
        QCOMPARE(int(g.direction), int(GAUCHE));
    }

    // The decision on a cell with the glouto two cells to the left.
    // Turning back is allowed when the ghost has just noticed the glouto, or
    // when it was fleeing and its edible period is over.
    void poursuite_et_fuite_data() {
        QTest::addColumn<QString>("mode_precedent");
        QTest::addColumn<int>("mangeable");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("attendue");
        QTest::addColumn<QString>("mode");
        QTest::newRow("vient de le voir") << "LIBRE" << 0 << int(DROITE) << int(GAUCHE) << "GLOUTO";
        QTest::newRow("le poursuivait") << "GLOUTO" << 0 << int(DROITE) << int(BAS) << "GLOUTO";
        QTest::newRow("premier mode de la partie")
            << "" << 0 << int(DROITE) << int(GAUCHE) << "GLOUTO";
        QTest::newRow("mangeable, errait")
            << "LIBRE" << 1 << int(GAUCHE) << int(DROITE) << "FUIRE_GLOUTO";
        QTest::newRow("mangeable, le poursuivait")
            << "GLOUTO" << 1 << int(GAUCHE) << int(HAUT) << "FUIRE_GLOUTO";
        QTest::newRow("fuit encore")
            << "FUIRE_GLOUTO" << 2 << int(GAUCHE) << int(HAUT) << "FUIRE_GLOUTO";
        QTest::newRow("fin de la période")
            << "FUIRE_GLOUTO" << 0 << int(DROITE) << int(GAUCHE) << "GLOUTO";
    }
    void poursuite_et_fuite() {
        QFETCH(QString, mode_precedent);
        QFETCH(int, mangeable);
        QFETCH(int, direction);
        QFETCH(int, attendue);
        QFETCH(QString, mode);
        remplir(*f, MUR);
        creuser(*f, 3, 6, 13, 20);
        Sprites& g = un_fantome(*f, 8, 13, uint8_t(direction));
        g.mode = mode_precedent;
        g.mangeable = uint16_t(mangeable);
        placer_glouto(*f, 11 * T, 8 * T);
        f->pas_fantomes();
        QCOMPARE(nom_direction(g.direction), nom_direction(attendue));
        QCOMPARE(g.mode, mode);
        QCOMPARE(QPoint(g.cible_x, g.cible_y), QPoint(11 * T, 8 * T));
    }

    // The glouto is chased only within portee_fantomes cells on both axes,
    // and never while it wears the mask or is invisible.
    void portee_et_pouvoirs_data() {
        QTest::addColumn<QPoint>("glouto");  // in cells, from the ghost's
        QTest::addColumn<int>("decalage");   // pixels to the right of that cell
        QTest::addColumn<int>("masque");
        QTest::addColumn<int>("invisible");
        QTest::addColumn<QString>("mode");
        QTest::newRow("au coin de la portée") << QPoint(4, -4) << 0 << 0 << 0 << "GLOUTO";
        QTest::newRow("une case trop loin en x") << QPoint(-5, 0) << 0 << 0 << 0 << "LIBRE";
        QTest::newRow("une case trop loin en y") << QPoint(1, 5) << 0 << 0 << 0 << "LIBRE";
        QTest::newRow("entre deux cases: case du coin") << QPoint(4, 0) << 25 << 0 << 0 << "GLOUTO";
        QTest::newRow("entre deux cases, trop loin") << QPoint(-5, 0) << 25 << 0 << 0 << "LIBRE";
        QTest::newRow("masque") << QPoint(1, 0) << 0 << 1 << 0 << "LIBRE";
        QTest::newRow("masque clignotant") << QPoint(1, 0) << 0 << 2 << 0 << "LIBRE";
        QTest::newRow("invisible") << QPoint(1, 0) << 0 << 0 << 1 << "LIBRE";
    }
    void portee_et_pouvoirs() {
        QFETCH(QPoint, glouto);
        QFETCH(int, decalage);
        QFETCH(int, masque);
        QFETCH(int, invisible);
        QFETCH(QString, mode);
        remplir(*f, VIDE);
        Sprites& g = un_fantome(*f, 8, 13, HAUT);
        // Between two cells the glouto counts in the cell of its top-left pixel.
        placer_glouto(*f, (13 + glouto.x()) * T + decalage, (8 + glouto.y()) * T);
        f->glouto.masque = uint16_t(masque);
        f->glouto.invisible = uint16_t(invisible);
        g.ralenti = 1;
        f->pas_fantomes();
        QCOMPARE(g.mode, mode);
    }

    // Ghosts wandering a maze open everywhere, its whole border included,
    // never leave the maze rectangle.
    void jamais_hors_du_labyrinthe() {
        remplir(*f, VIDE);
        f->nb_fantomes = 5;
        const QPoint departs[5] = {{0, 0}, {26, 0}, {0, 16}, {26, 16}, {13, 8}};
        const uint8_t directions[5] = {HAUT, DROITE, GAUCHE, BAS, DROITE};
        for (int i = 0; i < 5; ++i) {
            Sprites& g = f->fantomes[i];
            g = Sprites{};
            g.x = int16_t(departs[i].x() * T);
            g.y = int16_t(departs[i].y() * T);
            g.direction = directions[i];
            g.pas = 1;
            g.ralenti = 1;
        }
        f->glouto.invisible = 1;
        QSet<int> bords;
        for (int tic = 0; tic < 30000; ++tic) {
            f->pas_fantomes();
            for (int i = 0; i < 5; ++i) {
                const Sprites& g = f->fantomes[i];
                QVERIFY2(g.x >= 0 && g.x + T <= 702 && g.y >= 0 && g.y + T <= 442,
                         qPrintable(QString("fantôme %1 en (%2, %3)").arg(i).arg(g.x).arg(g.y)));
                if (g.x == 0)
                    bords << GAUCHE;
                if (g.x == 26 * T)
                    bords << DROITE;
                if (g.y == 0)
                    bords << HAUT;
                if (g.y == 16 * T)
                    bords << BAS;
            }
        }
        QCOMPARE(bords.size(), 4);  // every edge was reached
    }

    // Pixels moved in 20 ticks.
    void demi_vitesse_data() {
        QTest::addColumn<int>("mangeable");
        QTest::addColumn<int>("mort");
        QTest::addColumn<int>("explose");
        QTest::addColumn<int>("masque");
        QTest::addColumn<int>("pixels");
        QTest::newRow("normal") << 0 << 0 << 0 << 0 << 20;
        QTest::newRow("mangeable") << 1 << 0 << 0 << 0 << 10;
        QTest::newRow("mangeable clignotant") << 2 << 0 << 0 << 0 << 10;
        QTest::newRow("glouto masqué") << 0 << 0 << 0 << 1 << 10;
        QTest::newRow("yeux") << 0 << 1 << 0 << 0 << 20;
        QTest::newRow("yeux, glouto masqué") << 0 << 1 << 0 << 1 << 10;
        QTest::newRow("explose") << 0 << 0 << 1 << 0 << 0;
    }
    void demi_vitesse() {
        QFETCH(int, mangeable);
        QFETCH(int, mort);
        QFETCH(int, explose);
        QFETCH(int, masque);
        QFETCH(int, pixels);
        remplir(*f, MUR);
        creuser(*f, 8, 1, 8, 25);
        Sprites& g = un_fantome(*f, 8, 3, DROITE);
        g.mangeable = uint16_t(mangeable);
        g.mort = uint16_t(mort);
        g.explose = uint8_t(explose);
        g.cible_x = 25 * T;
        g.cible_y = 8 * T;
        f->glouto.masque = uint16_t(masque);
        for (int i = 0; i < 20; ++i) {
            f->pas_fantomes();
        }
        QCOMPARE(g.x - 3 * T, pixels);
        QCOMPARE(int(g.y), 8 * T);
    }

    // Standing on a ghost-house cell makes the ghost whole: eyes and edible
    // ghosts alike, and it decides as an ordinary ghost on that tick.
    void retour_a_la_vie_sur_la_maison_data() {
        QTest::addColumn<int>("mangeable");
        QTest::addColumn<int>("mort");
        QTest::newRow("yeux") << 0 << 1;
        QTest::newRow("mangeable") << 1 << 0;
        QTest::newRow("clignotant") << 2 << 0;
    }
    void retour_a_la_vie_sur_la_maison() {
        QFETCH(int, mangeable);
        QFETCH(int, mort);
        remplir(*f, MUR);
        creuser(*f, 8, 1, 8, 25);
        f->grille[8][5] = MAISON;
        Sprites& g = un_fantome(*f, 8, 5, DROITE);
        g.mangeable = uint16_t(mangeable);
        g.mort = uint16_t(mort);
        g.mode = mort ? "DIED" : "LIBRE";
        f->pas_fantomes();
        QCOMPARE(int(g.mort), 0);
        QCOMPARE(int(g.mangeable), 0);
        QCOMPARE(int(g.ralenti), 1);
        QCOMPARE(g.mode, QString("LIBRE"));
        QCOMPARE(int(g.x), 5 * T + 1);
    }

    // Boxes that overlap only where a silhouette is transparent do not
    // touch; a real overlap does. The glouto's offset from the ghost:
    void contact_des_silhouettes_data() {
        QTest::addColumn<QPoint>("ecart");
        QTest::addColumn<bool>("touche");
        QTest::newRow("même place") << QPoint(0, 0) << true;
        QTest::newRow("à droite, recouvrement réel") << QPoint(10, 0) << true;
        QTest::newRow("à gauche, bords des corps") << QPoint(-22, 0) << true;
        QTest::newRow("en bas, sommet de la tête") << QPoint(0, 22) << true;
        QTest::newRow("en haut à gauche, diagonale pleine") << QPoint(-14, -14) << true;
        QTest::newRow("en bas à gauche") << QPoint(-18, 18) << true;
        QTest::newRow("en haut à droite, même écart: coins") << QPoint(18, -18) << false;
        QTest::newRow("coins en bas à droite") << QPoint(24, 24) << false;
        QTest::newRow("coins en bas à droite, plus large") << QPoint(20, 20) << false;
        QTest::newRow("coins en haut à gauche") << QPoint(-16, -16) << false;
        QTest::newRow("une colonne en commun") << QPoint(25, 10) << false;
        QTest::newRow("bords transparents côte à côte") << QPoint(23, 0) << false;
        QTest::newRow("deux lignes vides en commun") << QPoint(0, 24) << false;
        QTest::newRow("boîtes voisines") << QPoint(26, 0) << false;
        QTest::newRow("boîtes voisines en haut") << QPoint(0, -26) << false;
    }
    void contact_des_silhouettes() {
        QFETCH(QPoint, ecart);
        QFETCH(bool, touche);
        remplir(*f, VIDE);
        Sprites& g = un_fantome(*f, 8, 13, DROITE);
        g.mangeable = 1;
        placer_glouto(*f, g.x + ecart.x(), g.y + ecart.y());
        f->collision_fantome(g);
        QCOMPARE(g.mort == 1, touche);
    }

    // What a touch does: eaten, caught, or nothing.
    void issues_du_contact_data() {
        QTest::addColumn<int>("mangeable");
        QTest::addColumn<int>("mort");
        QTest::addColumn<int>("explose");
        QTest::addColumn<int>("masque");
        QTest::addColumn<int>("invisible");
        QTest::addColumn<QString>("issue");
        QTest::newRow("fantôme normal") << 0 << 0 << 0 << 0 << 0 << "attrapé";
        QTest::newRow("mangeable") << 1 << 0 << 0 << 0 << 0 << "mangé";
        QTest::newRow("clignotant") << 2 << 0 << 0 << 0 << 0 << "mangé";
        QTest::newRow("glouto masqué, fantôme normal") << 0 << 0 << 0 << 1 << 0 << "mangé";
        QTest::newRow("glouto au masque clignotant") << 0 << 0 << 0 << 2 << 0 << "mangé";
        QTest::newRow("glouto invisible, fantôme normal") << 0 << 0 << 0 << 0 << 1 << "rien";
        QTest::newRow("glouto invisible, mangeable") << 1 << 0 << 0 << 0 << 1 << "mangé";
        QTest::newRow("yeux") << 0 << 1 << 0 << 0 << 0 << "rien";
        QTest::newRow("yeux, glouto masqué") << 0 << 1 << 0 << 1 << 0 << "rien";
        QTest::newRow("explose") << 0 << 0 << 1 << 0 << 0 << "rien";
        QTest::newRow("explose, mangeable") << 1 << 0 << 1 << 0 << 0 << "rien";
    }
    void issues_du_contact() {
        QFETCH(int, mangeable);
        QFETCH(int, mort);
        QFETCH(int, explose);
        QFETCH(int, masque);
        QFETCH(int, invisible);
        QFETCH(QString, issue);
        remplir(*f, MUR);
        creuser(*f, 8, 1, 8, 25);
        f->grille[8][2] = MAISON;
        f->vies = 3;
        Sprites& g = un_fantome(*f, 8, 10, DROITE);
        g.mangeable = uint16_t(mangeable);
        g.mort = uint16_t(mort);
        g.explose = uint8_t(explose);
        g.cible_x = 20 * T;
        g.cible_y = 8 * T;
        placer_glouto(*f, 10 * T + 6, 8 * T);
        f->glouto.masque = uint16_t(masque);
        f->glouto.invisible = uint16_t(invisible);
        f->collision_fantome(g);

        const bool mange = issue == "mangé";
        const bool attrape = issue == "attrapé";
        QCOMPARE(int(g.mort), mange || mort ? 1 : 0);
        QCOMPARE(f->score, mange ? 100 : 0);
        QCOMPARE(f->Timer_anim_pts->enabled(), mange);
        QCOMPARE(int(f->glouto.mort), attrape ? 1 : 0);
        QCOMPARE(int(f->etat_partie.load()), attrape ? 2 : 0);
        if (mange) {
            // The eyes aim at the house and turn toward it at once.
            QCOMPARE(QPoint(g.cible_x, g.cible_y), QPoint(2 * T, 8 * T));
            QCOMPARE(int(g.direction), int(GAUCHE));
            QCOMPARE(int(g.mangeable), 0);
        } else {
            QCOMPARE(int(g.direction), int(DROITE));
        }
    }

    // An invisible glouto lets a ghost run straight through it.
    void traverse_le_glouto_invisible() {
        remplir(*f, MUR);
        creuser(*f, 8, 1, 8, 25);
        Sprites& g = un_fantome(*f, 8, 7, DROITE);
        placer_glouto(*f, 10 * T, 8 * T);
        f->glouto.invisible = 1;
        for (int i = 0; i < 6 * T; ++i) {
            f->pas_fantomes();
            QCOMPARE(int(f->etat_partie.load()), 0);
        }
        QCOMPARE(int(g.x), 13 * T);
        QCOMPARE(int(f->glouto.mort), 0);
    }

    // Once a ghost has caught the glouto, the ghosts after it in the list
    // stay where they are for that tick; those before it have moved.
    void les_suivants_ne_bougent_plus() {
        remplir(*f, VIDE);
        f->nb_fantomes = 3;
        const QPoint places[3] = {{4, 4}, {13, 8}, {20, 12}};
        for (int i = 0; i < 3; ++i) {
            Sprites& g = f->fantomes[i];
            g = Sprites{};
            g.x = int16_t(places[i].x() * T);
            g.y = int16_t(places[i].y() * T);
            g.direction = DROITE;
            g.pas = 1;
            g.ralenti = 1;
            g.mode = "LIBRE";
        }
        f->vies = 3;
        placer_glouto(*f, 13 * T + 1, 8 * T);
        f->pas_fantomes();
        QCOMPARE(int(f->glouto.mort), 1);
        QCOMPARE(int(f->etat_partie.load()), 2);
        QVERIFY(QPoint(f->fantomes[0].x, f->fantomes[0].y) != QPoint(4 * T, 4 * T));
        QCOMPARE(QPoint(f->fantomes[2].x, f->fantomes[2].y), QPoint(20 * T, 12 * T));
        QCOMPARE(int(f->fantomes[2].direction), int(DROITE));

        // A stopped game moves no ghost at all.
        f->pas_fantomes();
        QCOMPARE(QPoint(f->fantomes[2].x, f->fantomes[2].y), QPoint(20 * T, 12 * T));
    }

    // Eaten between two cells, the eyes turn toward home on that tick, run
    // there at full speed and become a ghost again on the house cell.
    void les_yeux_rentrent_a_la_maison() {
        remplir(*f, MUR);
        creuser(*f, 8, 1, 8, 25);
        creuser(*f, 3, 6, 12, 6);  // a crossing on the way home
        f->grille[8][3] = MAISON;
        Sprites& g = un_fantome(*f, 8, 10, DROITE);
        g.x = int16_t(10 * T + 7);
        g.mangeable = 1;
        placer_glouto(*f, 10 * T + 8, 8 * T);
        f->pas_fantomes();
        QCOMPARE(int(g.mort), 1);
        QCOMPARE(int(g.direction), int(GAUCHE));
        QCOMPARE(int(g.x), 10 * T + 8);
        QCOMPARE(int(f->etat_partie.load()), 0);

        placer_glouto(*f, 0, 0);
        int tics = 0;
        while (g.mort == 1 && tics < 1000) {
            const QPoint avant(g.x, g.y);
            f->pas_fantomes();
            ++tics;
            if (g.mort == 1) {
                QCOMPARE(int(g.direction), int(GAUCHE));
                QCOMPARE(g.x, int16_t(avant.x() - 1));
            } else {
                QCOMPARE(avant, QPoint(3 * T, 8 * T));
            }
        }
        QCOMPARE(tics, 10 * T + 8 - 3 * T + 1);
        QCOMPARE(g.mode, QString("LIBRE"));
    }

private:
    DossierAppli dossier;
    std::unique_ptr<TForm1> f;
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestFantomes t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_fantomes.moc"
