// The level editor's window, files and levels. It receives the texts and
// language, the folder, the personal level header, the command-line file and
// the way to show itself (EditorContext); see level_editor.h.
#include "editor/level_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "dialogs/message_box.h"
#include "editor/editor_state.h"
#include "levels/level_file.h"
#include "platform/file_association.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/recent_files.h"
#include "store/settings_files.h"
#include "ui_level_editor.h"

LevelEditor* level_editor = nullptr;

namespace {

constexpr int INITIAL_PALETTE_INDEX = 4;  // the first wall colour

// The index in this table is the cell code kept in the grid and written to the file, so the order
// fixes what each code means; code 0, "pellet", is also what a right-button stroke paints.
const char* const TILE_NAMES[12] = {
    "pellet",    "power_pellet", "empty_cell", "ghost_house_cell", "wall_yellow", "wall_blue",
    "wall_grey", "wall_mauve",   "wall_red",   "wall_turquoise",   "wall_green",  "wall_orange"};

}  // namespace

LevelEditor::LevelEditor(const EditorContext& context, QWidget* parent)
    : QDialog(parent),
      game(nullptr, CELL_SIZE, GRID_ORIGIN_X, GRID_ORIGIN_Y, MAZE_ROWS, MAZE_COLUMNS, "\r\n"),
      ui(std::make_unique<Ui::LevelEditor>()),
      context(context) {
    ui->setupUi(this);
    // The size is fixed, so the grid, rulers and tool band are always drawn at the same pixel
    // positions.
    setFixedSize(740, 570);
    setPalette(QPalette(Qt::white));
    setMouseTracking(true);

    // The drawing surface (1.5 MB) is made when the editor first draws.
    game.set_surface(&offscreen_image);

    // Each picture goes into the chooser at the position equal to its code, so paint_at can use
    // chosen_index directly as the code to paint.
    for (int code = 0; code < 12; ++code) {
        tiles[code] = toolkit::load_picture(QString::fromLatin1(TILE_NAMES[code]));
        ui->picture_chooser->add_picture(tiles[code], QString::fromLatin1(TILE_NAMES[code]));
    }
    // TILE_NAMES[4] is "wall_yellow", so the palette opens on that picture.
    ui->picture_chooser->chosen_index = INITIAL_PALETTE_INDEX;
    ui->BitBtn_save->hover_color = QColor(0, 128, 0);
    ui->BitBtn_delete->hover_color = QColor(192, 0, 0);
    ui->BitBtn_new->hover_color = QColor(0, 0, 192);

    // PaintBox1 draws nothing itself: each of its repaints is handed to PaintBox1Paint, which
    // copies the off-screen image.
    ui->PaintBox1->setPaintHandler([this](QPainter& p, const QRect&) { PaintBox1Paint(p); });
    ui->PaintBox1->setMouseTracking(true);
    // The filter sends presses, moves and releases on both PaintBox1 and Panel1 to eventFilter;
    // mouse tracking lets moves arrive with no button held, for the cursor and the hover colours.
    ui->PaintBox1->installEventFilter(this);
    ui->Panel1->installEventFilter(this);
    ui->Panel1->setMouseTracking(true);

    connect(ui->BitBtn_save, &QPushButton::clicked, this, &LevelEditor::save_level);
    connect(ui->BitBtn_delete, &QPushButton::clicked, this, &LevelEditor::delete_level);
    connect(ui->BitBtn_new, &QPushButton::clicked, this, &LevelEditor::new_level);
    connect(ui->btn_browse, &QPushButton::clicked, this, &LevelEditor::open_file);
    connect(ui->btn_new_file, &QPushButton::clicked, this, &LevelEditor::new_file);
    connect(ui->btn_load, &QPushButton::clicked, this, &LevelEditor::load_level);
    connect(ui->btn_undo, &QPushButton::clicked, this, &LevelEditor::undo);
    connect(ui->btn_redo, &QPushButton::clicked, this, &LevelEditor::redo);
    connect(ui->btn_test_play, &QPushButton::clicked, this, &LevelEditor::start_test_play);
    for (QPushButton* b : std::initializer_list<QPushButton*>{
             ui->BitBtn_save, ui->BitBtn_delete, ui->BitBtn_new, ui->btn_browse, ui->btn_new_file,
             ui->btn_load, ui->btn_undo, ui->btn_redo, ui->btn_test_play}) {
        // In a QDialog an auto-default button becomes the default when it has focus, so Enter
        // would click it; turning this off keeps Enter from saving, deleting or loading.
        b->setAutoDefault(false);
    }
    ui->btn_test_play->hover_color = QColor(0, 128, 0);
    // Each QShortcut is parented to the dialog, which then owns it; Ctrl+Y and Ctrl+Shift+Z both
    // call redo.
    const auto shortcut = [this](const QKeySequence& keys, void (LevelEditor::*action)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &LevelEditor::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &LevelEditor::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &LevelEditor::redo);
    refresh_history_buttons();

    // Without a message_box every question is answered "cancel", so maybe_save returns false and a
    // modified grid holds back new, open and close.
    ask_question = [this](const QString& question, const QString& title) {
        return message_box ? message_box->ask_question(this, question, title, true)
                           : QStringLiteral("cancel");
    };
    // A title argument of 24 gives text(24) alone; any other number gives text(10) followed by
    // "...". The folder is created first so the dialog can open in it.
    const auto file_dialog = [this](int title) {
        toolkit::FileDialogOptions d;
        d.title = title == 24 ? text(24) : text(10) + QStringLiteral("...");
        d.filter = text(23) + QStringLiteral(" (*.niv)");
        d.default_extension = QStringLiteral("niv");
        d.initial_folder = player_files::path(app_folder(), QStringLiteral("personals levels"));
        QDir().mkpath(d.initial_folder);
        return d;
    };
    choose_file_to_open = [this, file_dialog] {
        return toolkit::get_open_path(this, file_dialog(10));
    };
    choose_file_to_save = [this, file_dialog] {
        return toolkit::get_save_path(this, file_dialog(24));
    };

    // current_level is still 1 here, so the single item "Niveau 1" is selected; apply_texts
    // relabels it afterwards with the language's word.
    fill_level_list(1);
    // Load stays off until a file has been read or written, because load_level has no file to read
    // from.
    ui->btn_load->setEnabled(false);
    apply_texts();
    refresh_file_name();
    register_level_type();

    // A level file named on the command line opens at once; the editor
    // then shows itself once the main window is up.
    if (!context.command_line_file.isEmpty()) {
        // The level is 1 and both symmetry fields are "1", which leaves the check boxes as they
        // are; "open file" makes a failed read show its message.
        if (QFileInfo::exists(context.command_line_file)) {
            handle_open_request(QStringLiteral("open file"),
                                {context.command_line_file, QStringLiteral("1"),
                                 QStringLiteral("1"), QStringLiteral("1")});
        }
        if (context.open_editor) {
            // A zero timer runs open_editor from the event loop, only after this constructor has
            // returned.
            QTimer::singleShot(0, this, context.open_editor);
        }
    }
}

LevelEditor::~LevelEditor() = default;

QString LevelEditor::text(int n) const {
    return context.text(n);
}

QString LevelEditor::app_folder() const {
    return context.folder();
}

// The same header is passed when a file is read and when a new file is written, so files the
// editor creates can be opened by it again; without one from the context, a built-in header is
// used.
QByteArray LevelEditor::file_header() const {
    return !context.personal_header.isEmpty() ? context.personal_header
                                              : QByteArray("Niveaux persos - Glouto 2005 - ");
}

void LevelEditor::message(int n) const {
    message(text(n));
}

void LevelEditor::message(const QString& message_text) const {
    // show_message takes a non-const parent, hence the cast; every message has text(29) as its
    // title.
    toolkit::show_message(const_cast<LevelEditor*>(this), message_text, text(29),
                          toolkit::MessageStyle::Information);
}

void LevelEditor::register_level_type() {
    // Only the game run from the build folder of its player registers
    // itself: an installed game comes with its own desktop entry and type,
    // and a window built over another application folder (a test's) leaves
    // the desktop alone.
    if (context.app_folder.isEmpty() ||
        QDir(context.app_folder) != QDir(QCoreApplication::applicationDirPath()) ||
        !player_files::in_app_folder(context.app_folder)) {
        return;
    }
    file_association::registerLevelType(file_association::dataHome(),
                                        QCoreApplication::applicationFilePath(), text(103));
}

void LevelEditor::apply_texts() {
    // Without a texts function, or with an empty list, the built-in labels stay, including
    // "Niveau" in level_word.
    if (!context.texts || context.texts().isEmpty()) {
        return;
    }
    Ui::LevelEditor& f = *ui;
    setWindowTitle(text(21));
    f.btn_browse->setText(text(10) + QStringLiteral("..."));
    f.btn_new_file->setText(text(11) + QStringLiteral("..."));
    f.label_file->setText(text(12));
    f.label_chosen_picture->setText(text(13));
    f.label_symmetry->setText(text(14));
    f.check_vertical->setText(text(15));
    f.check_horizontal->setText(text(16));
    level_word = text(17);
    f.BitBtn_save->setText(text(18));
    f.BitBtn_delete->setText(text(19));
    f.BitBtn_new->setText(text(11));
    f.btn_load->setText(text(20) + QStringLiteral("..."));
    f.btn_undo->setText(text(TEXT_UNDO));
    f.btn_redo->setText(text(TEXT_REDO));
    f.btn_test_play->setText(text(TEXT_TEST_PLAY));
    for (int code = 0; code < 12; ++code) {
        // The chooser's names for codes 0 to 11 are texts 41 to 52.
        f.picture_chooser->names[code] = text(41 + code);
    }
    f.picture_chooser->update();
    for (int i = 0; i < f.level_list->count(); ++i) {
        // Existing items keep their numbers and only take the new level_word, so the selection is
        // kept.
        f.level_list->setItemText(i, level_word + QLatin1Char(' ') + QString::number(i + 1));
    }
    // game.message_text is what the editor shows when a file or level cannot be read
    // (load_editor_file, handle_open_request, load_level).
    game.message_text = text(37).toUtf8();
    game.message_title = text(29).toUtf8();
    refresh_level_label();
    refresh_file_name();
}

// ---- Lists and labels ---------------------------------------------------

void LevelEditor::refresh_file_name() {
    ui->label_file_name->setText(shown_file_name());
}

QString LevelEditor::shown_file_name() const {
    if (current_file.isEmpty()) {
        return QStringLiteral("- ") + text(22) + QStringLiteral(" -");
    }
    const QString name = QFileInfo(current_file).fileName();
    // A 30-character name is shown as "..." and its last 22 characters, 25 in all; names of up to
    // 21 characters are shown whole.
    return name.size() > 21 ? QStringLiteral("...") + name.right(22) : name;
}

void LevelEditor::refresh_level_label() {
    ui->label_level->setText(level_word + QLatin1Char(' ') + QString::number(current_level));
}

// The caller must set current_level before calling, because the selection is taken from it.
void LevelEditor::fill_level_list(int count) {
    ui->level_list->clear();
    for (int n = 1; n <= count; ++n) {
        ui->level_list->addItem(level_word + QLatin1Char(' ') + QString::number(n));
    }
    ui->level_list->setCurrentIndex(current_level - 1);
}

// Step shared by a new level and a new file: one more level at the end of
// the list, shown and not yet in the file.
void LevelEditor::add_level_to_list() {
    // With 3 levels the new one becomes level 4: level_count goes to 4 and the item "Niveau 4" is
    // added and selected at index 3.
    current_level = level_count + 1;
    level_count = current_level;
    ui->level_list->addItem(level_word + QLatin1Char(' ') + QString::number(current_level));
    ui->level_list->setCurrentIndex(current_level - 1);
    refresh_level_label();
}

// ---- Opening ------------------------------------------------------------

bool LevelEditor::load_editor_file(const QString& path, bool show_message) {
    const QByteArray loaded = load_level_file_text(FILE_KEY_LEVELS, path, file_header());
    // An empty read counts as a failure, and file_text keeps the text it had, so the file already
    // open is left alone.
    if (loaded.isEmpty()) {
        if (show_message) {
            message(QString::fromUtf8(game.message_text));
        }
        return false;
    }
    file_text = loaded;
    return true;
}

bool LevelEditor::read_level(int level_number, QList<int16_t>& codes) const {
    // A throwaway Game reads the level, so the editor's own game keeps its level count and state;
    // codes is emptied before the read.
    Game trial_game(nullptr, CELL_SIZE, GRID_ORIGIN_X, GRID_ORIGIN_Y, MAZE_ROWS, MAZE_COLUMNS);
    codes.clear();
    return trial_game.read_level(codes, file_text, PERSONAL_LEVEL_HEADER_LINES, level_number);
}

void LevelEditor::handle_open_request(const QString& action, const QStringList& request) {
    const bool startup_load = action == QStringLiteral("editor start");
    QStringList fields = request;
    // At start-up the request is ignored and the fields come from the state saved in conf.inf;
    // with no saved state they stay empty, nothing is read and the editor resets to one untitled
    // level.
    if (startup_load) {
        DataStore conf(FILE_KEY_CONF);
        conf.path = player_files::path(app_folder(), QStringLiteral("conf.inf"));
        const auto state = EditorState::read_conf(read_data_file(conf, 0, {}, {}, false, true));
        fields.clear();
        if (state) {
            fields = {state->file, state->level, state->vertical_symmetry,
                      state->horizontal_symmetry};
        }
    }
    // A shorter request is padded: {path} becomes {path, "1", "1", "1"}, that is level 1 with both
    // symmetry boxes left as they are.
    while (!fields.isEmpty() && fields.size() < 4) {
        fields << QStringLiteral("1");
    }

    // The level asked for, kept within the file; a level that cannot be
    // read makes the file invalid.
    bool ok = false;
    QList<int16_t> codes;
    uint16_t level = 1;
    if (!fields.isEmpty()) {
        // file_text is kept here because a level that cannot be read must leave the old text in
        // place, even though the new file was read.
        const QByteArray old_text = file_text;
        // Only "open file" shows a message when the file cannot be read; start-up and "load level"
        // stay quiet.
        ok = load_editor_file(fields[0], action == QStringLiteral("open file"));
        if (ok) {
            Game trial_game(nullptr, CELL_SIZE, GRID_ORIGIN_X, GRID_ORIGIN_Y, MAZE_ROWS,
                            MAZE_COLUMNS);
            // This first read only gives the file's level count, so the requested number can be
            // clamped: "9" in a 4-level file gives 4, and "abc" (toInt 0) gives 1.
            trial_game.read_level(codes, file_text, PERSONAL_LEVEL_HEADER_LINES, 1);
            level = static_cast<uint16_t>(
                std::clamp<int>(fields[1].toInt(), 1, std::max<int>(1, trial_game.level_count())));
            codes.clear();
            // The real read goes through the editor's own game, which also gives the level_count
            // used below.
            ok = game.read_level(codes, file_text, PERSONAL_LEVEL_HEADER_LINES, level);
            if (!ok) {
                file_text = old_text;
                if (!startup_load) {
                    message(QString::fromUtf8(game.message_text));
                }
            }
        }
    }

    // When "open file" or "load level" fails, current_file and current_level stay as they were;
    // only start-up resets them.
    if (ok) {
        // Kept whole, so the next start finds the file from any folder.
        current_file = QFileInfo(fields[0]).absoluteFilePath();
    } else if (startup_load) {
        current_file.clear();
    }
    refresh_file_name();

    if (ok) {
        current_level = level;
    } else if (startup_load) {
        current_level = 1;
        level_count = 1;
        level_pending = 0;
        fill_level_list(1);
    }
    refresh_level_label();

    if (ok) {
        // A "0" unchecks a box, but "1" never checks one, so requests padded with "1" leave the
        // user's choice alone.
        if (fields[2] == QStringLiteral("0")) {
            ui->check_vertical->setChecked(false);
        }
        if (fields[3] == QStringLiteral("0")) {
            ui->check_horizontal->setChecked(false);
        }
        // The loaded level becomes the saved copy with an empty history, so undo cannot reach the
        // level that was shown before.
        grid.load(codes);
        grid.mark_saved();
        grid.clear_history();
        flag_cells({});
        level_pending = 0;
        level_count = game.level_count();
        // "load level" keeps the list its caller has already set: load_level removes a pending
        // item, delete_level refills it.
        if (action != QStringLiteral("load level")) {
            fill_level_list(level_count);
        }
        ui->btn_load->setEnabled(true);
        redraw_cells();
    } else if (startup_load) {
        ui->btn_load->setEnabled(false);
    }
    // The list always shows the level on the grid.
    ui->level_list->setCurrentIndex(current_level - 1);
    refresh_history_buttons();
}

// ---- Commands -----------------------------------------------------------

bool LevelEditor::maybe_save() {
    // An unmodified grid is never asked about, so the action always goes on.
    if (!is_modified()) {
        return true;
    }
    const QString answer = ask_question(text(26), text(25));
    // silent_save makes save_level skip its success message for this one save; the result of the
    // save decides whether the action goes on.
    if (answer == QStringLiteral("yes")) {
        silent_save = 1;
        return save_level();
    }
    // "no" lets the action go on and drop the changes; "cancel", or any other answer, stops it.
    return answer == QStringLiteral("no");
}

bool LevelEditor::save_level() {
    // The flag is read and reset before any early return, so it can only affect the save it was
    // set for.
    const bool silent = silent_save != 0;
    silent_save = 0;
    // A level that breaks a playability rule is never written; its faulty cells are left framed on
    // the grid.
    if (refuse_unplayable()) {
        return false;
    }
    const bool untitled = current_file.isEmpty();
    QString path = current_file;
    if (untitled) {
        path = choose_file_to_save();
        if (path.isEmpty()) {
            return false;
        }
        // The path is made absolute, so the recent-files list and the saved state find it from any
        // folder.
        path = QFileInfo(path).absoluteFilePath();
    }
    const QByteArray block = level_block(grid.cells);
    QByteArray written_text;
    // Three cases: an untitled level starts a new file from the header, a pending level is added
    // at the end of the file, and any other level replaces level current_level in the text.
    if (untitled) {
        written_text = new_level_file_text(file_header(), block);
    } else if (level_pending) {
        written_text = text_with_level_appended(file_text, block);
    } else {
        written_text = text_with_level_replaced(file_text, current_level, block);
    }
    DataStore file(FILE_KEY_LEVELS);
    file.path = path;
    // reports_own_failure is set so the failure comes back here as false, and the error below is
    // shown.
    file.reports_own_failure = true;
    // The messages are shown here rather than by the store, which shows
    // nothing unless the window layer gave it its services. A failure is
    // always told: the editor then stays as it was, changes and all.
    if (!write_data_file(file, written_text, 0, false)) {
        toolkit::show_message(this, text(39), text(40), toolkit::MessageStyle::Error);
        return false;
    }
    if (!silent) {
        message(38);
    }
    // Only after a successful write: file_text now matches the disk, so later replace and delete
    // steps work on what was written.
    current_file = path;
    refresh_file_name();
    file_text = written_text;
    level_pending = 0;
    grid.mark_saved();
    ui->btn_load->setEnabled(true);
    // The set joins the recent level files, so it can be played at once.
    recent_files::add(app_folder(), current_file);
    return true;
}

void LevelEditor::new_level() {
    // Only one level at a time can be missing from the file; a second new level first needs the
    // pending one saved.
    if (level_pending) {
        message(30);
        return;
    }
    if (!maybe_save()) {
        return;
    }
    grid.clear();
    grid.clear_history();
    flag_cells({});
    redraw_cells();
    // In an untitled set the grid is cleared and the level stays the single one, which a save
    // writes into a new file.
    if (!current_file.isEmpty()) {
        add_level_to_list();
        level_pending = 1;
    }
    // The empty grid counts as saved, so leaving an untouched new level asks no question.
    grid.mark_saved();
    refresh_history_buttons();
}

void LevelEditor::delete_level() {
    // A level can be deleted only from a file, and only while the file holds at least two levels.
    if (current_file.isEmpty()) {
        message(33);
        return;
    }
    if (level_count <= 1) {
        message(31);
        return;
    }
    const QString question =
        end_sentence(text(32) + QLatin1Char(' ') + QString::number(current_level), QLatin1Char('?'),
                     context.language());
    if (ask_question(question, text(25)) != QStringLiteral("yes")) {
        return;
    }
    // A pending level is only in the list, so deleting it writes nothing; a failed write returns
    // with the file, list and grid unchanged.
    if (!level_pending) {
        const QByteArray written_text = text_with_level_deleted(file_text, current_level);
        DataStore file(FILE_KEY_LEVELS);
        file.path = current_file;
        file.reports_own_failure = true;
        if (!write_data_file(file, written_text, 0, false)) {
            toolkit::show_message(this, text(39), text(40), toolkit::MessageStyle::Error);
            return;
        }
        file_text = written_text;
    }
    level_pending = 0;
    --level_count;
    // Deleting level 5 of 5 leaves 4 levels and shows level 4; deleting level 2 of 5 keeps the
    // number 2, which now holds what was level 3.
    current_level = std::min(current_level, level_count);
    fill_level_list(level_count);
    // No save question is asked: the grid is replaced by the level at that number, read from the
    // file on disk.
    handle_open_request(QStringLiteral("load level"), {current_file, QString::number(current_level),
                                                       QStringLiteral("1"), QStringLiteral("1")});
    ui->PaintBox1->update();
}

void LevelEditor::load_level() {
    const int level_number = ui->level_list->currentIndex() + 1;
    // An empty list gives index -1, which makes level 0 here, and nothing is loaded.
    if (current_file.isEmpty() || level_number < 1) {
        return;
    }
    // Whatever stops the load below, the list goes back to the level shown.
    const auto restore_selection = [this] { ui->level_list->setCurrentIndex(current_level - 1); };
    if (level_number == current_level) {
        message(text(27) + QLatin1Char(' ') + QString::number(current_level) + QLatin1Char(' ') +
                text(28));
        return;
    }
    if (!maybe_save()) {
        restore_selection();
        return;
    }
    QList<int16_t> codes;
    // The level is checked before the pending item is dropped, so a failed read keeps both the
    // grid and the list.
    if (!read_level(level_number, codes)) {
        message(QString::fromUtf8(game.message_text));
        restore_selection();
        return;
    }
    // If the user answered "no", or never touched the new level, it is still pending; its item is
    // the last in the list and goes, and handle_open_request then resets level_count from the
    // file.
    if (level_pending) {
        ui->level_list->removeItem(current_level - 1);
        level_pending = 0;
    }
    handle_open_request(QStringLiteral("load level"), {current_file, QString::number(level_number),
                                                       QStringLiteral("1"), QStringLiteral("1")});
    redraw_cells();
}

void LevelEditor::open_file() {
    if (!maybe_save()) {
        return;
    }
    activateWindow();
    // An empty path means the dialog was cancelled; the grid and file stay as they were.
    const QString path = choose_file_to_open();
    if (path.isEmpty()) {
        return;
    }
    handle_open_request(QStringLiteral("open file"),
                        {path, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    redraw_cells();
}

void LevelEditor::new_file() {
    if (!maybe_save()) {
        return;
    }
    current_file.clear();
    refresh_file_name();
    grid.clear();
    grid.clear_history();
    flag_cells({});
    redraw_cells();
    // Not pending, because the set is untitled: the first save writes a new file rather than
    // adding to file_text, which is emptied below.
    level_pending = 0;
    // With both counts at 0, add_level_to_list makes level 1 the only item, in a list that was
    // emptied.
    current_level = 0;
    level_count = 0;
    ui->level_list->clear();
    add_level_to_list();
    grid.mark_saved();
    ui->btn_load->setEnabled(false);
    file_text.clear();
    refresh_history_buttons();
}

void LevelEditor::save_editor_state() {
    EditorState state;
    // An empty line would vanish when the file is read back and shift the
    // main window's lines: an untitled set is written as "-", a path that
    // fails to open.
    state.file = current_file.isEmpty() ? QStringLiteral("-") : current_file;
    // A pending level is not in the file, so the level before it is stored: pending level 5 stores
    // 4. std::max keeps at least 1.
    const int level = level_pending ? current_level - 1 : current_level;
    state.level = QString::number(std::max(1, level));
    state.vertical_symmetry =
        ui->check_vertical->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    state.horizontal_symmetry =
        ui->check_horizontal->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    DataStore conf(FILE_KEY_CONF);
    conf.path = player_files::path(app_folder(), QStringLiteral("conf.inf"));
    write_data_file(conf, state.conf_text(), 0, false);
}

// ---- Window -------------------------------------------------------------

void LevelEditor::showEvent(QShowEvent* event) {
    // On the first show the last session's file and level are reopened; if a file was named on the
    // command line, the constructor has already opened it instead.
    if (!already_shown) {
        // The file named on the command line is open already.
        if (context.command_line_file.isEmpty()) {
            handle_open_request(QStringLiteral("editor start"));
        }
        already_shown = true;
        redraw_cells();
    } else if (!current_file.isEmpty()) {
        // On later shows the text is read again from disk; if that read fails, the old text is
        // kept.
        const QByteArray reread =
            load_level_file_text(FILE_KEY_LEVELS, current_file, file_header());
        if (!reread.isEmpty()) {
            file_text = reread;
        }
    }
    QDialog::showEvent(event);
}

void LevelEditor::done(int result_code) {
    // Test play skips the save question and the saved state, and keeps the grid and history, so
    // the same edit is there when the window comes back.
    if (test_play_requested) {
        // The window comes back as it is once the test game ends.
        test_play_requested = false;
        // A stroke still going on is stopped, so the next show does not go on painting from it.
        painting = 0;
        ui->picture_chooser->fold();
        QDialog::done(TEST_PLAY);
        return;
    }
    // A cancelled or failed save keeps the window open.
    if (!maybe_save()) {
        return;
    }
    save_editor_state();
    // Changes not saved are dropped: the next show starts from the copy.
    grid.cells = grid.saved_cells;
    // The history and frames go with the dropped changes, and the redraw makes the image match the
    // saved cells for the next show.
    grid.clear_history();
    flag_cells({});
    refresh_history_buttons();
    redraw_cells();
    painting = 0;
    ui->picture_chooser->fold();
    QDialog::done(result_code);
}
