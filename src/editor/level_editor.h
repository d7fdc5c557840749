#pragma once
// The level editor: one level of one personal level file at a time, painted
// cell by cell with the mouse on a 27 x 17 grid of 26-pixel cells (top-left
// cell at pixel 24, 85 of the window), with optional mirror symmetry. The
// editing state lives in EditorGrid, the file text rules in
// levels/level_file.h, the state kept between runs in EditorState.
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
class LevelEditor;
}

class LevelEditor : public QDialog {
    Q_OBJECT

public:
    // Pixel of the window where the grid's top-left cell starts.
    static constexpr int GRID_ORIGIN_X = 24;
    static constexpr int GRID_ORIGIN_Y = 85;
    // Result of exec() when the player asked to try the level.
    static constexpr int TEST_PLAY = 2;
    static constexpr int TEXT_UNDO = 143;
    static constexpr int TEXT_REDO = 144;
    static constexpr int TEXT_TEST_PLAY = 145;

    explicit LevelEditor(const EditorContext& context = {}, QWidget* parent = nullptr);
    ~LevelEditor() override;

    void apply_texts();

    // Actions "editor start", "open file" and "load level"; the
    // request is path, level, vertical and horizontal symmetry ("0" or "1").
    void handle_open_request(const QString& action, const QStringList& request = {});
    bool load_editor_file(const QString& path, bool show_message);
    // false when the action must not go on: the user cancelled, or asked
    // to save and the save did not happen.
    bool maybe_save();
    // true when the level is in its file.
    bool save_level();
    void new_level();
    void delete_level();
    void load_level();
    void open_file();
    void new_file();
    void save_editor_state();

    void undo();
    void redo();
    void start_test_play();
    // A one-level set holding the level on the grid, as a level file's text.
    QByteArray level_for_test_play() const;
    // The cells framed after a refused save, as (column, row).
    const QList<QPoint>& flagged_cells() const { return flagged; }

    // Pixel (x, y) of the window: paints the cell under it and its mirrors.
    void draw_cell(int x, int y, int16_t code);
    void redraw_cells();
    QString shown_file_name() const;

    Ui::LevelEditor* form() const { return ui.get(); }

    // Answer of a yes/no/cancel question: "yes", "no" or "cancel".
    std::function<QString(const QString& question, const QString& title)> ask_question;
    // The path chosen in a file dialog, empty when cancelled.
    std::function<QString()> choose_file_to_open;
    std::function<QString()> choose_file_to_save;

    Game game;
    EditorGrid grid;
    QString current_file;
    QByteArray file_text;
    uint16_t current_level = 1;
    uint16_t level_count = 1;
    uint16_t level_pending = 0;
    uint16_t silent_save = 0;
    uint16_t painting = 0;
    Qt::MouseButton painting_button = Qt::LeftButton;
    QString level_word = QStringLiteral("Niveau");
    QImage offscreen_image;
    bool is_modified() const { return grid.is_modified(); }

    void done(int result_code) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool in_grid(int x, int y);
    QString text(int n) const;
    QString app_folder() const;
    // Line 0 of the personal level files written and read.
    QByteArray file_header() const;
    void message(int n) const;
    void message(const QString& message_text) const;
    void refresh_file_name();
    void refresh_level_label();
    void fill_level_list(int count);
    void add_level_to_list();
    void draw_tile(int row, int column);
    void draw_grid_lines();
    // Makes the drawing surface with its grid the first time it is needed.
    void prepare_surface();
    void paint_at(int x, int y);
    void clear_hovers();
    void PaintBox1Paint(QPainter& p);
    void register_level_type();
    void flag_cells(const QList<QPoint>& cells);
    void refresh_history_buttons();
    void walk_history(bool (EditorGrid::*step)());
    // Frames the cells at fault and tells why when the level on the grid
    // breaks a playability rule (true); otherwise clears the frames.
    bool refuse_unplayable();
    // Level `level_number` of the current file's text; false when it cannot be read.
    bool read_level(int level_number, QList<int16_t>& codes) const;

    std::unique_ptr<Ui::LevelEditor> ui;
    EditorContext context;
    std::array<QPixmap, 12> tiles;
    bool already_shown = false;
    bool test_play_requested = false;
    QList<QPoint> flagged;
};

extern LevelEditor* level_editor;
