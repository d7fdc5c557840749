// The level chooser's and the score table's commands of the main window,
// and what the level chooser receives: a new game on the file chosen.
#include "dialogs/level_chooser.h"
#include "dialogs/dialog_context.h"
#include "dialogs/score_dialog.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

void TForm1::brancher_scores() {
    connect(ui->meilleurs_scores, &QAction::triggered, this,
            [this] { ouvrir_dialogue(Form_meilleurs_scores); });
}

ChooserContext chooser_context(TForm1& fenetre) {
    ChooserContext contexte{dialog_context(fenetre)};
    contexte.start_game = [&fenetre](const QString& chemin) {
        fenetre.fichier_niveaux = chemin;
        fenetre.nouvelle_partie();
    };
    return contexte;
}
