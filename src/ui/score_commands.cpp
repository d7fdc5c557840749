// The level chooser's and the score table's commands of the main window,
// and what the level chooser receives: a new game on the file chosen.
#include "dialogs/dialog_context.h"
#include "dialogs/level_chooser.h"
#include "dialogs/score_dialog.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

void MainWindow::connect_scores() {
    connect(ui->high_scores, &QAction::triggered, this, [this] { open_dialog(score_dialog); });
}

ChooserContext chooser_context(MainWindow& window) {
    ChooserContext context{dialog_context(window)};
    context.start_game = [&window](const QString& path) {
        window.levels_file = path;
        window.start_new_game();
    };
    return context;
}
