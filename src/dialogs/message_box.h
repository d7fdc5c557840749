#pragma once
// The game's question box: a question with "yes" and "no" buttons, and
// "cancel" in its warning layout. One instance lives for the whole run
// (MsgBox). A caller sets the question (form()->Label1) and the title, sets
// `proprietaire`, chooses the layout, shows the box modally and reads
// `reponse`: "oui", "non" or "annuler". Closing the box without a button
// answers "annuler". poser_question() does all of it in one call.
//
// It receives the language texts (DialogContext) for its button captions.
//
// The two pictures are the resources Image_Warning and Image_Question (36 x 36).
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "dialogs/dialog_context.h"

namespace Ui {
class TMsgBox;
}

class TMsgBox : public QDialog {
    Q_OBJECT

public:
    explicit TMsgBox(const DialogContext& contexte = {}, QWidget* parent = nullptr);
    ~TMsgBox() override;

    // Three buttons and the warning picture.
    void mode_avertissement();
    // Yes and no only, and the question picture.
    void mode_question();

    // The button captions: language texts 34, 35 and 36 of the current
    // language, or of the given list.
    void appliquer_textes();
    void appliquer_textes(const QStringList& textes);

    // Shows `question` under `titre` modally for `demandeur`, in the warning
    // layout when `trois_boutons` is set, and returns the answer.
    QString poser_question(QWidget* demandeur, const QString& question, const QString& titre,
                           bool trois_boutons);

    Ui::TMsgBox* form() const { return ui.get(); }

    QString reponse;
    // Gets the keyboard focus back when the box closes.
    QPointer<QWidget> proprietaire;

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void repondre(const QString& choix);

    std::unique_ptr<Ui::TMsgBox> ui;
    DialogContext contexte;
};

extern TMsgBox* MsgBox;
