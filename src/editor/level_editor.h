#pragma once
// The level editor: one level of one personal level file at a time, painted
// cell by cell with the mouse on a 27 x 17 grid of 26-pixel cells (top-left
// cell at pixel 24, 85 of the window), with optional mirror symmetry. The
// editing state lives in GrilleEditeur, the file text rules in
// levels/fichier_niveaux.h, the state kept between runs in EtatEditeur.
//
// The questions, the file dialogs and the modal run at start-up go through
// replaceable functions so that tests can answer them.
//
// A save refused by the playability rules leaves the cells at fault framed
// in red on the grid until the next stroke or level. Test play closes the
// window with the result TEST_PLAY and the level on the grid in
// level_for_test_play(); the window keeps its grid, file and history as
// they are, for the main window shows it again when the test game ends.
//
// It receives the language texts and code, the application folder, the
// personal level header, the level file named on the command line and the
// way to show itself from the main window (EditorContext).
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/dialog_context.h"
#include "editor/editor_grid.h"
#include "levels/game.h"

namespace Ui {
class Tform_editeur_niveaux;
}

class Tform_editeur_niveaux : public QDialog {
    Q_OBJECT

public:
    // Pixel of the window where the grid's top-left cell starts.
    static constexpr int ORIGINE_X = 24;
    static constexpr int ORIGINE_Y = 85;
    // Result of exec() when the player asked to try the level.
    static constexpr int TEST_PLAY = 2;
    static constexpr int TEXT_UNDO = 143;
    static constexpr int TEXT_REDO = 144;
    static constexpr int TEXT_TEST_PLAY = 145;

    explicit Tform_editeur_niveaux(const EditorContext& contexte = {}, QWidget* parent = nullptr);
    ~Tform_editeur_niveaux() override;

    void appliquer_textes();

    // Actions "chargement éditeur", "open file" and "load level"; the
    // request is path, level, vertical and horizontal symmetry ("0" or "1").
    void demande_ouverture(const QString& action, const QStringList& requete = {});
    bool charger_fichier_editeur(const QString& chemin, bool montrer_message);
    // false when the action must not go on: the user cancelled, or asked
    // to save and the save did not happen.
    bool question_enregistrer();
    // true when the level is in its file.
    bool enregistrer_niveau();
    void nouveau_niveau();
    void supprimer_niveau();
    void charger_niveau();
    void ouvrir_fichier();
    void nouveau_fichier();
    void sauver_etat_editeur();

    void undo();
    void redo();
    void start_test_play();
    // A one-level set holding the level on the grid, as a level file's text.
    QByteArray level_for_test_play() const;
    // The cells framed after a refused save, as (column, row).
    const QList<QPoint>& flagged_cells() const { return flagged; }

    // Pixel (x, y) of the window: paints the cell under it and its mirrors.
    void dessiner_case(int x, int y, int16_t code);
    void redessiner_cases();
    QString nom_fichier_affiche() const;

    Ui::Tform_editeur_niveaux* form() const { return ui.get(); }

    // Answer of a yes/no/cancel question: "oui", "non" or "annuler".
    std::function<QString(const QString& question, const QString& titre)> poser_question;
    // The path chosen in a file dialog, empty when cancelled.
    std::function<QString()> choisir_fichier_ouvrir;
    std::function<QString()> choisir_fichier_enregistrer;

    Game jeu;
    GrilleEditeur grille;
    QString fichier_courant;
    QByteArray texte_fichier;
    uint16_t niveau_courant = 1;
    uint16_t nb_niveaux_editeur = 1;
    uint16_t niveau_en_attente = 0;
    uint16_t enregistrement_silencieux = 0;
    uint16_t peinture = 0;
    Qt::MouseButton bouton_peinture = Qt::LeftButton;
    QString mot_niveau = QStringLiteral("Niveau");
    QImage img_mem;
    bool modifie() const { return grille.modifie(); }

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    static bool dans_grille(int x, int y);
    QString texte(int n) const;
    QString dossier_appli() const;
    // Line 0 of the personal level files written and read.
    QByteArray entete() const;
    void message(int n) const;
    void message(const QString& texte_message) const;
    void rafraichir_nom_fichier();
    void rafraichir_label_niveau();
    void remplir_liste(int nombre);
    void ajouter_niveau_liste();
    void dessiner_tuile(int ligne, int colonne);
    void dessiner_lignes_grille();
    void peindre_sous(int x, int y);
    void effacer_survols();
    void PaintBox1Paint(QPainter& p);
    void enregistrer_type_niv();
    void flag_cells(const QList<QPoint>& cells);
    void refresh_history_buttons();
    void walk_history(bool (GrilleEditeur::*step)());
    // Frames the cells at fault and tells why when the level on the grid
    // breaks a playability rule (true); otherwise clears the frames.
    bool refuse_unplayable();
    // Level `numero` of the current file's text; false when it cannot be read.
    bool read_level(int numero, QList<int16_t>& codes) const;

    std::unique_ptr<Ui::Tform_editeur_niveaux> ui;
    EditorContext contexte;
    std::array<QPixmap, 12> tuiles;
    bool deja_montre = false;
    bool test_play_requested = false;
    QList<QPoint> flagged;
};

extern Tform_editeur_niveaux* form_editeur_niveaux;
