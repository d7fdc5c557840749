#include "editor/editor_grid.h"

QList<QPoint> GrilleEditeur::cases_symetriques(int ligne, int colonne, bool verticale,
                                               bool horizontale) {
    QList<QPoint> points{QPoint(colonne, ligne)};
    const auto ajouter = [&points](int c, int l) {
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
    for (qsizetype i = 0; i < codes.size() && i < qsizetype(NB_LIGNES) * NB_COLONNES; ++i) {
        cases[i / NB_COLONNES][i % NB_COLONNES] = codes[i];
    }
}

int GrilleEditeur::regle_refusee(const Grille& grille) {
    return refusal_text(playability::check(grille).fault);
}

int GrilleEditeur::refusal_text(playability::Fault fault) {
    switch (fault) {
        case playability::Fault::None:
            return 0;
        case playability::Fault::NoGhostHouse:
            return TEXTE_SANS_MAISON;
        case playability::Fault::NoStartCell:
            return TEXTE_SANS_COULOIR;
        case playability::Fault::NoPellet:
            return TEXT_NO_PELLET;
        case playability::Fault::StartWalledIn:
            return TEXT_START_WALLED_IN;
        case playability::Fault::UnreachablePellets:
            return TEXT_UNREACHABLE_PELLETS;
        case playability::Fault::GhostHouseShut:
            return TEXT_GHOST_HOUSE_SHUT;
    }
    return 0;
}

void GrilleEditeur::begin_stroke() {
    stroke_start = cases;
    in_stroke = true;
}

void GrilleEditeur::end_stroke() {
    if (!in_stroke) {
        return;
    }
    in_stroke = false;
    if (stroke_start == cases) {
        return;
    }
    undo_steps.push_back(stroke_start);
    if (undo_steps.size() > HISTORY_LIMIT) {
        undo_steps.pop_front();
    }
    redo_steps.clear();
}

bool GrilleEditeur::undo() {
    return move_step(undo_steps, redo_steps);
}

bool GrilleEditeur::redo() {
    return move_step(redo_steps, undo_steps);
}

// The cells become the latest of `from`; the cells they were go onto `to`.
bool GrilleEditeur::move_step(std::deque<Grille>& from, std::deque<Grille>& to) {
    end_stroke();
    if (from.empty()) {
        return false;
    }
    to.push_back(cases);
    cases = from.back();
    from.pop_back();
    return true;
}

void GrilleEditeur::clear_history() {
    undo_steps.clear();
    redo_steps.clear();
    in_stroke = false;
}
