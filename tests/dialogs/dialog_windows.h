#pragma once
// The windows of the dialog tests: a main window over an application folder
// of its own and every other window, made in the game's order with what the
// game hands each of them, and each set in its global as the game does; and
// a recorder of the pages handed to the browser.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>
#include <memory>

#include "dialogs/level_chooser.h"
#include "dialogs/dialog_context.h"
#include "dialogs/about_dialog.h"
#include "dialogs/keys_dialog.h"
#include "dialogs/score_dialog.h"
#include "dialogs/message_box.h"
#include "dialogs/options_dialog.h"
#include "app_folder.h"
#include "editor/level_editor.h"
#include "ui/main_window.h"
#include "store/file_keys.h"
#include "store/data_store.h"

class Fenetres {
public:
    explicit Fenetres(const QString& chemin) {
        f = std::make_unique<TForm1>(nullptr, chemin);
        msgbox = std::make_unique<TMsgBox>(dialog_context(*f));
        MsgBox = msgbox.get();
        editeur = std::make_unique<Tform_editeur_niveaux>(editor_context(*f));
        form_editeur_niveaux = editeur.get();
        choix_niveau = std::make_unique<TForm_choose_niveau>(chooser_context(*f));
        Form_choose_niveau = choix_niveau.get();
        options = std::make_unique<TForm_options>(options_context(*f));
        Form_options = options.get();
        scores = std::make_unique<TForm_meilleurs_scores>(dialog_context(*f));
        Form_meilleurs_scores = scores.get();
        a_propos = std::make_unique<TFormAPropos>(about_context(*f));
        FormAPropos = a_propos.get();
        clavier = std::make_unique<TFormClavier>(keys_context(*f));
        FormClavier = clavier.get();
    }
    ~Fenetres() {
        FormClavier = nullptr;
        FormAPropos = nullptr;
        Form_meilleurs_scores = nullptr;
        Form_options = nullptr;
        Form_choose_niveau = nullptr;
        form_editeur_niveaux = nullptr;
        MsgBox = nullptr;
    }

    std::unique_ptr<TForm1> f;
    std::unique_ptr<TMsgBox> msgbox;
    std::unique_ptr<Tform_editeur_niveaux> editeur;
    std::unique_ptr<TForm_choose_niveau> choix_niveau;
    std::unique_ptr<TForm_options> options;
    std::unique_ptr<TForm_meilleurs_scores> scores;
    std::unique_ptr<TFormAPropos> a_propos;
    std::unique_ptr<TFormClavier> clavier;
};

inline void ecrire_donnee(const QString& chemin, uint16_t cle, const QByteArray& texte) {
    Save_Fichier fichier(cle);
    fichier.chemin = chemin;
    ecrire_fichier(fichier, texte, 0, false);
}

inline QByteArray lire_donnee(const QString& chemin, uint16_t cle) {
    Save_Fichier fichier(cle);
    fichier.chemin = chemin;
    return lire_fichier(fichier, 0, {}, {}, false, true);
}

// Every URL the game asks the desktop to open, instead of opening it.
class Navigateur : public QObject {
    Q_OBJECT

public:
    Navigateur() {
        for (const char* schema : {"http", "https", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "ouvrir");
        }
    }
    ~Navigateur() override {
        for (const char* schema : {"http", "https", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
        }
    }
    QList<QUrl> pages;

public slots:
    void ouvrir(const QUrl& url) { pages << url; }
};
