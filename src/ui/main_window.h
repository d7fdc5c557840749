#pragma once
// The main window: it shows a game of the game model and plays it.
//
// TForm1 owns the game model (src/model: the state and every rule of a
// game), turns keys, the joystick and menu commands into the model's
// commands, advances it by one tick period on each tick of its precise
// timer, and turns the model's events into pictures, panels and sounds.
// Beyond the model it holds what drawing needs (pictures, off-screen
// surfaces, the animation frames the two animation threads step, the last
// places figures were drawn), the settings and texts in memory, and the
// platform handles (sound, MIDI, joystick).
// The other windows receive what they need from it (the *_context
// functions at the end); no global points at it.
//
// The operations are spread over one source file per concern:
//   main.cpp                  construction, command line and shutdown
//   game_loop.cpp             the tick timer, the animation threads' steps
//   game_flow.cpp             new game, the model's events, panels, pause, end
//   drawing.cpp               the maze, the frame, the status bar, the layout
//   keyboard.cpp, joystick_input.cpp   input to commands
//   settings.cpp              options, language texts, window size, key bindings
//   sound.cpp                 effects and music
//   dialog_commands.cpp, scores.cpp, level_editor_commands.cpp   menu commands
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
#include "ui/pixel_copy.h"
#include "platform/game_clock.h"
#include "model/game_model.h"
#include "ui/shared_value.h"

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
class Perdu;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int NB_FANTOMES_MAX = GameState::MAX_GHOSTS;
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
    void ouvrir_sons();
    void jouer(int effet);
    void rejouer(int effet);
    void arreter_sons();

    // ---- The game (game_loop.cpp, game_flow.cpp) ---------------------------
    // The game model: every piece of a game's state and every rule.
    const GameModel& game() const { return model; }
    // The same, to set up a position: for tests only.
    GameModel& model_for_tests() { return model; }
    // The tick timer runs while the model has something timed to do.
    void demarrer_boucle();
    void arreter_boucle();
    bool boucle_en_cours() const;
    static int64_t maintenant_ms();
    // Steps of the two animation threads.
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

    // ---- Input (keyboard.cpp, joystick_input.cpp) ------------------------
    // Key codes are the stored ones (4114 Left, 4115 Up, 4116 Right,
    // 4117 Down, 4100 Return, 32 Space, ...), translated from Qt's.
    void FormKeyDown(int touche);
    bool lire_joystick();
    static uint32_t masque_bouton(int n);
    // Reads the joystick on a tick; false when there is none to read.
    bool pas_joystick();
    void Timer_Joystick_PauseTimer();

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
    // ---- Game flow (game_flow.cpp) ------------------------------------------
    // Connects the game's menu commands; shows the start screen.
    void brancher_partie();
    void new_gameClick();
    void new_game_niv_persosClick();
    void nouvelle_partie();
    // Plays `setup` in the window (nouvelle_partie builds it from the
    // settings; tests give their own).
    void jouer_partie(const GameSetup& setup);
    // What the model reported: pictures, panels, sounds.
    void handle_report(const Report& report);
    // After a command or a lapse of game time: the model's events shown,
    // then suivre_phase().
    void suivre_modele();
    // The threads run while the game is played, and the tick timer while
    // the model has something timed to do.
    void suivre_phase();
    void proposer_meilleur_score();
    void PauseClick();
    // Pauses a running game, or resumes a paused one.
    void basculer_pause();
    void utiliser_bombe();
    void fin_du_jeuClick();
    // Leaves the game being played: the model stops, the start screen shows.
    void abandonner_partie();
    void masquer_jeu(bool intro);
    // Pauses a running game, then shows the dialog modally unless the
    // glouto is dying.
    void ouvrir_dialogue(class QDialog* dialogue);

    // ---- Drawing (drawing.cpp) --------------------------------------------
    void charger_cases();
    void charger_graphismes();
    void liberer_graphismes(bool fermer_midi);
    void dessiner_grille(QImage& image);
    // The tile of a cell as the grid holds it (a bonus item with its frame),
    // in the maze image and the frame.
    void dessiner_case(int ligne, int colonne);
    void dessiner_grosses_pastilles();
    void dessiner_image();
    void PaintBox_GamePaint(QPainter& ecran, const QRect& zone);
    void ecrire_nombre_lcd(QPainter& zone, int32_t valeur, int chiffres);
    void afficher_score();
    void afficher_niveau_lcd();
    void PaintBox_ViesPaint(QPainter& zone);
    void PaintBox_OptPaint(QPainter& zone);
    void disposer_fenetre();
    void charger_planches();
    // Sends a command to the MIDI sequencer ("CLOSE soundWin", ...).
    void commande_midi(const QString& commande);
    // Copies a rectangle of the frame image to the screen; the rectangles of
    // the last frame are kept in zones_envoyees.
    void envoyer_ecran(const QRect& zone);
    QList<QRect> zones_envoyees;
    // Sends the gathered rectangles to the screen now.
    void vider_ecran();
    // Outside the game loop, sends the gathered rectangles within a display
    // frame (by a timer).
    void planifier_envoi();
    qint64 ms_depuis_envoi() const;
    static constexpr int PERIODE_ECRAN_MS = 16;
    // The wake period of the tick timer while figures move (a display frame)
    // and while nothing but the animation frames changes.
    static constexpr int PERIODE_IMAGE_MS = 20;
    static constexpr int PERIODE_CALME_MS = 40;
    // The ticks one wake of the tick timer runs now.
    int tics_par_reveil() const;
    QList<QRect> a_envoyer;  // gathered by zones_ecran::ajouter
    QElapsedTimer dernier_envoi;
    class QTimer* horloge_ecran = nullptr;
    // Where a pop-up of the model is drawn: its rectangle in the play area.
    QRect place_popup(const Popup& popup) const;

    // Sprite strips of 26 x 26 frames (see drawing.cpp for their layout).
    QImage Img_Glouto, Img_Glouto_Masque, Img_Glouto_Invisible, Img_Glouto_Mort;
    std::array<QImage, 5> Img_fantome;
    std::array<QImage, 4> Img_Fantome_died;
    // The same strips as columns of frames, which the ticks read from.
    std::vector<std::pair<const QImage*, pixels::Colonne>> colonnes_planches;
    QImage img_anim_pastille, img_points;

    // ---- Options, keys, about box, help and web links (dialog_commands.cpp) ---
    void brancher_dialogues();
    void optionsClick();
    void Config_clavierClick();
    void a_proposClick();
    void aide_gloutoClick();
    void Site_webClick();
    void versionClick();
    void touches_par_defaut();
    // The help page of the current language: fichier_aide ending in ".htm".
    QString page_aide() const;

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

    // ---- Settings, texts and files --------------------------------------------
    QString dossier_appli;
    QByteArray separateurs_lignes;
    QByteArray entete_niveaux_persos;
    QStringList textes_langue;
    uint16_t cle_niveaux = 0, cle_conf = 0, cle_options = 0, cle_scores = 0;
    uint16_t delai_jeu = 10;
    QString fichier_niveaux;
    // The level played by a test game, empty otherwise; a new game started
    // any other way drops it.
    QByteArray test_level_text;
    QByteArray pending_test_level;
    QString code_langue;
    QString fichier_aide;  // help file of the current language (.hlp)
    QString difficulte;
    uint16_t choix_sons = 0;
    uint8_t ouvert_avec_fichier = 0;
    QString fichier_ligne_commande;
    QString version;
    uint8_t joystick_present = 0;
    QString dernier_bouton_bombe, dernier_bouton_pause;
    int32_t joystick_id = 0, joy_x_min = 0, joy_y_min = 0, joy_x_max = 0, joy_y_max = 0;
    std::array<uint16_t, 8> touches{};
    uint8_t capture_joystick = 0;
    uint8_t sons_fermes = 0;

    // ---- What drawing needs ---------------------------------------------------
    QPixmap image_coeur;
    std::array<QPixmap, 11> images_lcd;
    std::array<QPixmap, 7> images_options;
    QPixmap image_bombe;
    QPixmap image_glouto_mort;
    uint16_t graphismes_charges = 0;
    std::array<QPixmap, 12> bitmaps_cases;
    QStringList noms_ressources_cases, noms_affiches_cases;
    QRect rect_source{0, 0, MAZE_WIDTH, MAZE_HEIGHT};
    QRect rect_ecran;
    // The glouto's mouth frame (0 to 2) and the way it goes, the ghosts'
    // body frames (0 or 1): stepped by the animation threads.
    SharedValue<int16_t> image_bouche{0};
    SharedValue<uint8_t> sens_bouche{0};
    std::array<SharedValue<uint16_t>, NB_FANTOMES_MAX> images_fantomes{};
    SharedValue<uint16_t> delai_bouche{120};
    SharedValue<uint16_t> delai_fantomes{40};
    // What the animation threads read: 0 while a game is played (they run),
    // 1 paused, 2 otherwise.
    SharedValue<uint8_t> etat_partie{2};
    // A figure as the frame shows it: its place and the frame of its strip.
    struct FigureDessinee {
        QPoint place;
        const QImage* planche = nullptr;
        QRect source;
        bool operator==(const FigureDessinee&) const = default;
    };
    // The figures (glouto first, then the ghosts) and pop-ups as the frame
    // shows them: the next frame wipes and sends only those that changed.
    std::vector<FigureDessinee> figures_dessinees;
    QList<QRect> popups_dessines;
    // Cells redrawn in the frame since the last one (a figure on them is
    // drawn again).
    QList<QRect> cases_retouchees;
    // The frame no longer shows the figures (a new maze, a fresh frame):
    // the next one draws them all.
    void oublier_figures();
    std::unique_ptr<Perdu> perdu;
    std::unique_ptr<Thread_chgmt_glouto> thread_bouche;
    std::unique_ptr<Thread_chgmnt_fantomes> thread_fantomes;

    std::unique_ptr<SoundBank> sons;
    std::unique_ptr<MidiPlayer> midi;
    // Off-screen surfaces: the maze as eaten so far, and the frame.
    QImage img_cache_level, img_mem;

    // The pause and an open menu hold the game: while held the window does
    // not advance the model, so nothing moves and the timed rules wait.
    GameClock* game_clock = nullptr;
    // Menus of the main window now open (a submenu counts too).
    int open_menus = 0;
    // Reads the joystick's pause button while the game is paused: every
    // 20 ms with a joystick, every second to find one plugged in without.
    Timer* Timer_Joystick_Pause = nullptr;
    static constexpr int PERIODE_JOYSTICK_MS = 20;
    static constexpr int PERIODE_SANS_JOYSTICK_MS = 1000;

signals:
    // The effect streams have just been closed.
    void sonsFermes();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormClose();
    void tic();
    // Writes the game's replay where GLOUTO_RECORD_REPLAY says (tests).
    void enregistrer_replay() const;

    GameModel model;
    uint32_t tics_sans_joystick = 0;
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
