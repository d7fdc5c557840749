/*
 * Paints cells with their mirrors, loads and clears the grid, and checks the two save rules in one
 * scan of every cell.
 */
#include "editor/grille_editeur.h"

QList<QPoint> GrilleEditeur::cases_symetriques(int ligne, int colonne, bool verticale,
                                               bool horizontale) {
    QList<QPoint> points{QPoint(colonne, ligne)};
    const auto ajouter = [&points](int c, int l) {
        // contains is a linear search, but the list never holds more than four points.
        if (!points.contains(QPoint(c, l))) {
            points << QPoint(c, l);
        }
    };
    const int colonne_miroir = NB_COLONNES - 1 - colonne;
    const int ligne_miroir = NB_LIGNES - 1 - ligne;
    if (verticale) {
        ajouter(colonne_miroir, ligne);
    }
    if (horizontale) {
        ajouter(colonne, ligne_miroir);
    }
    if (verticale && horizontale) {
        ajouter(colonne_miroir, ligne_miroir);
    }
    return points;
}

QList<QPoint> GrilleEditeur::peindre(int ligne, int colonne, int16_t code, bool verticale,
                                     bool horizontale) {
    if (ligne < 0 || ligne >= NB_LIGNES || colonne < 0 || colonne >= NB_COLONNES) {
        return {};
    }
    const QList<QPoint> points = cases_symetriques(ligne, colonne, verticale, horizontale);
    for (const QPoint& p : points) {
        cases[p.y()][p.x()] = code;
    }
    return points;
}

void GrilleEditeur::vider() {
    for (auto& ligne : cases) {
        ligne.fill(0);
    }
}

void GrilleEditeur::charger(const QList<int16_t>& codes) {
    vider();
    // Codes beyond rows × columns are ignored; a shorter list leaves the rest as the pellets vider
    // put there.
    for (qsizetype i = 0; i < codes.size() && i < qsizetype(NB_LIGNES) * NB_COLONNES; ++i) {
        cases[i / NB_COLONNES][i % NB_COLONNES] = codes[i];
    }
}

int GrilleEditeur::regle_refusee(const Grille& grille) {
    bool maison = false;
    bool couloir = false;
    for (int ligne = 0; ligne < NB_LIGNES; ++ligne) {
        for (int colonne = 0; colonne < NB_COLONNES; ++colonne) {
            const int16_t code = grille[ligne][colonne];
            // Code 3 counts as a ghost-house cell; codes 0 and 2 count as corridor only from row 1
            // and column 1 on.
            maison = maison || code == 3;
            couloir = couloir || ((code == 0 || code == 2) && ligne >= 1 && colonne >= 1);
        }
    }
    // The missing ghost house is reported first, so a grid lacking both gets text 53.
    if (!maison) {
        return TEXTE_SANS_MAISON;
    }
    if (!couloir) {
        return TEXTE_SANS_COULOIR;
    }
    return 0;
}
