#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include "platform/midi_player.h"
#include "platform/sound_bank.h"
#include "platform/timer.h"
#include "store/player_files.h"
#include "ui/animation_thread.h"
#include "ui/game_over_animation.h"
#include "ui_main_window.h"

namespace {
// Line 0 of every personal level file; files are accepted only when they
// begin with it.
constexpr char PERSONAL_LEVELS_HEADER[] =
    "Niveaux persos - Glouto 2005 - niveaux personnels du joueur";
}  // namespace

MainWindow::MainWindow(QWidget* parent, const QString& given_app_folder)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()) {
    // 1. Components from the form resource.
    ui->setupUi(this);
    // The pause and open menus hold the game; the joystick's pause button is
    // read on real time, as the game is then held.
    game_clock = new GameClock(this);
    Timer_Joystick_Pause = new Timer(this, 20, false);
    load_sprite_strips();
    for (QWidget* panel :
         {static_cast<QWidget*>(ui->Panel_Level), static_cast<QWidget*>(ui->Panel_Pause),
          static_cast<QWidget*>(ui->Panel_Win), static_cast<QWidget*>(ui->Panel_Lost)}) {
        panel->hide();
    }
    connect(ui->quit, &QAction::triggered, this, &MainWindow::quitClick);
    connect_game();
    connect_dialogs();
    connect_scores();
    connect_editor();
    connect(Timer_Joystick_Pause, &Timer::timeout, this, &MainWindow::Timer_Joystick_PauseTimer);
    setFocusPolicy(Qt::StrongFocus);  // the game's keys come to the window

    // 2. Members start empty (their initialisers). 3. Separators and header.
    line_separators = QByteArray("\r\n");
    personal_levels_header = QByteArray(PERSONAL_LEVELS_HEADER);

    // 4. Constants.
    levels_file_key = 149;
    config_file_key = 58;
    options_file_key = 71;
    scores_file_key = 162;
    game_delay = 10;
    mouth_delay = 120;
    ghost_delay = 40;
    language_code = QStringLiteral("FR");

    // 5. and 6.
    difficulty = QStringLiteral("1");
    sound_choice = 0;
    version = QStringLiteral("1.1");

    // 7.
    app_folder = given_app_folder.isEmpty()
                     ? player_files::application_folder(extract_path(
                           QCoreApplication::applicationFilePath(), QStringLiteral("folder")))
                     : given_app_folder;
    if (!app_folder.endsWith(QLatin1Char('/'))) {
        app_folder += QLatin1Char('/');
    }
    // What a write cut short by a crash left beside the player's files.
    player_files::remove_leftovers(app_folder);

    // 8.
    graphics_loaded = 0;

    // 9. Settings and texts.
    read_options();
    load_language();
    apply_texts();

    // 10. Play area and the two off-screen surfaces.
    const int maze_width = MAZE_WIDTH;
    const int maze_height = MAZE_HEIGHT;
    ui->PaintBox_Game->resize(maze_width, maze_height);
    maze_image = QImage(maze_width, maze_height, QImage::Format_RGB32);
    frame_image = QImage(maze_width, maze_height, QImage::Format_RGB32);
    maze_image.fill(Qt::black);
    frame_image.fill(Qt::black);
    rect_source = QRect(0, 0, ui->PaintBox_Game->width(), ui->PaintBox_Game->height());

    // 11. The window never gets smaller than the play area and status bar.
    setMinimumSize(ui->PaintBox_Game->width() + 6,
                   ui->PaintBox_Game->height() + ui->Panel_Game_Info->height() + 28);
    resize(722, 466 + menuBar()->sizeHint().height());

    // 12. Layout, window size, maze tiles.
    lay_out_window();
    read_window_config();
    load_cell_bitmaps();

    // 13. to 15.: the game model owns the geometry, the random generator
    // and the collision silhouettes.

    // 16. The lost panel covers the window from its top-left corner.
    ui->Panel_Lost->move(0, 0);

    // 17. File type registration: its own layer.

    // 18. Joystick.
    joystick_present = probe_joystick();

    // 19. Key bindings.
    read_key_bindings();

    // 20. Sound streams.
    sounds_closed = 0;
    sounds = std::make_unique<SoundBank>([this] { return sound_choice == 0; });
    midi = std::make_unique<MidiPlayer>();

    FormCreate(QCoreApplication::arguments().mid(1));
}

MainWindow::~MainWindow() {
    FormDestroy();
    model.stop();
    follow_phase();
}

void MainWindow::FormCreate(const QStringList& arguments) {
    if (!arguments.isEmpty()) {
        opened_with_file = 1;
        // Kept whole: the editor remembers it for the next start, which
        // may be from another folder.
        command_line_file = QFileInfo(arguments.first()).absoluteFilePath();
    } else {
        opened_with_file = 0;
    }
}

void MainWindow::quitClick() {
    // Leaving a test game goes back to the editor and its unsaved level.
    if (in_test_play()) {
        end_test_play();
        return;
    }
    save_replay();
    free_graphics(true);
    graphics_loaded = 0;
    model.stop();
    follow_phase();
    close_sounds();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (in_test_play()) {
        event->ignore();
        end_test_play();
        return;
    }
    FormClose();
    event->accept();
}

void MainWindow::FormClose() {
    if (model.state().phase != Phase::Stopped) {
        save_replay();
    }
    model.stop();
    follow_phase();
    midi_command(QStringLiteral("CLOSE soundLost2"));
    midi_command(QStringLiteral("CLOSE soundWin"));
    close_sounds();
}

void MainWindow::FormDestroy() {
    if (teardown_done) {
        return;
    }
    teardown_done = true;
    cell_bitmaps = {};
    if (game_status == 0) {
        free_graphics(true);
    }

    write_window_config();
}
