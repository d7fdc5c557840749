#pragma once
// The options dialog: language, difficulty, game speed, sounds and the
// score server (data/synGame, see score_server_field.h).
//
// It shows what data/inf002 holds each time it opens and writes the four
// lines back on save (language code, difficulty 0-2, speed position 0-8,
// sounds 0 on / 1 off, CR LF between them). Saving applies the language to
// every window at once, the speed to the game loop at once (the delay is
// 14 - position ms) and the sounds at once; the difficulty reaches the game
// at the next new game, which reads the file again.
//
// It receives the language texts and code, the application folder, and what
// applies a saved choice to the game: the language, the speed, the sounds,
// and whether a game is paused (OptionsContext).
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "dialogs/dialog_context.h"

class QButtonGroup;
class ScoreServerField;

namespace Ui {
class TForm_options;
}

class TForm_options : public QDialog {
    Q_OBJECT

public:
    explicit TForm_options(const OptionsContext& contexte = {}, QWidget* parent = nullptr);
    ~TForm_options() override;

    void appliquer_textes();

    void FormShow();
    void TrackBar1Change();
    void BitBtn_enregistrerClick();
    void BitBtn_closeClick();

    // "FR", "EN" or "DE" from the language list's text; "EN" for any other.
    static QString code_de_langue(const QString& texte_liste);
    // Index of the language list for a code; -1 for an unknown code.
    static int index_de_code(const QString& code);

    int index_difficulte() const;
    void choisir_difficulte(int index);
    int index_sons() const;
    void choisir_sons(int index);

    Ui::TForm_options* form() const { return ui.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;
    // FormMouseMove: the two buttons' frames back to black.

private:
    std::unique_ptr<Ui::TForm_options> ui;
    OptionsContext contexte;
    QButtonGroup* groupe_difficulte;
    QButtonGroup* groupe_sons;
    ScoreServerField* champ_serveur;
    QString dossier;
    int16_t langue_affichee = 0;
    int16_t difficulte_affichee = 1;
};

extern TForm_options* Form_options;
