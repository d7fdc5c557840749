// The process entry: the application object, then every window once, in
// order, each assigned to its global; then the run loop.
#include <exception>

#include "dialogs/choose_niveau.h"
#include "dialogs/form_a_propos.h"
#include "dialogs/form_clavier.h"
#include "dialogs/formmeilleursscores.h"
#include "dialogs/formmsgbox.h"
#include "dialogs/options.h"
#include "editor/editeur_niveaux.h"
#include "main/main.h"
#include "platform/application.h"

namespace {

void creer_fenetres() {
    Form1 = new TForm1();
    MsgBox = new TMsgBox();
    // The editor belongs to the main window, so window managers keep it above.
    form_editeur_niveaux = new Tform_editeur_niveaux(Form1);
    Form_choose_niveau = new TForm_choose_niveau();
    Form_options = new TForm_options();
    Form_meilleurs_scores = new TForm_meilleurs_scores();
    FormAPropos = new TFormAPropos();
    FormClavier = new TFormClavier();
}

void detruire_fenetres() {
    delete FormClavier;
    delete FormAPropos;
    delete Form_meilleurs_scores;
    delete Form_options;
    delete Form_choose_niveau;
    delete form_editeur_niveaux;
    delete MsgBox;
    delete Form1;
}

}  // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    int code = 0;
    try {
        creer_fenetres();
        if (Application::terminaison_demandee()) {
            detruire_fenetres();
            return 1;
        }
        Form1->show();
        code = app.exec();
    } catch (const std::exception& e) {
        Application::afficher_exception(QString::fromLocal8Bit(e.what()));
        return 1;
    } catch (...) {
        Application::afficher_exception(QString());
        return 1;
    }
    detruire_fenetres();
    return code;
}
