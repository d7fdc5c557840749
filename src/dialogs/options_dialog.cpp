// The options dialog. It receives the texts, language and folder, and what
// applies a saved choice to the game (OptionsContext); the file it writes is
// described in options_dialog.h.
#include "dialogs/options_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "dialogs/score_server_field.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/settings_files.h"
#include "store/split.h"
#include "ui_options_dialog.h"

// Null until the program creates the dialog.
OptionsDialog* options_dialog = nullptr;

namespace {

// Slider position shown as "0"; the label gives each position as its distance from this one.
constexpr int NORMAL_SPEED = 4;

// The items of the language list, never translated, and their codes.
constexpr const char* LANGUAGE_CODES[] = {"FR", "EN", "DE"};

}  // namespace

// Both button groups take this dialog as parent, so Qt deletes them with it.
OptionsDialog::OptionsDialog(const OptionsContext& context, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::OptionsDialog>()),
      context(context),
      difficulty_group(new QButtonGroup(this)),
      sounds_group(new QButtonGroup(this)) {
    ui->setupUi(this);
    server_field = new ScoreServerField(this);
    // The score server field goes just before Panel1 in the main layout, so it sits above the save
    // and close buttons.
    ui->main_layout->insertWidget(ui->main_layout->indexOf(ui->Panel1), server_field);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    folder = context.folder();

    // The ids match the numbers written to data/inf002, so checkedId() and button(id) convert
    // directly between file and controls.
    difficulty_group->addButton(ui->RadioGroup_difficulty_0, 0);
    difficulty_group->addButton(ui->RadioGroup_difficulty_1, 1);
    difficulty_group->addButton(ui->RadioGroup_difficulty_2, 2);
    sounds_group->addButton(ui->RadioGroup_sounds_0, 0);
    sounds_group->addButton(ui->RadioGroup_sounds_1, 1);

    ui->BitBtn_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->BitBtn_close->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->BitBtn_save->hover_color = QColor(0, 128, 0);
    ui->BitBtn_close->hover_color = QColor(192, 0, 0);
    // Moving over the dialog or the buttons' panel puts the frames back.
    PictureButton::init_color_on_hover({this, ui->Panel1}, {ui->BitBtn_save, ui->BitBtn_close});
    // The filter lets any typed key act as a click on these two buttons; see eventFilter.
    ui->BitBtn_save->installEventFilter(this);
    ui->BitBtn_close->installEventFilter(this);

    connect(ui->TrackBar1, &QSlider::valueChanged, this, &OptionsDialog::TrackBar1Change);
    connect(ui->BitBtn_save, &QPushButton::clicked, this, &OptionsDialog::BitBtn_saveClick);
    connect(ui->BitBtn_close, &QPushButton::clicked, this, &OptionsDialog::BitBtn_closeClick);

    // Fills the speed label for the slider's initial value before any file is read.
    TrackBar1Change();
    apply_texts();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::apply_texts() {
    if (!context.texts) {
        return;
    }
    const QStringList texts = context.texts();
    // value() gives an empty string for a missing index, so an incomplete list leaves blank
    // captions.
    const auto text = [&texts](int n) { return texts.value(n); };
    setWindowTitle(text(3));
    ui->GroupBox_language->setTitle(text(69));
    ui->RadioGroup_difficulty->setTitle(text(70));
    ui->GroupBox_speed->setTitle(text(72));
    ui->RadioGroup_sounds->setTitle(text(73));
    ui->RadioGroup_difficulty_0->setText(text(74));
    ui->RadioGroup_difficulty_1->setText(text(75));
    ui->RadioGroup_difficulty_2->setText(text(76));
    ui->RadioGroup_sounds_0->setText(text(80));
    ui->RadioGroup_sounds_1->setText(text(81));
    ui->Label_Very_Slow->setText(text(100));
    ui->Label_Normal->setText(text(101));
    ui->Label_Very_Fast->setText(text(102));
    ui->BitBtn_save->setText(text(18));
    ui->BitBtn_close->setText(text(36));
    server_field->setTitle(text(SCORE_SERVER_TEXT));
}

// Any list text other than these two, including an empty one, counts as English.
QString OptionsDialog::language_code_for(const QString& list_text) {
    if (list_text == QStringLiteral("français")) {
        return QStringLiteral("FR");
    }
    if (list_text == QLatin1String("deutsch")) {
        return QStringLiteral("DE");
    }
    return QStringLiteral("EN");
}

// The loop follows LANGUAGE_CODES, whose order must match the items of the language list: "EN"
// gives 1, "XX" gives -1.
int OptionsDialog::index_of_code(const QString& code) {
    for (int i = 0; i < 3; ++i) {
        if (code == QLatin1String(LANGUAGE_CODES[i])) {
            return i;
        }
    }
    return -1;
}

// checkedId() is -1 when no button of the group is checked.
int OptionsDialog::difficulty_index() const {
    return difficulty_group->checkedId();
}

void OptionsDialog::choose_difficulty(int index) {
    // button() returns null for an id it does not hold, so -1 from number_at leaves the choice
    // unchanged.
    if (QAbstractButton* button = difficulty_group->button(index)) {
        button->setChecked(true);
    }
}

int OptionsDialog::sounds_index() const {
    return sounds_group->checkedId();
}

void OptionsDialog::choose_sounds(int index) {
    if (QAbstractButton* button = sounds_group->button(index)) {
        button->setChecked(true);
    }
}

// The controls are filled before the base class shows the window, so the old values never appear
// on screen.
void OptionsDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void OptionsDialog::FormShow() {
    server_field->load(folder);
    DataStore file(FILE_KEY_OPTIONS);
    file.path = player_files::path(folder, QStringLiteral("inf002"));
    // An empty result, whether the file is missing or unreadable, takes the else branch, which
    // only sets the language.
    const QByteArray text = read_data_file(file, 0, QString(), QString(), false, true);

    if (!text.isEmpty()) {
        // A line that is missing or out of range leaves its control as it is.
        const QList<QByteArray> lines = split_text(text, QByteArray("\r\n"));
        const auto number_at = [&lines](int i, int max) {
            bool ok = false;
            const int n = lines.value(i).trimmed().toInt(&ok);
            // For example, a line " 7 " with max 8 gives 7, while "9" or "x" gives -1.
            return ok && n >= 0 && n <= max ? n : -1;
        };
        // The first line is matched as Latin-1 text such as "DE", giving list index 2.
        const int language = index_of_code(QString::fromLatin1(lines.value(0).trimmed()));
        if (language >= 0) {
            ui->ComboBox_language->setCurrentIndex(language);
        }
        choose_difficulty(number_at(1, 2));
        if (const int position = number_at(2, MAX_SPEED); position >= 0) {
            ui->TrackBar1->setValue(position);
        }
        // Called again because setValue() emits no valueChanged when the position stays the same,
        // and the label must match the file.
        TrackBar1Change();
        choose_sounds(number_at(3, 1));
    } else if (context.language_code) {
        const int language = index_of_code(context.language_code());
        if (language >= 0) {
            ui->ComboBox_language->setCurrentIndex(language);
        }
    }
    // These snapshots let saving tell whether the user changed the language or difficulty during
    // this showing.
    shown_language = static_cast<int16_t>(ui->ComboBox_language->currentIndex());
    shown_difficulty = static_cast<int16_t>(difficulty_index());
}

void OptionsDialog::TrackBar1Change() {
    // Position 6 shows "+2", position 4 shows "0" and position 1 shows "-3"; QString::number
    // already adds the minus sign.
    const int d = ui->TrackBar1->value() - NORMAL_SPEED;
    ui->LabelInfoSpeed->setText(d > 0 ? QStringLiteral("+%1").arg(d) : QString::number(d));
}

void OptionsDialog::BitBtn_saveClick() {
    const QString code = language_code_for(ui->ComboBox_language->currentText());
    const int position = ui->TrackBar1->value();
    // For English, medium difficulty, position 4 and sounds on, this gives "EN\r\n1\r\n4\r\n0". An
    // unchecked group writes -1.
    const QByteArray text = code.toLatin1() + "\r\n" + QByteArray::number(difficulty_index()) +
                            "\r\n" + QByteArray::number(position) + "\r\n" +
                            QByteArray::number(sounds_index());
    DataStore file(FILE_KEY_OPTIONS);
    file.path = player_files::path(folder, QStringLiteral("inf002"));
    write_data_file(file, text, 0, false);
    // The server field keeps its own file, data/synGame, and is saved after the options.
    server_field->save(folder);

    // The index is compared rather than the code, so re-saving the same language does not run
    // change_language.
    if (context.change_language && ui->ComboBox_language->currentIndex() != shown_language) {
        context.change_language(code);
    }
    // The game loop reads the delay on every tick.
    if (context.set_game_delay) {
        context.set_game_delay(delay_for_speed(position));
    }
    // The notice appears only while a game is paused and only if the difficulty differs from when
    // the dialog opened.
    if (context.game_paused && context.game_paused() && difficulty_index() != shown_difficulty) {
        toolkit::show_message(this, context.text(68), context.text(29),
                              toolkit::MessageStyle::Information);
    }
    if (context.set_sounds) {
        context.set_sounds(static_cast<uint16_t>(sounds_index()));
    }
    // The dialog closes only after every choice has been written and applied.
    accept();
}

void OptionsDialog::BitBtn_closeClick() {
    reject();
}

// A key pressed on one of the two buttons acts as its click; Tab still moves
// the focus and Escape still closes the dialog.
bool OptionsDialog::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (object == ui->BitBtn_save || object == ui->BitBtn_close)) {
        const auto* key_event = static_cast<QKeyEvent*>(event);
        const int k = key_event->key();
        // Keys that produce no text, such as the arrows or Shift, are passed on. Return and Enter
        // count as clicks even though they produce no printable text.
        if (k != Qt::Key_Tab && k != Qt::Key_Backtab && k != Qt::Key_Escape &&
            (!key_event->text().isEmpty() || k == Qt::Key_Return || k == Qt::Key_Enter)) {
            static_cast<QPushButton*>(object)->click();
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}
