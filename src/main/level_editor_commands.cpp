// The main window's command that opens the level editor.
#include "editor/editeur_niveaux.h"
#include "main/main.h"
#include "ui_main.h"

void TForm1::brancher_editeur() {
    connect(ui->gestion_niveaux, &QAction::triggered, this,
            [this] { ouvrir_dialogue(form_editeur_niveaux); });
}
