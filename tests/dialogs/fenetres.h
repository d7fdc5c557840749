#pragma once
// The windows of the dialog tests: a main window over an application folder
// of its own, the message box and the three dialogs, each set in its global
// as the game does; and a recorder of the pages handed to the browser.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>
#include <memory>

#include "dialogs/form_a_propos.h"
#include "dialogs/form_clavier.h"
#include "dialogs/formmsgbox.h"
#include "dialogs/options.h"
#include "dossier_appli.h"
#include "main/main.h"
#include "store/cles.h"
#include "store/save_fichier.h"

class Fenetres {
public:
    explicit Fenetres(const QString& chemin) {
        f = std::make_unique<TForm1>(nullptr, chemin);
        Form1 = f.get();
        msgbox = std::make_unique<TMsgBox>();
        MsgBox = msgbox.get();
        options = std::make_unique<TForm_options>();
        Form_options = options.get();
        a_propos = std::make_unique<TFormAPropos>();
        FormAPropos = a_propos.get();
        clavier = std::make_unique<TFormClavier>();
        FormClavier = clavier.get();
    }
    ~Fenetres() {
        FormClavier = nullptr;
        FormAPropos = nullptr;
        Form_options = nullptr;
        MsgBox = nullptr;
        Form1 = nullptr;
    }

    std::unique_ptr<TForm1> f;
    std::unique_ptr<TMsgBox> msgbox;
    std::unique_ptr<TForm_options> options;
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
