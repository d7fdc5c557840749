// The score dialog. It receives the texts and language, the folder, the
// personal level header and the main window's focus (DialogContext); its
// rules are in score_dialog.h.
#include "dialogs/score_dialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include "dialogs/level_chooser.h"
#include "dialogs/message_box.h"
#include "dialogs/score_submission.h"
#include "levels/level_file.h"
#include "platform/score_client.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/scores.h"
#include "store/settings_files.h"
#include "store/split.h"
#include "store/text_numbers.h"
#include "ui_score_dialog.h"
#include "widgets/latin1_name_validator.h"

// Null until the program creates the dialog.
ScoreDialog* score_dialog = nullptr;

namespace {

// Scores are shown on seven digits, empty places as zeros.
constexpr int SCORE_DIGITS = 7;
// Rows are 20 px apart: for rank 3 the entry fields move 40 px down, the name to Name1's y + 40
// and the score to y 49.
constexpr int RANK_SPACING = 20;
constexpr int FIRST_RANK_TOP = 9;

// Text colours of places 1 to 3; the others are white.
const QColor GOLD(254, 255, 135);
const QColor SILVER(192, 192, 192);
const QColor BRONZE(190, 148, 128);

// The widget's palette is copied and only one role changes, so the other colours stay as they
// were.
void set_color(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

QString file_path(const QString& folder, const char* name) {
    return player_files::path(folder, QLatin1String(name));
}

// 1234 becomes "0001234"; a number longer than seven digits is shown in full because
// rightJustified does not truncate.
QString padded_score(int64_t score) {
    return QString::number(score).rightJustified(SCORE_DIGITS, QLatin1Char('0'));
}

// A stored score padded like the others; a damaged one as it stands.
QString shown_score(const QByteArray& stored) {
    // For example "42" shows as "0000042", while "-5" or "abc" is shown unchanged.
    bool ok = false;
    const int64_t value = stored.toLongLong(&ok);
    return ok && value >= 0 ? padded_score(value) : QString::fromLatin1(stored);
}

}  // namespace

ScoreDialog::ScoreDialog(const DialogContext& context, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::ScoreDialog>()),
      client(std::make_unique<ScoreClient>()),
      context(context) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Fixed at the designed size, because the entry fields are placed by pixel offsets from the
    // rows.
    setFixedSize(size());
    app_folder = context.folder();

    QPalette black_palette = palette();
    black_palette.setColor(QPalette::Window, Qt::black);
    black_palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(black_palette);
    setAutoFillBackground(true);
    set_color(ui->Panel_Scores, QPalette::WindowText, QColor(90, 90, 90));

    QFont title_font(QStringLiteral("Arial"), 18);
    title_font.setBold(true);
    ui->Label_high_scores->setFont(title_font);
    ui->Label_high_scores2->setFont(title_font);
    set_color(ui->Label_high_scores, QPalette::WindowText, QColor(255, 204, 0));
    set_color(ui->Label_high_scores2, QPalette::WindowText, QColor(160, 0, 0));
    QFont bold_font = ui->Label_Level->font();
    bold_font.setBold(true);
    ui->Label_Level->setFont(bold_font);

    // The colour goes to both the name and the score field of a place, so a row reads in one
    // colour.
    for (int p = 1; p <= PLACE_COUNT; ++p) {
        const QColor color = p == 1 ? GOLD : p == 2 ? SILVER : p == 3 ? BRONZE : QColor(Qt::white);
        for (QLineEdit* field : {name(p), score(p)}) {
            set_color(field, QPalette::Base, Qt::black);
            set_color(field, QPalette::Text, color);
        }
    }
    set_color(ui->New_best_score, QPalette::Base, Qt::white);
    set_color(ui->New_best_score, QPalette::Text, Qt::black);
    // Forty characters at most.
    ui->New_best_score->setMaxLength(40);
    // The score files hold Latin-1: a name is refused, letter by letter,
    // where they could not keep it.
    ui->New_best_score->setValidator(new Latin1NameValidator(ui->New_best_score));
    set_color(ui->New_best_score2, QPalette::Base, Qt::white);
    set_color(ui->New_best_score2, QPalette::Text, Qt::black);

    connect(ui->BitBtn_Save, &QPushButton::clicked, this, &ScoreDialog::BitBtn_SaveClick);
    // Return in the name field saves like the Save button.
    connect(ui->New_best_score, &QLineEdit::returnPressed, this, &ScoreDialog::BitBtn_SaveClick);
    connect(ui->BitBtn_Close, &QPushButton::clicked, this, &ScoreDialog::BitBtn_CloseClick);
    connect(ui->BitBtn_Init, &QPushButton::clicked, this, &ScoreDialog::BitBtn_InitClick);
    connect(ui->BitBtn_Load, &QPushButton::clicked, this, &ScoreDialog::BitBtn_LoadClick);
    connect(ui->BitBtn_Web, &QPushButton::clicked, this, &ScoreDialog::BitBtn_WebClick);
    connect(ui->ComboBox_Mode, &QComboBox::currentIndexChanged, this,
            &ScoreDialog::ComboBox_ModeChange);

    // Captions are set before the first table is drawn; at this point no file has been chosen, so
    // it shows the built-in set.
    apply_texts();
    show_scores();
}

ScoreDialog::~ScoreDialog() = default;

QString ScoreDialog::text(int n) const {
    return context.text(n);
}

void ScoreDialog::message(int n) const {
    toolkit::show_message(const_cast<ScoreDialog*>(this), text(n), text(29),
                          toolkit::MessageStyle::Information);
}

QLineEdit* ScoreDialog::name(int place) const {
    QLineEdit* const fields[] = {ui->Name1, ui->Name2, ui->Name3, ui->Name4, ui->Name5,
                                 ui->Name6, ui->Name7, ui->Name8, ui->Name9, ui->Name10};
    // The place is clamped, so 0 gives the first row and 11 the tenth, never an out-of-range
    // index.
    return fields[qBound(1, place, PLACE_COUNT) - 1];
}

QLineEdit* ScoreDialog::score(int place) const {
    QLineEdit* const fields[] = {ui->Score1, ui->Score2, ui->Score3, ui->Score4, ui->Score5,
                                 ui->Score6, ui->Score7, ui->Score8, ui->Score9, ui->Score10};
    return fields[qBound(1, place, PLACE_COUNT) - 1];
}

void ScoreDialog::apply_texts() {
    if (!context.texts) {
        return;
    }
    setWindowTitle(text(85));
    ui->Label_high_scores->setText(text(85));
    ui->Label_high_scores2->setText(text(85));
    // Renaming the items must not reach ComboBox_ModeChange, which could open the save question
    // during a name entry.
    const QSignalBlocker blocker(ui->ComboBox_Mode);
    for (int i = 0; i < MODE_COUNT; ++i) {
        ui->ComboBox_Mode->setItemText(i, text(86 + i));
    }
    ui->BitBtn_Save->setText(text(18));
    ui->BitBtn_Close->setText(text(4));
    ui->BitBtn_Init->setText(text(84));
    ui->BitBtn_Load->setText(text(83));
    ui->BitBtn_Web->setText(text(97));
}

QByteArray ScoreDialog::personal_header() const {
    return context.personal_header;
}

QByteArray ScoreDialog::load_scores(QByteArray& rest, bool force) {
    // An unforced call for the file already loaded returns the cached block and does not touch
    // rest, so a caller that needs rest passes force.
    if (shown_level_file == loaded_level_file && !force) {
        return cached_block;
    }
    // The file counts as loaded even if reading fails, so after a failure an unforced call returns
    // the cleared, empty cache.
    loaded_level_file = shown_level_file;
    QByteArray block;
    rest.clear();
    // An empty path means the built-in set, whose scores live in data/inf003.
    if (shown_level_file.isEmpty()) {
        DataStore file(FILE_KEY_SCORES);
        file.path = file_path(app_folder, "inf003");
        block = read_data_file(file, 0, QString(), QString(), true, true);
    } else {
        // Only a real level file (it begins with the header) is ever
        // rewritten here.
        const QByteArray file_text =
            load_level_file_text(FILE_KEY_LEVELS, shown_level_file, personal_header());
        // An unreadable or non-level file shows message 62 and yields an empty block, which
        // callers treat as having no usable table.
        if (file_text.isEmpty()) {
            message(62);
            cached_block.clear();
            return QByteArray();
        }
        const LevelFileParts parts = split_level_file(file_text);
        block = parts.block;
        rest = parts.rest;
    }
    cached_block = block;
    return block;
}

void ScoreDialog::show_place(int place, const QString& place_name, const QString& score_place) {
    name(place)->setText(place_name);
    name(place)->setCursorPosition(0);
    score(place)->setText(score_place);
}

QString ScoreDialog::shown_level_name() const {
    if (shown_level_file.isEmpty()) {
        return QStringLiteral("Glouto 2005");
    }
    // The last non-empty piece of the path.
    const QStringList pieces = split_text(shown_level_file, QStringLiteral("/"));
    return pieces.isEmpty() ? QString() : pieces.last();
}

void ScoreDialog::show_scores() {
    // Redrawing closes any entry under way: rank and score return to zero and only the Close
    // button is left.
    new_rank = 0;
    new_score = 0;
    ui->BitBtn_Save->hide();
    ui->New_best_score->hide();
    ui->New_best_score2->hide();
    ui->BitBtn_Close->show();

    QByteArray rest;
    const QByteArray block = load_scores(rest, false);
    // The label always names the set whose table is shown (and reset). A
    // personal file that cannot be read shows free places.
    ui->Label_Level->setText(shown_level_name());
    // The combo box index selects which difficulty's table of the block is shown.
    const int mode = ui->ComboBox_Mode->currentIndex();
    for (int p = 1; p <= PLACE_COUNT; ++p) {
        const ScoreEntry entry = entry_at(block, mode, p);
        // A free place shows "-" and "0000000".
        if (entry.is_free) {
            show_place(p, QStringLiteral("-"), padded_score(0));
        } else {
            show_place(p, QString::fromLatin1(entry.name), shown_score(entry.score));
        }
    }
}

int ScoreDialog::prepare_high_score(const QString& level_file, const QString& difficulty,
                                    int32_t final_score) {
    shown_level_file = level_file;
    QByteArray rest;
    const QByteArray block = load_scores(rest, false);
    // A personal file with no usable block falls back to the built-in table and offers no place.
    if (block.isEmpty() && !shown_level_file.isEmpty()) {
        shown_level_file.clear();
        show_scores();
        return 0;
    }
    // The difficulty text is clamped to the mode range, so "7" gives the last mode and a
    // non-number, read as 0, the first.
    const int mode = qBound(0, difficulty.toInt(), MODE_COUNT - 1);
    // Zero from place_for_score means the score does not enter this table.
    const int rank = place_for_score(block, mode, final_score);
    if (rank == 0) {
        // No place: the dialog goes back to the built-in table, so that,
        // opened later from the menu, it shows and resets the table it names.
        shown_level_file.clear();
        show_scores();
        return 0;
    }
    {
        // Switching to the game's mode this way must not trigger the change handler during the
        // entry.
        const QSignalBlocker blocker(ui->ComboBox_Mode);
        ui->ComboBox_Mode->setCurrentIndex(mode);
    }
    // The table is drawn in the game's mode before the entry starts, so start_entry shifts the
    // right rows.
    show_scores();
    new_rank = static_cast<int16_t>(rank);
    new_score = final_score;
    start_entry();
    return rank;
}

void ScoreDialog::offer_high_score(const QString& level_file, const QString& difficulty,
                                   int32_t final_score) {
    if (prepare_high_score(level_file, difficulty, final_score) != 0) {
        // The dialog opens only when the score earned a place.
        exec();
    }
}

void ScoreDialog::start_entry() {
    ui->BitBtn_Save->show();
    ui->BitBtn_Close->hide();
    // Rank 1 gives offset 0 and rank 10 gives 180 px below the first row.
    const int offset = (new_rank - 1) * RANK_SPACING;
    ui->New_best_score->move(ui->New_best_score->x(), ui->Name1->y() + offset);
    ui->New_best_score->setText(text(95));
    ui->New_best_score->show();
    ui->New_best_score->raise();
    ui->New_best_score2->move(ui->New_best_score2->x(), offset + FIRST_RANK_TOP);
    ui->New_best_score2->setText(padded_score(new_score));
    ui->New_best_score2->show();
    ui->New_best_score2->raise();
    // The rows are shifted after the entry fields are placed, freeing the visual row at new_rank.
    shift_places_down();
    // The mode is remembered so that saving writes to the right table even after the combo box
    // moves, and cancelling can return to it.
    entry_mode = static_cast<int16_t>(ui->ComboBox_Mode->currentIndex());
}

void ScoreDialog::shift_places_down() {
    // For rank 3, rows 9 down to 3 each move one row down and row 10 drops off; working from the
    // bottom avoids overwriting a row before it is copied. Rank 10 moves nothing.
    for (int q = PLACE_COUNT - 1; q >= new_rank && q >= 1; --q) {
        show_place(q + 1, name(q)->text(), score(q)->text());
    }
}

QString ScoreDialog::congratulation_text() const {
    QString rank;
    // French builds the ordinal from text 90 for first place, or the number followed by text 91;
    // other languages show the plain number.
    if (language_code() == QLatin1String("FR")) {
        rank = new_rank == 1 ? text(90) : QString::number(new_rank) + text(91);
    } else {
        rank = QString::number(new_rank);
    }
    return end_sentence(text(92) + QLatin1Char(' ') + rank + QLatin1Char(' ') + text(93),
                        QLatin1Char('!'), language_code());
}

QString ScoreDialog::language_code() const {
    return context.language();
}

void ScoreDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the primary screen at every show, after the base class has placed the window.
    if (const QScreen* primary_screen = QGuiApplication::primaryScreen()) {
        const QRect area = primary_screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    if (new_rank != 0) {
        ui->New_best_score->setFocus();
        ui->New_best_score->selectAll();
        // Once the dialog is on screen, under the message.
        QTimer::singleShot(0, this, [this] {
            // Checked again, because the entry may have been saved or the dialog closed before the
            // timer fired.
            if (new_rank != 0 && isVisible()) {
                toolkit::show_message(this, congratulation_text(), text(29),
                                      toolkit::MessageStyle::Information);
                ui->New_best_score->setFocus();
            }
        });
    }
}

bool ScoreDialog::save_scores(bool reset) {
    // Without an entry under way there is no place to write to.
    if (!reset && (new_rank < 1 || new_rank > PLACE_COUNT)) {
        return false;
    }
    const bool entry_open = !ui->New_best_score->isHidden();
    const QString typed_name = ui->New_best_score->text();
    // The placeholder text 95 or a blank name is refused. During a reset the name is checked only
    // while an entry field is still open.
    if ((!reset || entry_open) && (typed_name == text(95) || typed_name.trimmed().isEmpty())) {
        message(96);
        return false;
    }

    QByteArray rest;
    // Forced, so the block and the rest of a personal file come fresh from disk before being
    // rewritten.
    const QByteArray old_block = load_scores(rest, true);
    const bool personal = !shown_level_file.isEmpty();
    // When a personal file cannot be read, nothing is written, but the entry still closes below
    // and the call returns true.
    if (!(old_block.isEmpty() && personal)) {
        // -1 clears no table; a reset clears the current mode's table and writes no entry line.
        const int cleared_mode = reset ? ui->ComboBox_Mode->currentIndex() : -1;
        const int target_line = reset ? 0 : place_line(entry_mode, new_rank);
        const QByteArray entry =
            reset ? QByteArray()
                  : entry_line(typed_name.toLatin1(), QByteArray::number(new_score),
                               QDate::currentDate());
        const QByteArray block = compose_score_block(old_block, target_line, entry, cleared_mode);
        cached_block = block;
        // A personal level file is rewritten as the new block followed by its unchanged rest; the
        // built-in scores go to their own file.
        if (personal) {
            DataStore file(FILE_KEY_LEVELS);
            file.path = shown_level_file;
            write_data_file(file, block + rest, 0, false);
        } else {
            DataStore file(FILE_KEY_SCORES);
            file.path = file_path(app_folder, "inf003");
            write_data_file(file, block, 0, true);
        }
    }

    ui->New_best_score->hide();
    ui->New_best_score2->hide();
    if (!reset) {
        // The saved place is drawn from the typed name and the padded score already shown in the
        // score field.
        show_place(new_rank, typed_name, ui->New_best_score2->text());
    }
    // Clearing the rank ends the entry, so reject() and the delayed message no longer treat the
    // dialog as having an entry under way.
    new_rank = 0;
    ui->BitBtn_Save->hide();
    ui->BitBtn_Close->show();
    // After a reset the table is redrawn from cached_block, which was updated just above, so the
    // cleared places appear without reading the file again.
    if (reset) {
        show_scores();
    }
    return true;
}

void ScoreDialog::BitBtn_SaveClick() {
    save_scores(false);
}

void ScoreDialog::BitBtn_CloseClick() {
    // The main window regains the focus here; done() does the same, whichever way the dialog
    // closes.
    if (context.focus_main_window) {
        context.focus_main_window();
    }
    reject();
}

void ScoreDialog::BitBtn_InitClick() {
    // The reset question joins text 94 to the lower-cased name of the current mode.
    const QString question =
        end_sentence(text(94) + QLatin1Char(' ') + ui->ComboBox_Mode->currentText().toLower(),
                     QLatin1Char('?'), language_code());
    // Without a message box the answer is "cancel" and nothing is reset.
    const QString answer = message_box != nullptr
                               ? message_box->ask_question(this, question, text(61), false)
                               : QStringLiteral("cancel");
    if (answer == QLatin1String("yes")) {
        save_scores(true);
    }
}

void ScoreDialog::show_mode(int index) {
    // Blocked so that restoring the mode does not run ComboBox_ModeChange again.
    const QSignalBlocker blocker(ui->ComboBox_Mode);
    ui->ComboBox_Mode->setCurrentIndex(index);
}

void ScoreDialog::ComboBox_ModeChange(int) {
    // A mode change during an entry asks first. "Yes" saves and then shows the new mode, "no"
    // drops the entry because show_scores closes it, and "cancel" or a failed save returns to the
    // entry's mode.
    if (!ui->New_best_score->isHidden()) {
        const QString answer = message_box != nullptr
                                   ? message_box->ask_question(this, text(89), text(25), true)
                                   : QStringLiteral("cancel");
        if (answer == QLatin1String("yes")) {
            if (!save_scores(false)) {
                show_mode(entry_mode);
                return;
            }
        } else if (answer != QLatin1String("no")) {
            // Cancelled: the entry stays open in its own mode.
            show_mode(entry_mode);
            return;
        }
    }
    show_scores();
}

void ScoreDialog::BitBtn_LoadClick() {
    if (level_chooser == nullptr) {
        return;
    }
    // Mode and owner must be set before exec(); the chooser sets them back to "PLAY" and the main
    // window when it closes.
    level_chooser->choice_mode = QStringLiteral("HIGH_SCORES");
    level_chooser->owner = this;
    level_chooser->exec();
}

void ScoreDialog::reject() {
    // Escape or the window's close button during a name entry: the new
    // score is not thrown away without asking.
    if (new_rank != 0 && !ui->New_best_score->isHidden()) {
        // Escape or the close button during an entry asks whether to keep the score.
        const QString question =
            end_sentence(text(TEXT_KEEP_SCORE), QLatin1Char('?'), language_code());
        const QString answer = message_box != nullptr
                                   ? message_box->ask_question(this, question, text(25), true)
                                   : QStringLiteral("cancel");
        if (answer == QLatin1String("yes")) {
            const QString typed_name = ui->New_best_score->text();
            // A kept score with no usable name is saved under the default name text instead of
            // being refused.
            if (typed_name == text(95) || typed_name.trimmed().isEmpty()) {
                ui->New_best_score->setText(text(TEXT_DEFAULT_NAME));
            }
            // If saving still fails, the dialog stays open on the entry.
            if (!save_scores(false)) {
                ui->New_best_score->setFocus();
                return;
            }
        } else if (answer != QLatin1String("no")) {
            // Back to the entry.
            ui->New_best_score->setFocus();
            return;
        }
    }
    QDialog::reject();
}

void ScoreDialog::done(int result_code) {
    QDialog::done(result_code);
    // Each closing returns the dialog to the built-in table, so the next opening from the menu
    // shows the set the label names.
    shown_level_file.clear();
    show_scores();
    if (context.focus_main_window) {
        context.focus_main_window();
    }
}

void ScoreDialog::BitBtn_WebClick() {
    // The scores of the difficulty shown in the combo box are submitted, with the language texts
    // when the context provides them.
    submit_scores(this, *client, app_folder, ui->ComboBox_Mode->currentIndex(),
                  context.texts ? context.texts() : QStringList());
}
