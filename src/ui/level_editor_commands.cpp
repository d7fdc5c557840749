// The main window's command that opens the level editor, the test games the
// editor asks for, and what the editor receives: the level file named on the
// command line and the way to show itself.
#include <QTimer>

#include "dialogs/dialog_context.h"
#include "editor/level_editor.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

void MainWindow::connect_editor() {
    connect(ui->manage_levels, &QAction::triggered, this, &MainWindow::open_level_editor);
}

void MainWindow::open_level_editor() {
    if (game_status == 0) {
        toggle_pause();
    }
    if (game().state().glouto.dead || level_editor == nullptr) {
        return;
    }
    const int result = level_editor->exec();
    activateWindow();
    setFocus();
    if (result == LevelEditor::TEST_PLAY) {
        start_test_play(level_editor->level_for_test_play());
    }
}

void MainWindow::start_test_play(const QByteArray& level_text) {
    pending_test_level = level_text;
    start_new_game();
}

void MainWindow::end_test_play() {
    test_level_text.clear();
    model.stop();
    follow_phase();
    hide_game(true);
    update();
    // Once the handler that ended the game has returned.
    QTimer::singleShot(0, this, &MainWindow::open_level_editor);
}

EditorContext editor_context(MainWindow& window) {
    EditorContext context{dialog_context(window)};
    // Handed over once: the main window forgets it.
    if (window.opened_with_file) {
        context.command_line_file = window.command_line_file;
        window.opened_with_file = 0;
    }
    context.open_editor = [&window] { window.open_level_editor(); };
    return context;
}
