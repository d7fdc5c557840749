// The process entry: the application object, then every window once, in
// order: the main window, then each other window with what it receives from
// the main window (main.h's *_context functions), each assigned to its
// global; then the run loop. Only this file holds the main window, through
// a local pointer.
#include <exception>

#include "dialogs/level_chooser.h"
#include "dialogs/dialog_context.h"
#include "dialogs/about_dialog.h"
#include "dialogs/keys_dialog.h"
#include "dialogs/score_dialog.h"
#include "dialogs/message_box.h"
#include "dialogs/options_dialog.h"
#include "editor/level_editor.h"
#include "ui/main_window.h"
#include "platform/application.h"
#include "platform/first_frame.h"

namespace {

TForm1* creer_fenetres() {
    auto* fenetre = new TForm1();
    MsgBox = new TMsgBox(dialog_context(*fenetre));
    // The editor belongs to the main window, so window managers keep it above.
    form_editeur_niveaux = new Tform_editeur_niveaux(editor_context(*fenetre), fenetre);
    Form_choose_niveau = new TForm_choose_niveau(chooser_context(*fenetre));
    Form_options = new TForm_options(options_context(*fenetre));
    Form_meilleurs_scores = new TForm_meilleurs_scores(dialog_context(*fenetre));
    FormAPropos = new TFormAPropos(about_context(*fenetre));
    FormClavier = new TFormClavier(keys_context(*fenetre));
    return fenetre;
}

// The main window last: the others hold callbacks into it.
void detruire_fenetres(TForm1* fenetre) {
    delete FormClavier;
    delete FormAPropos;
    delete Form_meilleurs_scores;
    delete Form_options;
    delete Form_choose_niveau;
    delete form_editeur_niveaux;
    delete MsgBox;
    delete fenetre;
}

}  // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    int code = 0;
    TForm1* fenetre = nullptr;
    try {
        fenetre = creer_fenetres();
        if (Application::terminaison_demandee()) {
            detruire_fenetres(fenetre);
            return 1;
        }
        first_frame::trace(fenetre);
        fenetre->show();
        code = app.exec();
    } catch (const std::exception& e) {
        Application::afficher_exception(QString::fromLocal8Bit(e.what()));
        return 1;
    } catch (...) {
        Application::afficher_exception(QString());
        return 1;
    }
    detruire_fenetres(fenetre);
    return code;
}
