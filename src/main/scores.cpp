// The level chooser's and the score table's commands of the main window.
#include "dialogs/formmeilleursscores.h"
#include "main/main.h"
#include "ui_main.h"

void TForm1::brancher_scores() {
    connect(ui->meilleurs_scores, &QAction::triggered, this,
            [this] { ouvrir_dialogue(Form_meilleurs_scores); });
}
