#pragma once
// Small services of the window toolkit that the game's windows rely on:
// pictures by resource name, the standard message box, and the open/save
// file dialogs.
//
// Pictures live in the Qt resource system as ":/images/<NAME>.png", NAME
// being the resource name ("COEUR", "LCD_0", "BMP_MUR_JAUNE") or, for the
// sprite strips, the name of the component that shows them ("Img_Glouto").
//
// Message boxes can be captured instead of shown (tests install a handler),
// so nothing modal blocks a headless run.
#include <QPixmap>
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// A picture from the resources; a null pixmap when there is none.
QPixmap charger_image(const QString& nom);
QString chemin_image(const QString& nom);

enum class StyleMessage { Information, Avertissement, Erreur };

struct Message {
    QString texte;
    QString titre;
    StyleMessage style;
};

// One OK button, modal.
void message_standard(QWidget* parent, const QString& texte, const QString& titre,
                      StyleMessage style);

// While a handler is installed, messages go to it and nothing is shown.
using Intercepteur = std::function<void(const Message&)>;
void intercepter_messages(Intercepteur handler);

struct DialogueFichier {
    QString titre;
    QString filtre;                // "Niveaux (*.niv)"
    QString extension_par_defaut;  // "niv", without the dot
    QString dossier_initial;
};

// The chosen path, or an empty text when cancelled.
QString dialogue_ouvrir(QWidget* parent, const DialogueFichier& d);
QString dialogue_enregistrer(QWidget* parent, const DialogueFichier& d);

}  // namespace toolkit
