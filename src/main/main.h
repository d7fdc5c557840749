#pragma once
// The main window and the whole state of a game.
//
// TForm1 owns everything a game needs: the maze grid, the glouto and the five
// ghost slots, score, lives and level, the timers that carry the timed rules,
// the pictures, the sound handles and the settings in memory. Every game
// operation is an operation of this class. The other windows receive what
// they need from it (the *_context functions below); no global points at it.
//
// The operations are spread over one source file per concern:
//   main.cpp        construction, command line and shutdown
//   game_loop.cpp   the tick scheduler, its start and stop, the animation steps
//   settings.cpp    options, language texts, window size, key bindings
// Later concerns (movement, ghosts, bonuses, drawing, game flow, sound) each
// get their own file in this folder.
//
// Pixel coordinates are those of the play area: (0, 0) is the top-left
// corner of the maze, which covers 702 x 442 pixels (27 x 17 cells of 26).
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "levels/grille.h"
#include "main/aleatoire.h"
#include "main/copie_pixels.h"
#include "main/game_clock.h"
#include "main/masques.h"
#include "main/sprites.h"
#include "threads/shared_value.h"

class Game;
class JoystickDevice;
class MidiPlayer;
class SoundBank;
class Timer;
class Thread_chgmt_glouto;
class Thread_chgmnt_fantomes;
class QCloseEvent;
class QKeyEvent;
class QPainter;
class QResizeEvent;

namespace Ui {
class TForm1;
}

// The running game loop's record: exists while a loop runs.
struct BoucleJeu {
    int16_t index_option = 0;  // last bonus item eaten, for the bonus rules
    int32_t resultat_joystick = -1;
    int64_t prochain = 0;  // time of the next tick, in ms
    uint32_t tics_sans_joystick = 0;
};

class Perdu;

struct PopupPoints {
    int16_t x = 0, y = 0, age = 0;
};

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int NB_FANTOMES_MAX = 5;
    static constexpr int NB_POPUPS = 5;
    static constexpr int NB_SONS = 9;

    // The application folder is the executable's own unless one is given
    // (tests run the window over a folder of their own).
    explicit TForm1(QWidget* parent = nullptr, const QString& dossier_application = QString());
    ~TForm1() override;

    // Records the level file named on the command line (arguments without
    // the program name); the level editor opens it.
    void FormCreate(const QStringList& arguments);
    void quitterClick();
    void FormDestroy();
    void fermer_sons();

    // Sound (sound.cpp): effects by their index in SoundBank's order.
    void jouer(int effet);
    void rejouer(int effet);
    void arreter_sons();

    // Game loop and animation threads.
    void demarrer_boucle();
    void arreter_boucle();
    static int64_t maintenant_ms();
    void avancer_bouche();
    void basculer_images_fantomes();

    // Settings and texts.
    QString extraire_chemin(const QString& chemin, const QString& mode) const;
    void lire_options();
    void charger_langue();
    void appliquer_textes();
    void lire_conf_fenetre();
    void ecrire_conf_fenetre();
    void lire_clavier();

    // ---- Movement and input (glouto_movement.cpp, keyboard.cpp,
    //      joystick_input.cpp) ---------------------------------------------
    // Key codes are the stored ones (4114 Left, 4115 Up, 4116 Right,
    // 4117 Down, 4100 Return, 32 Space, ...), translated from Qt's.
    void FormKeyDown(int touche);
    bool lire_joystick();
    static uint32_t masque_bouton(int n);
    void pas_joystick();
    void Timer_Joystick_PauseTimer();
    bool passage_libre(int y, int x, int plus_haut_code, const QString& sens) const;
    bool aligne(int x, int y) const;
    void pas_glouto();
    void manger_case();
    void effacer_case();

    // The first joystick of the system, kept open; reads also pick up a
    // joystick plugged in later.
    struct FermeJoystick {
        void operator()(JoystickDevice* j) const;
    };
    std::unique_ptr<JoystickDevice, FermeJoystick> joystick;

signals:
    // The player asked for a pause (or resume), or for a bomb, with a key or
    // a joystick button; emitted just before the request is carried out.
    void pauseDemandee();
    void bombeDemandee();

public:
    // ---- Game flow (game_flow.cpp, ghost_placement.cpp) -------------------
    // Connects the game's menu commands and timers; shows the start screen.
    void brancher_partie();
    void new_gameClick();
    void new_game_niv_persosClick();
    void nouvelle_partie();
    void demarrer_niveau();
    void afficher_niveau();
    void placer_figures();
    void ajouter_fantome(int colonne, int ligne, int& nombre);
    void TimerStartLevelTimer();
    // The glouto is caught: run by the ghosts' contact.
    void commencer_mort();
    void mort_glouto();
    void Timer_glouto_diedTimer();
    void Timer_Perdu_touche_FantomeTimer();
    void reprendre_apres_mort();
    void partie_perdue();
    void Timer_anim_End_GameTimer();
    void partie_gagnee();
    void Timer_Anim_Jeu_TermineTimer();
    void proposer_meilleur_score();
    void PauseClick();
    void fin_du_jeuClick();
    void masquer_jeu(bool intro);
    // Pauses a running game, then shows the dialog modally unless the
    // glouto is dying.
    void ouvrir_dialogue(class QDialog* dialogue);
    // Ghosts wanted by the difficulty; a level without a ghost house plays
    // without ghosts.
    int16_t nb_fantomes_partie = 0;

    // ---- Ghosts (ghosts.cpp) -------------------------------------------------
    void pas_fantomes();
    void choisir_direction(Sprites& fantome, bool sans_demi_tour);
    void collision_fantome(Sprites& fantome);
    void fantome_mange(Sprites& fantome);
    // Power pellets and the edible period (power_pellets.cpp).
    // Aims the ghost at the nearest ghost-house cell, searching rings of
    // growing size (tours_max 0: no limit); false leaves its target alone.
    bool chercher_maison(Sprites& fantome, int tours_max);
    void Timer_fant_mangeables1Timer();
    void Timer_fant_mangeables2Timer();
    void Timer_fant_mangeables_preventionTimer();
    void Timer_anim_grosse_pastilleTimer();

    // ---- Power pellets, bonus items, bombs ----------------------------------
    void retirer_option();
    void prochaine_option();
    void basculer_pause();
    void verifier_fin_niveau();
    void activer_grosse_pastille();
    void prendre_option(int i);
    void utiliser_bombe();
    void afficher_score();

    // ---- Drawing (drawing.cpp) --------------------------------------------
    void charger_cases();
    void charger_graphismes();
    void liberer_graphismes(bool fermer_midi);
    void dessiner_grille(QImage& image);
    void dessiner_image();
    void PaintBox_GamePaint(QPainter& ecran, const QRect& zone);
    void FormPaint();
    void ecrire_nombre_lcd(QPainter& zone, int32_t valeur, int chiffres);
    void afficher_niveau_lcd();
    void PaintBox_ViesPaint(QPainter& zone);
    void disposer_fenetre();
    void charger_planches();
    // Sends a command to the MIDI sequencer ("CLOSE soundWin", ...).
    void commande_midi(const QString& commande);
    // Copies a rectangle of the frame image to the screen; the rectangles of
    // the last frame are kept in zones_envoyees.
    void envoyer_ecran(const QRect& zone);
    QList<QRect> zones_envoyees;
    // Sends the gathered rectangles to the screen now; a rectangle whose
    // pixels the screen already shows is left out.
    void vider_ecran();
    // Called by each tick: sends the gathered rectangles when this tick is
    // the one nearest the end of the display frame; true when it sent.
    bool envoyer_ecran_si_du();
    // Outside the game loop, sends the gathered rectangles within a display
    // frame (by a timer).
    void planifier_envoi();
    qint64 ms_depuis_envoi() const;
    static constexpr int PERIODE_ECRAN_MS = 16;
    QList<QRect> a_envoyer;  // gathered by zones_ecran::ajouter
    QElapsedTimer dernier_envoi;
    class QTimer* horloge_ecran = nullptr;

    // Sprite strips of 26 x 26 frames (see drawing.cpp for their layout).
    QImage Img_Glouto, Img_Glouto_Masque, Img_Glouto_Invisible, Img_Glouto_Mort;
    std::array<QImage, 5> Img_fantome;
    std::array<QImage, 4> Img_Fantome_died;
    // The same strips as columns of frames, which the ticks read from.
    std::vector<std::pair<const QImage*, pixels::Colonne>> colonnes_planches;
    QImage img_anim_pastille, img_points;

    // ---- Bonus items, bombs, explosions, score pop-ups (bonus_items.cpp,
    //      explosions.cpp) ------------------------------------------------------
    void brancher_bonus();
    // The item kind (0 cup ... 6 invisibility) of a draw from 0 to 18.
    static int sorte_option(int tirage);
    void Timer_OptionsTimer();
    void Timer_Animer_OptionTimer();
    // Copies frame `image` of the item lying on its cell into both maze images.
    void dessiner_option(int image);
    void Timer_Glouto_MasqueTimer();
    void Timer_Prevention_Glouto_MasqueTimer();
    void Timer_Glouto_InvisibleTimer();
    void Timer_Prevention_Glouto_InvisibleTimer();
    void Timer_explosion_fantomesTimer();
    void PaintBox_OptPaint(QPainter& zone);
    // A 100-point pop-up over the ghost whose top-left corner is (x, y).
    void ajouter_popup(int x, int y);
    void Timer_anim_ptsTimer();

    // ---- Options, keys, about box, help and web links (dialog_commands.cpp) ---
    void brancher_dialogues();
    void optionsClick();
    void Config_clavierClick();
    void a_proposClick();
    void aide_gloutoClick();
    void Site_webClick();
    void versionClick();
    // Left, Up, Right, Down, Return, Space, joystick buttons 1 and 2.
    static constexpr std::array<uint16_t, 8> TOUCHES_DEFAUT{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
    void touches_par_defaut();
    // The help page of the current language: fichier_aide ending in ".htm".
    QString page_aide() const;
    // The game server's host name, the whole text of data/synGame under
    // `dossier` (spaces and line ends around it dropped); empty when unknown.
    static QString lire_serveur(const QString& dossier);
    // "http://" + host + "/" when that is a plain web address, else empty.
    static QString adresse_site(const QString& hote);

    // ---- Level chooser, high scores, online scores (scores.cpp) ---------------
    void brancher_scores();

    // ---- Level editor and level files (level_editor_commands.cpp) -------------
    void brancher_editeur();
    // Shows the level editor modally (pausing a running game); when the
    // player asks to try the level on its grid, plays it at once.
    void open_level_editor();
    // A game on the one level of `level_text` (a level file's text), with
    // the ghosts of the current difficulty. No score is kept; when the game
    // ends (lost, won, ended, or the window closed) the editor comes back.
    void start_test_play(const QByteArray& level_text);
    void end_test_play();
    bool in_test_play() const { return !test_level_text.isEmpty(); }

    Ui::TForm1* form() const { return ui.get(); }

    // ---- Game state -------------------------------------------------------
    QString dossier_appli;
    QList<int16_t> codes_niveau;
    QPixmap image_coeur;
    std::array<QPixmap, 11> images_lcd;
    std::array<QPixmap, 7> images_options;
    QPixmap image_bombe;
    uint16_t graphismes_charges = 0;
    SharedValue<int16_t> image_bouche{0};
    SharedValue<uint8_t> sens_bouche{0};
    QRect rect_source{0, 0, 702, 442};
    QRect rect_ecran;
    uint16_t pas_fantome_defaut = 1;
    std::unique_ptr<BoucleJeu> boucle_active;
    std::unique_ptr<Thread_chgmt_glouto> thread_bouche;
    std::unique_ptr<Thread_chgmnt_fantomes> thread_fantomes;
    QList<uint16_t> cols_grosses_pastilles, lignes_grosses_pastilles;
    uint16_t image_grosse_pastille = 0;
    uint16_t intervalle_grosse_pastille = 0;
    uint16_t option_col = 0, option_lig = 0, option_dessous = 0;
    uint8_t option_presente = 0;
    uint16_t nb_bombes = 0, image_explosion = 0, etat_masque = 0, etat_invisible = 0;
    int16_t intervalle_masque = 0, intervalle_invisible = 0;
    uint16_t option_etape = 0;
    uint16_t case_option_a_rafraichir = 0;
    std::array<QPoint, NB_POPUPS> zones_a_rafraichir{};
    uint16_t nb_zones_a_rafraichir = 0;
    uint16_t case_option_a_redessiner = 0;
    std::unique_ptr<Perdu> perdu;
    uint8_t sans_points = 0;
    uint8_t sons_fermes = 0;
    std::unique_ptr<Game> plateau;
    QByteArray separateurs_lignes;
    QByteArray entete_niveaux_persos;
    QStringList textes_langue;
    uint16_t nb_colonnes = 0, nb_lignes = 0;
    uint16_t origine_x = 0, origine_y = 0;
    uint16_t taille_case = 0;
    uint16_t cle_niveaux = 0, cle_conf = 0, cle_options = 0, cle_scores = 0;
    std::array<QPixmap, 12> bitmaps_cases;
    QStringList noms_ressources_cases, noms_affiches_cases;
    SharedValue<uint8_t> etat_partie{2};
    uint16_t delai_jeu = 10;
    Sprites glouto;
    std::array<Sprites, NB_FANTOMES_MAX> fantomes{};
    SharedValue<int16_t> nb_fantomes{0};
    Grille grille{};
    SharedValue<uint16_t> delai_bouche{120};
    SharedValue<uint16_t> delai_fantomes{40};
    uint16_t pastilles_restantes = 0;
    uint8_t attente_depart = 0;
    uint16_t niveau = 0;
    uint16_t nb_niveaux = 0;
    Masque masque_glouto{}, masque_fantome{};
    uint16_t vies = 0;
    QString fichier_niveaux;
    // The level played by a test game, empty otherwise; a new game started
    // any other way drops it.
    QByteArray test_level_text;
    QByteArray pending_test_level;
    QString code_langue;
    QString fichier_aide;  // help file of the current language (.hlp)
    QString difficulte;
    uint16_t choix_sons = 0;
    int16_t largeur_labyrinthe = 0, hauteur_labyrinthe = 0;
    uint16_t portee_fantomes = 0;
    uint16_t passage_tunnel = 0, tunnel_x = 0, tunnel_y = 0;
    uint8_t ouvert_avec_fichier = 0;
    QString fichier_ligne_commande;
    QString version;
    uint8_t joystick_present = 0;
    QString dernier_bouton_bombe, dernier_bouton_pause;
    int32_t joystick_id = 0, joy_x_min = 0, joy_y_min = 0, joy_x_max = 0, joy_y_max = 0;
    QPixmap image_glouto_mort;
    std::array<uint16_t, 8> touches{};
    uint8_t capture_joystick = 0;
    int32_t score = 0;
    std::array<PopupPoints, NB_POPUPS> popups{};
    uint16_t nb_popups = 0;
    uint16_t largeur_points = 0, hauteur_points = 0;
    int16_t image_mort = 0;
    int16_t code_premiere_option = 0;

    Aleatoire aleatoire;
    std::unique_ptr<SoundBank> sons;
    std::unique_ptr<MidiPlayer> midi;
    // Off-screen surfaces: the maze as eaten so far, and the frame.
    QImage img_cache_level, img_mem;
    // What the play area shows: each paint of the play area copies the
    // rectangles it painted here, so a rectangle sent again unchanged (a
    // figure standing still, a power pellet between two frames) costs no
    // repaint of the play area and of the panels above it.
    QImage img_ecran;

    // The game's clock: the pause and an open menu hold it. Every timer below
    // but Timer_Joystick_Pause counts on it, and the ticks wait while it is
    // held.
    GameClock* game_clock = nullptr;
    // Menus of the main window now open (a submenu counts too).
    int open_menus = 0;

    // ---- Timers (all start disabled; intervals as designed) ----------------
    Timer* TimerStartLevel;
    Timer* Timer_glouto_died;
    Timer* Timer_Perdu_touche_Fantome;
    Timer* Timer_anim_End_Game;
    Timer* Timer_Anim_Jeu_Termine;
    Timer* Timer_Joystick_Pause;
    Timer* Timer_anim_grosse_pastille;
    Timer* Timer_fant_mangeables1;
    Timer* Timer_fant_mangeables2;
    Timer* Timer_fant_mangeables_prevention;
    Timer* Timer_Options;
    Timer* Timer_Animer_Option;
    Timer* Timer_Glouto_Masque;
    Timer* Timer_Prevention_Glouto_Masque;
    Timer* Timer_Glouto_Invisible;
    Timer* Timer_Prevention_Glouto_Invisible;
    Timer* Timer_explosion_fantomes;
    Timer* Timer_anim_pts;

signals:
    // The effect streams have just been closed.
    void sonsFermes();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormClose();
    void creer_timers();
    void tic();

    std::unique_ptr<Ui::TForm1> ui;
    class QTimer* horloge_tics = nullptr;
    bool destruction_faite = false;
};

// ---- What the other windows receive from the main window ------------------
// Each function fills in the context of one kind of window
// (dialogs/dialog_context.h) from `fenetre`, which must outlive the windows
// built with it.
struct DialogContext;
struct AboutContext;
struct KeysContext;
struct OptionsContext;
struct ChooserContext;
struct EditorContext;
// dialog_commands.cpp. The plain context serves the message box and the
// score dialog.
DialogContext dialog_context(TForm1& fenetre);
AboutContext about_context(TForm1& fenetre);
KeysContext keys_context(TForm1& fenetre);
// A language saved in the options reaches every window at once.
OptionsContext options_context(TForm1& fenetre);
// scores.cpp
ChooserContext chooser_context(TForm1& fenetre);
// level_editor_commands.cpp. The level file named on the command line is
// handed over once: the main window then forgets it.
EditorContext editor_context(TForm1& fenetre);
// ---- End of what the other windows receive -------------------------------
