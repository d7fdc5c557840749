#pragma once
// The level being edited, free of widgets: its cells, the copy of what was
// last loaded or saved (unsaved changes are the differences from it), mirror
// painting and the rules a level must follow to be saved.
//
// Mirrors: the vertical symmetry repeats a cell at column 26 - column, the
// horizontal one at row 16 - row, both together also at the opposite
// corner. A centre cell is its own mirror and is painted once.
#include <QList>
#include <QPoint>
#include <cstdint>

#include "levels/grille.h"

class GrilleEditeur {
public:
    // Language texts of the refusals of regle_refusee().
    static constexpr int TEXTE_SANS_MAISON = 53;
    static constexpr int TEXTE_SANS_COULOIR = 55;

    // The cell and its mirrors, without repeats, as (column, row) points.
    static QList<QPoint> cases_symetriques(int ligne, int colonne, bool verticale,
                                           bool horizontale);

    // Gives `code` to the cell and its mirrors; returns the cells painted.
    // A cell outside the grid paints nothing.
    QList<QPoint> peindre(int ligne, int colonne, int16_t code, bool verticale, bool horizontale);

    // Every cell becomes a pellet (code 0).
    void vider();
    // Fills the cells row by row from `codes` (at most 17 x 27 are used);
    // cells that get no code become pellets.
    void charger(const QList<int16_t>& codes);

    // The cells as they are now become the saved copy.
    void marquer_enregistre() { copie = cases; }
    bool modifie() const { return cases != copie; }

    // The editing rules, checked before a level is saved: 0 when the level
    // may be saved, otherwise the language text that says why not. A level
    // needs a ghost-house cell (ghosts start there) and a corridor cell
    // (pellet or empty) off the first row and column, where the glouto
    // starts.
    static int regle_refusee(const Grille& grille);

    Grille cases{};
    Grille copie{};
};
