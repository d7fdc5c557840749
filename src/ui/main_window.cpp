#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include "ui/game_over_animation.h"
#include "platform/midi_player.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "store/player_files.h"
#include "ui/ghost_animation_thread.h"
#include "ui/mouth_animation_thread.h"
#include "ui_main_window.h"

namespace {
// Line 0 of every personal level file; files are accepted only when they
// begin with it.
constexpr char ENTETE_NIVEAUX_PERSOS[] =
    "Niveaux persos - Glouto 2005 - niveaux personnels du joueur";
}  // namespace

TForm1::TForm1(QWidget* parent, const QString& dossier_application)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    // 1. Components from the form resource.
    ui->setupUi(this);
    // The pause and open menus hold the game; the joystick's pause button is
    // read on real time, as the game is then held.
    game_clock = new GameClock(this);
    Timer_Joystick_Pause = new Timer(this, 20, false);
    charger_planches();
    for (QWidget* panneau :
         {static_cast<QWidget*>(ui->Panel_Level), static_cast<QWidget*>(ui->Panel_Pause),
          static_cast<QWidget*>(ui->Panel_Win), static_cast<QWidget*>(ui->Panel_Lost)}) {
        panneau->hide();
    }
    connect(ui->quitter, &QAction::triggered, this, &TForm1::quitterClick);
    brancher_partie();
    brancher_dialogues();
    brancher_scores();
    brancher_editeur();
    connect(Timer_Joystick_Pause, &Timer::timeout, this, &TForm1::Timer_Joystick_PauseTimer);
    setFocusPolicy(Qt::StrongFocus);  // the game's keys come to the window

    // 2. Members start empty (their initialisers). 3. Separators and header.
    separateurs_lignes = QByteArray("\r\n");
    entete_niveaux_persos = QByteArray(ENTETE_NIVEAUX_PERSOS);

    // 4. Constants.
    cle_niveaux = 149;
    cle_conf = 58;
    cle_options = 71;
    cle_scores = 162;
    delai_jeu = 10;
    delai_bouche = 120;
    delai_fantomes = 40;
    code_langue = QStringLiteral("FR");

    // 5. and 6.
    difficulte = QStringLiteral("1");
    choix_sons = 0;
    version = QStringLiteral("1.1");

    // 7.
    dossier_appli = dossier_application.isEmpty()
                        ? player_files::application_folder(extraire_chemin(
                              QCoreApplication::applicationFilePath(), QStringLiteral("dossier")))
                        : dossier_application;
    if (!dossier_appli.endsWith(QLatin1Char('/'))) {
        dossier_appli += QLatin1Char('/');
    }
    // What a write cut short by a crash left beside the player's files.
    player_files::remove_leftovers(dossier_appli);

    // 8.
    graphismes_charges = 0;

    // 9. Settings and texts.
    lire_options();
    charger_langue();
    appliquer_textes();

    // 10. Play area and the two off-screen surfaces.
    const int largeur = MAZE_WIDTH;
    const int hauteur = MAZE_HEIGHT;
    ui->PaintBox_Game->resize(largeur, hauteur);
    img_cache_level = QImage(largeur, hauteur, QImage::Format_RGB32);
    img_mem = QImage(largeur, hauteur, QImage::Format_RGB32);
    img_cache_level.fill(Qt::black);
    img_mem.fill(Qt::black);
    rect_source = QRect(0, 0, ui->PaintBox_Game->width(), ui->PaintBox_Game->height());

    // 11. The window never gets smaller than the play area and status bar.
    setMinimumSize(ui->PaintBox_Game->width() + 6,
                   ui->PaintBox_Game->height() + ui->Panel_Infos_Partie->height() + 28);
    resize(722, 466 + menuBar()->sizeHint().height());

    // 12. Layout, window size, maze tiles.
    disposer_fenetre();
    lire_conf_fenetre();
    charger_cases();

    // 13. to 15.: the game model owns the geometry, the random generator
    // and the collision silhouettes.

    // 16. The lost panel covers the window from its top-left corner.
    ui->Panel_Lost->move(0, 0);

    // 17. File type registration: its own layer.

    // 18. Joystick.
    joystick_present = lire_joystick();

    // 19. Key bindings.
    lire_clavier();

    // 20. Sound streams.
    sons_fermes = 0;
    sons = std::make_unique<SoundBank>([this] { return choix_sons == 0; });
    midi = std::make_unique<MidiPlayer>();

    FormCreate(QCoreApplication::arguments().mid(1));
}

TForm1::~TForm1() {
    FormDestroy();
    model.stop();
    suivre_phase();
}

void TForm1::FormCreate(const QStringList& arguments) {
    if (!arguments.isEmpty()) {
        ouvert_avec_fichier = 1;
        // Kept whole: the editor remembers it for the next start, which
        // may be from another folder.
        fichier_ligne_commande = QFileInfo(arguments.first()).absoluteFilePath();
    } else {
        ouvert_avec_fichier = 0;
    }
}

void TForm1::quitterClick() {
    // Leaving a test game goes back to the editor and its unsaved level.
    if (in_test_play()) {
        end_test_play();
        return;
    }
    enregistrer_replay();
    liberer_graphismes(true);
    graphismes_charges = 0;
    model.stop();
    suivre_phase();
    fermer_sons();
    QCoreApplication::quit();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (in_test_play()) {
        event->ignore();
        end_test_play();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::FormClose() {
    if (model.state().phase != Phase::Stopped) {
        enregistrer_replay();
    }
    model.stop();
    suivre_phase();
    commande_midi(QStringLiteral("CLOSE soundLost2"));
    commande_midi(QStringLiteral("CLOSE soundWin"));
    fermer_sons();
}

void TForm1::FormDestroy() {
    if (destruction_faite) {
        return;
    }
    destruction_faite = true;
    bitmaps_cases = {};
    if (etat_partie == 0) {
        liberer_graphismes(true);
    }

    ecrire_conf_fenetre();
}
