#pragma once
// The level chooser: a small modal window listing the five personal level
// files used most recently (data/inf001), one row each, with a button to
// browse for another file and, when scores are wanted, one for the built-in
// level set.
//
//   mode "PLAY"              the chosen file is played at once
//   mode "MEILLEURS_SCORES"  the score dialog shows the chosen set's table
//
// Every file chosen goes to the top of data/inf001, which keeps at most five
// paths, most recent first, none twice. Rows show only files that still
// exist. The window's height follows the number of rows at each show.
//
// The caller sets mode_choix and proprietaire before showing the window;
// both go back to "PLAY" and none (the main window) when it closes.
//
// It receives the language texts, the application folder, the focus of the
// main window and the start of a game (ChooserContext).
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/dialog_context.h"
#include "platform/toolkit.h"

class QLabel;

namespace Ui {
class TForm_choose_niveau;
}

class TForm_choose_niveau : public QDialog {
    Q_OBJECT

public:
    static constexpr int NB_RECENTS = 5;
    static constexpr int16_t HAUTEUR_IMAGE = 26;
    static constexpr int16_t ECART_LIGNES = 5;

    explicit TForm_choose_niveau(const ChooserContext& contexte = {}, QWidget* parent = nullptr);
    ~TForm_choose_niveau() override;

    void appliquer_textes();

    // Puts `chemin` at the top of data/inf001.
    void ajouter_recent(const QString& chemin);
    // Paths longer than 60 characters: first 25, " ... ", last 30.
    static QString raccourcir_chemin(const QString& chemin);

    // Lays the window out for the mode and the recent files (run at show).
    void FormShow();
    // Row n (1 to 5) under the mouse; 0 for none.
    void survoler_ligne(int n);
    // The row under the mouse at height y of PaintBox1.
    static int ligne_a_hauteur(int y);
    void Panel_nivClick(int n);
    void Btn_LoadLevelClick();
    void BitBtn_Glouto2005Click();

    Ui::TForm_choose_niveau* form() const { return ui.get(); }
    QString dossier_application() const;

    QString mode_choix = QStringLiteral("PLAY");
    // Gets the keyboard focus back when the window closes; none: the main
    // window.
    QPointer<QWidget> proprietaire;
    std::array<QString, NB_RECENTS> derniers_fichiers;
    int16_t ligne_survolee = 0;
    int16_t nb_lignes = 0;

    // The file dialog; tests put their own.
    std::function<QString(QWidget*, const toolkit::DialogueFichier&)> OpenDialog1 =
        toolkit::dialogue_ouvrir;

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    // Runs the mode's action on a chosen path (empty: the built-in set).
    void choisir(const QString& chemin);
    QLabel* panneau(int n) const;
    void PaintBox1Paint(QPainter& p);

    std::unique_ptr<Ui::TForm_choose_niveau> ui;
    ChooserContext contexte;
    QString dossier;
    QPixmap image_normale, image_survolee;
};

extern TForm_choose_niveau* Form_choose_niveau;
