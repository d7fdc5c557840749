// The main window's command that opens the level editor, the test games the
// editor asks for, and what the editor receives: the level file named on the
// command line and the way to show itself.
#include <QTimer>

#include "dialogs/dialog_context.h"
#include "editor/level_editor.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

void TForm1::brancher_editeur() {
    connect(ui->gestion_niveaux, &QAction::triggered, this, &TForm1::open_level_editor);
}

void TForm1::open_level_editor() {
    if (etat_partie == 0) {
        basculer_pause();
    }
    if (game().state().glouto.dead || form_editeur_niveaux == nullptr) {
        return;
    }
    const int result = form_editeur_niveaux->exec();
    activateWindow();
    setFocus();
    if (result == Tform_editeur_niveaux::TEST_PLAY) {
        start_test_play(form_editeur_niveaux->level_for_test_play());
    }
}

void TForm1::start_test_play(const QByteArray& level_text) {
    pending_test_level = level_text;
    nouvelle_partie();
}

void TForm1::end_test_play() {
    test_level_text.clear();
    model.stop();
    suivre_phase();
    masquer_jeu(true);
    update();
    // Once the handler that ended the game has returned.
    QTimer::singleShot(0, this, &TForm1::open_level_editor);
}

EditorContext editor_context(TForm1& fenetre) {
    EditorContext contexte{dialog_context(fenetre)};
    // Handed over once: the main window forgets it.
    if (fenetre.ouvert_avec_fichier) {
        contexte.command_line_file = fenetre.fichier_ligne_commande;
        fenetre.ouvert_avec_fichier = 0;
    }
    contexte.open_editor = [&fenetre] { fenetre.open_level_editor(); };
    return contexte;
}
