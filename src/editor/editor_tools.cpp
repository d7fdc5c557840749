// The editor's undo and redo, the frames of the cells at fault, and test
// play (the main window runs the game; the editor only hands it the level,
// under the personal level header the editor receives).
#include "editor/level_editor.h"
#include "levels/level_file.h"
#include "ui_level_editor.h"

void Tform_editeur_niveaux::undo() {
    walk_history(&GrilleEditeur::undo);
}

void Tform_editeur_niveaux::redo() {
    walk_history(&GrilleEditeur::redo);
}

// Not in the middle of a stroke: the button still held paints on.
void Tform_editeur_niveaux::walk_history(bool (GrilleEditeur::*step)()) {
    if (peinture) {
        return;
    }
    if ((grille.*step)()) {
        flag_cells({});
        redessiner_cases();
    }
    refresh_history_buttons();
}

void Tform_editeur_niveaux::refresh_history_buttons() {
    ui->btn_undo->setEnabled(grille.can_undo());
    ui->btn_redo->setEnabled(grille.can_redo());
}

void Tform_editeur_niveaux::flag_cells(const QList<QPoint>& cells) {
    if (cells.isEmpty() && flagged.isEmpty()) {
        return;
    }
    flagged = cells;
    ui->PaintBox1->update();
}

QByteArray Tform_editeur_niveaux::level_for_test_play() const {
    return texte_nouveau_fichier(entete(), bloc_niveau(grille.cases));
}

// A level that breaks the rules cannot be tried either: the same message
// and frames as for a refused save tell why.
void Tform_editeur_niveaux::start_test_play() {
    if (refuse_unplayable()) {
        return;
    }
    test_play_requested = true;
    done(TEST_PLAY);
}

bool Tform_editeur_niveaux::refuse_unplayable() {
    const playability::Report report = playability::check(grille.cases);
    flag_cells(report.cells);
    if (report.playable()) {
        return false;
    }
    message(GrilleEditeur::refusal_text(report.fault));
    return true;
}
