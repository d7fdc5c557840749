#pragma once
// The main window: it shows a game of the game model and plays it.
//
// MainWindow owns the game model (src/model: the state and every rule of a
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

#include "model/game_model.h"
#include "model/maze.h"
#include "platform/game_clock.h"
#include "ui/pixel_copy.h"
#include "ui/shared_value.h"

class JoystickDevice;
class MidiPlayer;
class SoundBank;
class Timer;
class AnimationThread;
class QCloseEvent;
class QKeyEvent;
class QPainter;
class QResizeEvent;
class GameOverAnimation;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int MAX_GHOSTS = GameState::MAX_GHOSTS;
    static constexpr int SOUND_COUNT = 9;

    // The application folder is the executable's own unless one is given
    // (tests run the window over a folder of their own).
    explicit MainWindow(QWidget* parent = nullptr, const QString& given_app_folder = QString());
    ~MainWindow() override;

    // Records the level file named on the command line (arguments without
    // the program name); the level editor opens it.
    void FormCreate(const QStringList& arguments);
    void quitClick();
    void FormDestroy();
    void close_sounds();

    // Sound (sound.cpp): effects by their index in SoundBank's order.
    void open_sounds();
    void play_sound(int effect);
    void replay_sound(int effect);
    void stop_sounds();

    // ---- The game (game_loop.cpp, game_flow.cpp) ---------------------------
    // The game model: every piece of a game's state and every rule.
    const GameModel& game() const { return model; }
    // The same, to set up a position: for tests only.
    GameModel& model_for_tests() { return model; }
    // The tick timer runs while the model has something timed to do.
    void start_loop();
    void stop_loop();
    bool loop_running() const;
    static int64_t now_ms();
    // Steps of the two animation threads.
    void step_mouth();
    void toggle_ghost_frames();

    // Settings and texts.
    QString extract_path(const QString& path, const QString& mode) const;
    void read_options();
    void load_language();
    void apply_texts();
    void read_window_config();
    void write_window_config();
    void read_key_bindings();

    // ---- Input (keyboard.cpp, joystick_input.cpp) ------------------------
    // Key codes are the stored ones (4114 Left, 4115 Up, 4116 Right,
    // 4117 Down, 4100 Return, 32 Space, ...), translated from Qt's.
    void FormKeyDown(int key);
    bool probe_joystick();
    static uint32_t button_mask(int n);
    // Reads the joystick on a tick; false when there is none to read.
    bool joystick_step();
    void Timer_Joystick_PauseTimer();

    // The first joystick of the system, kept open; reads also pick up a
    // joystick plugged in later.
    struct JoystickCloser {
        void operator()(JoystickDevice* j) const;
    };
    std::unique_ptr<JoystickDevice, JoystickCloser> joystick;

signals:
    // The player asked for a pause (or resume), or for a bomb, with a key or
    // a joystick button; emitted just before the request is carried out.
    void pauseRequested();
    void bombRequested();

public:
    // ---- Game flow (game_flow.cpp) ------------------------------------------
    // Connects the game's menu commands; shows the start screen.
    void connect_game();
    void new_gameClick();
    void new_game_personal_levelsClick();
    void start_new_game();
    // Plays `setup` in the window (start_new_game builds it from the
    // settings; tests give their own).
    void play_game(const GameSetup& setup);
    // What the model reported: pictures, panels, sounds.
    void handle_report(const Report& report);
    // After a command or a lapse of game time: the model's events shown,
    // then follow_phase().
    void follow_model();
    // The threads run while the game is played, and the tick timer while
    // the model has something timed to do.
    void follow_phase();
    void offer_high_score();
    void PauseClick();
    // Pauses a running game, or resumes a paused one.
    void toggle_pause();
    void use_bomb();
    void end_gameClick();
    // Leaves the game being played: the model stops, the start screen shows.
    void abandon_game();
    void hide_game(bool intro);
    // Shows or hides the start screen, holding its picture only while shown.
    void show_start_screen(bool shown);
    // Pauses a running game, then shows the dialog modally unless the
    // glouto is dying.
    void open_dialog(class QDialog* dialog);

    // ---- Drawing (drawing.cpp) --------------------------------------------
    void load_cell_bitmaps();
    void load_graphics();
    void free_graphics(bool close_midi);
    void draw_grid(QImage& image);
    // The tile of a cell as the grid holds it (a bonus item with its frame),
    // in the maze image and the frame.
    void draw_cell(int row, int column);
    void draw_power_pellets();
    void draw_frame();
    void PaintBox_GamePaint(QPainter& painter, const QRect& area);
    void write_lcd_number(QPainter& area, int32_t value, int digits);
    void show_score();
    void show_level_lcd();
    void PaintBox_LivesPaint(QPainter& area);
    void PaintBox_BombsPaint(QPainter& area);
    void lay_out_window();
    void load_sprite_strips();
    // Sends a command to the MIDI sequencer ("CLOSE soundWin", ...).
    void midi_command(const QString& command);
    // Copies a rectangle of the frame image to the screen; the rectangles of
    // the last frame are kept in sent_rects.
    void send_to_screen(const QRect& area);
    QList<QRect> sent_rects;
    // Sends the gathered rectangles to the screen now.
    void flush_screen();
    // Outside the game loop, sends the gathered rectangles within a display
    // frame (by a timer).
    void schedule_flush();
    qint64 ms_since_flush() const;
    static constexpr int SCREEN_PERIOD_MS = 16;
    // The wake period of the tick timer while figures move (a display frame)
    // and while nothing but the animation frames changes.
    static constexpr int FRAME_PERIOD_MS = 20;
    static constexpr int IDLE_PERIOD_MS = 40;
    // The ticks one wake of the tick timer runs now.
    int ticks_per_wake() const;
    QList<QRect> pending_rects;  // gathered by screen_rects::add
    QElapsedTimer last_flush;
    class QTimer* screen_timer = nullptr;
    // Where a pop-up of the model is drawn: its rectangle in the play area.
    QRect popup_rect(const Popup& popup) const;

    // Sprite strips of 26 x 26 frames (see drawing.cpp for their layout).
    QImage glouto_strip, glouto_masked_strip, glouto_invisible_strip, glouto_death_strip;
    std::array<QImage, 5> ghost_strips;
    std::array<QImage, 4> ghost_died_strips;
    // The same strips as columns of frames, which the ticks read from.
    std::vector<std::pair<const QImage*, pixels::FrameColumn>> strip_columns;
    QImage power_pellet_strip, points_image;

    // ---- Options, keys, about box, help and web links (dialog_commands.cpp) ---
    void connect_dialogs();
    void optionsClick();
    void Config_keysClick();
    void aboutClick();
    void glouto_helpClick();
    void Web_siteClick();
    void versionClick();
    void reset_key_bindings();
    // The help page of the current language: help_file ending in ".htm".
    QString help_page() const;

    // ---- Level chooser, high scores, online scores (scores.cpp) ---------------
    void connect_scores();

    // ---- Level editor and level files (level_editor_commands.cpp) -------------
    void connect_editor();
    // Shows the level editor modally (pausing a running game); when the
    // player asks to try the level on its grid, plays it at once.
    void open_level_editor();
    // A game on the one level of `level_text` (a level file's text), with
    // the ghosts of the current difficulty. No score is kept; when the game
    // ends (lost, won, ended, or the window closed) the editor comes back.
    void start_test_play(const QByteArray& level_text);
    void end_test_play();
    bool in_test_play() const { return !test_level_text.isEmpty(); }

    Ui::MainWindow* form() const { return ui.get(); }

    // ---- Settings, texts and files --------------------------------------------
    QString app_folder;
    QByteArray line_separators;
    QByteArray personal_levels_header;
    QStringList language_texts;
    uint16_t levels_file_key = 0, config_file_key = 0, options_file_key = 0, scores_file_key = 0;
    uint16_t game_delay = 10;
    QString levels_file;
    // The level played by a test game, empty otherwise; a new game started
    // any other way drops it.
    QByteArray test_level_text;
    QByteArray pending_test_level;
    QString language_code;
    QString help_file;  // help file of the current language (.hlp)
    QString difficulty;
    uint16_t sound_choice = 0;
    uint8_t opened_with_file = 0;
    QString command_line_file;
    QString version;
    uint8_t joystick_present = 0;
    QString last_bomb_button, last_pause_button;
    int32_t joystick_id = 0, joy_x_min = 0, joy_y_min = 0, joy_x_max = 0, joy_y_max = 0;
    std::array<uint16_t, 8> key_bindings{};
    uint8_t capture_joystick = 0;
    uint8_t sounds_closed = 0;

    // ---- What drawing needs ---------------------------------------------------
    QPixmap heart_image;
    std::array<QPixmap, 11> lcd_images;
    std::array<QPixmap, 7> item_images;
    QPixmap bomb_image;
    QPixmap dead_glouto_image;
    uint16_t graphics_loaded = 0;
    std::array<QPixmap, 12> cell_bitmaps;
    QStringList cell_resource_names, cell_display_names;
    QRect rect_source{0, 0, MAZE_WIDTH, MAZE_HEIGHT};
    QRect screen_rect;
    // The glouto's mouth frame (0 to 2) and the way it goes, the ghosts'
    // body frames (0 or 1): stepped by the animation threads.
    SharedValue<int16_t> mouth_frame{0};
    SharedValue<uint8_t> mouth_direction{0};
    std::array<SharedValue<uint16_t>, MAX_GHOSTS> ghost_frames{};
    SharedValue<uint16_t> mouth_delay{120};
    SharedValue<uint16_t> ghost_delay{40};
    // What the animation threads read: 0 while a game is played (they run),
    // 1 paused, 2 otherwise.
    SharedValue<uint8_t> game_status{2};
    // A figure as the frame shows it: its place and the frame of its strip.
    struct DrawnFigure {
        QPoint place;
        const QImage* strip = nullptr;
        QRect source;
        bool operator==(const DrawnFigure&) const = default;
    };
    // The figures (glouto first, then the ghosts) and pop-ups as the frame
    // shows them: the next frame wipes and sends only those that changed.
    std::vector<DrawnFigure> drawn_figures;
    QList<QRect> drawn_popups;
    // Cells redrawn in the frame since the last one (a figure on them is
    // drawn again).
    QList<QRect> redrawn_cells;
    // The frame no longer shows the figures (a new maze, a fresh frame):
    // the next one draws them all.
    void forget_figures();
    std::unique_ptr<GameOverAnimation> game_over_animation;
    std::unique_ptr<AnimationThread> mouth_thread;
    std::unique_ptr<AnimationThread> ghost_thread;

    std::unique_ptr<SoundBank> sounds;
    std::unique_ptr<MidiPlayer> midi;
    // Off-screen surfaces: the maze as eaten so far, and the frame.
    QImage maze_image, frame_image;

    // The pause and an open menu hold the game: while held the window does
    // not advance the model, so nothing moves and the timed rules wait.
    GameClock* game_clock = nullptr;
    // Menus of the main window now open (a submenu counts too).
    int open_menus = 0;
    // Reads the joystick's pause button while the game is paused: every
    // 20 ms with a joystick, every second to find one plugged in without.
    Timer* Timer_Joystick_Pause = nullptr;
    static constexpr int JOYSTICK_PERIOD_MS = 20;
    static constexpr int NO_JOYSTICK_PERIOD_MS = 1000;

signals:
    // The effect streams have just been closed.
    void soundsClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormClose();
    void tick();
    // Writes the game's replay where GLOUTO_RECORD_REPLAY says (tests).
    void save_replay() const;

    GameModel model;
    uint32_t ticks_without_joystick = 0;
    std::unique_ptr<Ui::MainWindow> ui;
    class QTimer* tick_timer = nullptr;
    bool teardown_done = false;
};

// ---- What the other windows receive from the main window ------------------
// Each function fills in the context of one kind of window
// (dialogs/dialog_context.h) from `window`, which must outlive the windows
// built with it.
struct DialogContext;
struct AboutContext;
struct KeysContext;
struct OptionsContext;
struct ChooserContext;
struct EditorContext;
// dialog_commands.cpp. The plain context serves the message box and the
// score dialog.
DialogContext dialog_context(MainWindow& window);
AboutContext about_context(MainWindow& window);
KeysContext keys_context(MainWindow& window);
// A language saved in the options reaches every window at once.
OptionsContext options_context(MainWindow& window);
// scores.cpp
ChooserContext chooser_context(MainWindow& window);
// level_editor_commands.cpp. The level file named on the command line is
// handed over once: the main window then forgets it.
EditorContext editor_context(MainWindow& window);
// ---- End of what the other windows receive -------------------------------
