#pragma once
// The score dialog: the ten best scores of one difficulty mode of one level
// set (the built-in set, or a personal level file), name entry for a score
// that has just earned a place, reset of a mode, and the online submission
// of the built-in table.
//
// The block rules live in store/scores.h. The dialog caches the block of the
// set shown (`niveau_charge` names it) and re-reads the disk before every
// save; its label always names the set shown, which is the one a reset
// clears. Scores are shown on seven digits, empty places as zeros. A name
// entry runs from commencer_saisie() to enregistrer_scores(); any redisplay
// (afficher_scores) drops a pending entry, and leaving the dialog during an
// entry asks whether to keep the score. The name field takes only what the
// Latin-1 score files can hold. Closing the dialog, or a finished game that
// earns no place, brings the built-in set back. The online submission is in
// score_submission.h.
//
// It receives the language texts and code, the application folder, the
// personal level header and the focus of the main window (DialogContext).
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

#include "dialogs/dialog_context.h"

class QLineEdit;
class ScoreClient;

namespace Ui {
class TForm_meilleurs_scores;
}

class TForm_meilleurs_scores : public QDialog {
    Q_OBJECT

public:
    explicit TForm_meilleurs_scores(const DialogContext& contexte = {}, QWidget* parent = nullptr);
    ~TForm_meilleurs_scores() override;

    void appliquer_textes();

    // The block of the set shown (and in `reste` the level lines of a
    // personal file); the cached one unless `forcer` or another set is shown.
    QByteArray charger_scores(QByteArray& reste, bool forcer);
    void afficher_scores();
    void commencer_saisie();
    void decaler_affichage();
    bool enregistrer_scores(bool reinitialiser);

    // End of a game on `fichier_niveaux` (empty: the built-in set) in mode
    // `difficulte`: when `score` earns a place, gets the name entry ready and
    // returns the place, else 0. proposer_meilleur_score() then shows the
    // dialog modally.
    int preparer_meilleur_score(const QString& fichier_niveaux, const QString& difficulte,
                                int32_t score);
    void proposer_meilleur_score(const QString& fichier_niveaux, const QString& difficulte,
                                 int32_t score);

    // The congratulation shown when the dialog opens for a name entry.
    QString texte_felicitations() const;

    void BitBtn_EnregistrerClick();
    void BitBtn_FermerClick();
    void BitBtn_InitClick();
    void BitBtn_ChargerClick();
    void BitBtn_WebClick();
    void ComboBox_NiveauChange(int index);

    Ui::TForm_meilleurs_scores* form() const { return ui.get(); }
    ScoreClient& IdHTTP1() const { return *client; }

    QString dossier_application;
    QString niveau_affiche;  // empty: the built-in set
    QString niveau_charge = QStringLiteral("NONE");
    QByteArray bloc_cache;
    int16_t rang_nouveau = 0;
    int32_t nouveau_score = 0;
    int16_t mode_saisie = 0;

    void done(int resultat) override;
    // During a name entry, asks whether to keep the new score first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString texte(int n) const;
    QString code_langue() const;
    // "Glouto 2005" or the personal file's name: the set whose table is shown.
    QString nom_niveau_affiche() const;
    QLineEdit* nom(int place) const;
    QLineEdit* score(int place) const;
    void montrer_place(int place, const QString& nom_place, const QString& score_place);
    void message(int n) const;
    QByteArray entete_personnel() const;
    void ComboBox_Niveau_montrer(int index);

    std::unique_ptr<Ui::TForm_meilleurs_scores> ui;
    std::unique_ptr<ScoreClient> client;
    DialogContext contexte;
};

extern TForm_meilleurs_scores* Form_meilleurs_scores;
