// The editor's undo and redo, the frames of the cells at fault, and test
// play (the main window runs the game; the editor only hands it the level,
// under the personal level header the editor receives).
#include "editor/level_editor.h"
#include "levels/level_file.h"
#include "ui_level_editor.h"

void LevelEditor::undo() {
    walk_history(&EditorGrid::undo);
}

void LevelEditor::redo() {
    walk_history(&EditorGrid::redo);
}

// Not in the middle of a stroke: the button still held paints on.
void LevelEditor::walk_history(bool (EditorGrid::*step)()) {
    if (painting) {
        return;
    }
    if ((grid.*step)()) {
        flag_cells({});
        redraw_cells();
    }
    refresh_history_buttons();
}

void LevelEditor::refresh_history_buttons() {
    ui->btn_undo->setEnabled(grid.can_undo());
    ui->btn_redo->setEnabled(grid.can_redo());
}

void LevelEditor::flag_cells(const QList<QPoint>& cells) {
    if (cells.isEmpty() && flagged.isEmpty()) {
        return;
    }
    flagged = cells;
    ui->PaintBox1->update();
}

QByteArray LevelEditor::level_for_test_play() const {
    return new_level_file_text(file_header(), level_block(grid.cells));
}

// A level that breaks the rules cannot be tried either: the same message
// and frames as for a refused save tell why.
void LevelEditor::start_test_play() {
    if (refuse_unplayable()) {
        return;
    }
    test_play_requested = true;
    done(TEST_PLAY);
}

bool LevelEditor::refuse_unplayable() {
    const playability::Report report = playability::check(grid.cells);
    flag_cells(report.cells);
    if (report.playable()) {
        return false;
    }
    message(EditorGrid::refusal_text(report.fault));
    return true;
}
