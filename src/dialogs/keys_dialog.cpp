// The key and joystick dialog. It receives the bindings, the joystick and the
// main window's menu commands with the texts and folder (KeysContext); the
// rules are in keys_dialog.h.
#include "dialogs/keys_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/timer.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/settings_files.h"
#include "store/text_numbers.h"
#include "ui_keys_dialog.h"

// Global instance pointer, null until some other code assigns it.
KeysDialog* keys_dialog = nullptr;

namespace {

constexpr int CAPTURE_INTERVAL = 70;  // ms between two joystick reads
// Joystick buttons come from a 32-bit mask: bits 0 to 31 become buttons 1 to 32.
constexpr int BUTTON_COUNT = 32;
// Stored codes from this value up are special keys, and key_name maps code 0x1000 to
// Qt::Key_Escape, counting up from there; codes below it are shown as their character.
constexpr uint16_t FIRST_SPECIAL_CODE = 0x1000;
// Slots of the two joystick bindings in the eight-value array, after the six key slots 0 to 5.
constexpr int INDEX_EXPLOSION_JOYSTICK = 6;
constexpr int INDEX_PAUSE_JOYSTICK = 7;

}  // namespace

// Builds the form, puts the event filter on the six key fields and the two joystick fields, and
// creates the joystick timer, which stays idle until showEvent enables it.
KeysDialog::KeysDialog(const KeysContext& context, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::KeysDialog>()), context(context) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    folder = context.folder();

    // The order must match the binding order (left, up, right, down, pause, explosion): a field's
    // position is the binding index used by eventFilter, assign_key and fill_fields.
    key_fields = {ui->Label_DLeft, ui->Label_DUp,     ui->Label_DRight,
                  ui->Label_DDown, ui->Label_DPause1, ui->Label_DExplosion1};
    for (QLineEdit* field : key_fields) {
        field->installEventFilter(this);
    }
    // The joystick fields are filtered only for their focus changes, which choose the capture
    // target.
    ui->Label_DPause2->installEventFilter(this);
    ui->Label_DExplosion2->installEventFilter(this);

    // Polls every 70 ms while the dialog is shown; showEvent and hideEvent switch it on and off.
    Timer_capture_joystick = new Timer(this, CAPTURE_INTERVAL, false);
    connect(Timer_capture_joystick, &Timer::timeout, this,
            &KeysDialog::Timer_capture_joystickTimer);

    ui->BitBtn_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->BitBtn_close->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->BitBtn_save->hover_color = QColor(0, 128, 0);
    ui->BitBtn_close->hover_color = QColor(192, 0, 0);
    // Moving over the dialog or the buttons' panel puts the frames back.
    PictureButton::init_color_on_hover({this, ui->Panel1}, {ui->BitBtn_save, ui->BitBtn_close});
    connect(ui->BitBtn_save, &QPushButton::clicked, this, &KeysDialog::BitBtn_saveClick);
    connect(ui->BitBtn_close, &QPushButton::clicked, this, &KeysDialog::BitBtn_closeClick);

    // Texts come first, then the fields: with no texts source apply_texts returns early, and the
    // fields must still be filled.
    apply_texts();
    fill_fields();
}

KeysDialog::~KeysDialog() = default;

QStringList KeysDialog::texts() const {
    // Without a texts source every lookup gets an empty list, and QStringList::value then yields
    // empty strings.
    return context.texts ? context.texts() : QStringList();
}

std::array<uint16_t, 8> KeysDialog::key_bindings() const {
    return context.bindings ? context.bindings() : DEFAULT_KEY_BINDINGS;
}

// Leaves the form's own captions when there is no texts source.
void KeysDialog::apply_texts() {
    if (!context.texts) {
        return;
    }
    const QStringList t = texts();
    setWindowTitle(t.value(121));
    ui->GroupBox_Keyboard->setTitle(t.value(120));
    ui->GroupBox_Joystick->setTitle(t.value(122));
    ui->Label_Left->setText(t.value(123));
    ui->Label_Up->setText(t.value(124));
    ui->Label_Right->setText(t.value(125));
    ui->Label_Down->setText(t.value(126));
    ui->Label_Pause1->setText(t.value(127));
    ui->Label_Pause2->setText(t.value(127));
    ui->Label_Explosion1->setText(t.value(128));
    ui->Label_Explosion2->setText(t.value(128));
    ui->BitBtn_save->setText(t.value(18));
    ui->BitBtn_close->setText(t.value(36));
    // The key names are language texts too.
    fill_fields();
}

// Named keys come from the language texts or a few fixed labels, F-keys by arithmetic, digits with
// the keypad prefix, other codes below 0x1000 as their character, and the rest through Qt's key
// names.
QString KeysDialog::key_name(uint16_t code, const QStringList& t) {
    const QString keypad = QLatin1Char('[') + t.value(137) + QStringLiteral("] ");
    switch (code) {
        case 4114:
            return t.value(129);
        case 4115:
            return t.value(130);
        case 4116:
            return t.value(131);
        case 4117:
            return t.value(132);
        case 4100:
            return t.value(133);
        case 32:
            return t.value(134);
        case 4129:
            return QStringLiteral("CTRL");
        case 4131:
            return QStringLiteral("ALT");
        case 4097:
            return QStringLiteral("TAB");
        case 4103:
            return t.value(135);
        case 4113:
            return t.value(136);
        case 46:
            return keypad + t.value(135);
        case 4101:
            return keypad + t.value(133);
        default:
            break;
    }
    // Example: 4144 gives F1 and 4153 gives F10 (the code minus 4143).
    if (code >= 4144 && code <= 4153) {
        return QLatin1Char('F') + QString::number(code - 4143);
    }
    // Digit codes get the keypad prefix: '7' becomes '[', text 137, '] 7'.
    if (code >= '0' && code <= '9') {
        return keypad + QChar(code);
    }
    if (code < FIRST_SPECIAL_CODE) {
        return QString(QChar(code));
    }
    // Other special keys (Shift, Home, Page Up, F11...) by the toolkit's
    // name for them rather than as an unprintable character.
    const QString name = QKeySequence(int(code) - FIRST_SPECIAL_CODE + int(Qt::Key_Escape))
                             .toString(QKeySequence::NativeText);
    // Falls back to '#' followed by the decimal code when Qt has no name for the key.
    return name.isEmpty() ? QStringLiteral("#%1").arg(code) : name.toUpper();
}

QString KeysDialog::key_name(uint16_t code) const {
    return key_name(code, texts());
}

QString KeysDialog::button_name(uint16_t button) const {
    return texts().value(138) + QLatin1Char(' ') + QString::number(button);
}

// Shows the bindings in force rather than the pending choices; showEvent and hideEvent call it to
// reset the display.
void KeysDialog::fill_fields() {
    const std::array<uint16_t, 8> current_bindings = key_bindings();
    for (size_t i = 0; i < key_fields.size(); ++i) {
        key_fields[i]->setText(key_name(current_bindings[i]));
    }
    ui->Label_DExplosion2->setText(button_name(current_bindings[INDEX_EXPLOSION_JOYSTICK]));
    ui->Label_DPause2->setText(button_name(current_bindings[INDEX_PAUSE_JOYSTICK]));
}

int KeysDialog::key_field_index(const QObject* object) const {
    for (size_t i = 0; i < key_fields.size(); ++i) {
        if (object == key_fields[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

bool is_modifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

// Key fields take key presses and releases, and the focus of the joystick fields picks the capture
// target; anything not consumed here goes on to QDialog's filter.
bool KeysDialog::eventFilter(QObject* object, QEvent* event) {
    const int index = key_field_index(object);
    if (index >= 0 && event->type() == QEvent::KeyPress) {
        const auto* key_event = static_cast<QKeyEvent*>(event);
        // Auto-repeats are swallowed, so holding a key neither rebinds it nor reaches the dialog.
        if (key_event->isAutoRepeat()) {
            return true;
        }
        // Any new press cancels a modifier waiting for its release, so Shift followed by A binds
        // A, not Shift.
        lone_modifier = 0;
        // Escape still closes the dialog.
        if (key_event->key() == Qt::Key_Escape) {
            return QDialog::eventFilter(object, event);
        }
        // Tab (and Shift+Tab) move the focus, so the keyboard reaches the
        // buttons.
        if (key_event->key() == Qt::Key_Tab || key_event->key() == Qt::Key_Backtab) {
            return QDialog::eventFilter(object, event);
        }
        // A code of 0 from keys::stored_code binds nothing, but the press is still consumed.
        const uint16_t code = keys::stored_code(*key_event);
        if (is_modifier(key_event->key())) {
            // Bound when released alone: Shift on its way to Shift+Tab is
            // not a choice.
            lone_modifier = code;
        } else if (code != 0) {
            assign_key(index, code);
        }
        // Return and Space are keys to bind here, not buttons.
        return true;
    }
    // Binds the modifier only when this release matches the remembered one: Shift down then Shift
    // up binds Shift, while Shift, A, Shift up does not.
    if (index >= 0 && event->type() == QEvent::KeyRelease) {
        const auto* key_event = static_cast<QKeyEvent*>(event);
        const uint16_t code = keys::stored_code(*key_event);
        if (!key_event->isAutoRepeat() && code != 0 && code == lone_modifier) {
            lone_modifier = 0;
            assign_key(index, code);
        }
    }
    // Target 1 fills the pause binding and 2 the explosion one; leaving the field stops the
    // capture, so buttons held elsewhere are ignored.
    if (object == ui->Label_DPause2 || object == ui->Label_DExplosion2) {
        if (event->type() == QEvent::FocusIn) {
            capture_target = object == ui->Label_DPause2 ? 1 : 2;
        } else if (event->type() == QEvent::FocusOut) {
            capture_target = 0;
        }
    }
    // Leaving a key field forgets an unreleased modifier, so its later release binds nothing.
    if (index >= 0 && event->type() == QEvent::FocusOut) {
        lone_modifier = 0;
    }
    return QDialog::eventFilter(object, event);
}

// index must be 0 to 7; a 0 in pending means no choice, so the binding in force shows through.
uint16_t KeysDialog::binding(size_t index) const {
    return pending[index] != 0 ? pending[index] : key_bindings()[index];
}

// The labels follow the same order as key_fields, so a clash is named by that action's caption.
QString KeysDialog::key_holder(int index, uint16_t code) const {
    const QLabel* const actions[] = {ui->Label_Left, ui->Label_Up,     ui->Label_Right,
                                     ui->Label_Down, ui->Label_Pause1, ui->Label_Explosion1};
    for (size_t i = 0; i < key_fields.size(); ++i) {
        // Pending choices count too, so two fields cannot take the same key before saving; the
        // field's own slot is skipped, so pressing its current key again is accepted.
        if (static_cast<int>(i) != index && binding(i) == code) {
            return actions[i]->text();
        }
    }
    if (!context.menu_actions) {
        return QString();
    }
    // A menu shortcut of a single key would take the key before the game.
    for (const QAction* action : context.menu_actions()) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            // Only single-key shortcuts without modifiers clash, so Ctrl+O does not hold O; the
            // '&' mnemonic markers are removed from the name shown.
            if (shortcut.count() == 1 && shortcut[0].keyboardModifiers() == Qt::NoModifier &&
                keys::stored_code(shortcut[0].key()) == code) {
                return action->text().remove(QLatin1Char('&'));
            }
        }
    }
    return QString();
}

// text is an index into the language texts, and its %1 receives the holder's name.
void KeysDialog::refuse(int text, const QString& holder) {
    ui->Label_refusal->setText(texts().value(text).arg(holder));
}

// A refused key leaves the field text and pending untouched and sounds a beep.
void KeysDialog::assign_key(int index, uint16_t code) {
    const QString holder = key_holder(index, code);
    if (!holder.isEmpty()) {
        refuse(TEXT_KEY_TAKEN, holder);
        QApplication::beep();
        return;
    }
    ui->Label_refusal->clear();
    key_fields[index]->setText(key_name(code));
    pending[index] = code;
}

// Reads the joystick at every tick, even with no target, but assigns held buttons only while a
// joystick field has the focus.
void KeysDialog::Timer_capture_joystickTimer() {
    if (!context.read_joystick) {
        return;
    }
    // Read at every tick, so a joystick plugged in meanwhile is found.
    JoystickState state;
    if (!context.read_joystick(state) || capture_target == 0) {
        return;
    }
    // With several buttons held, the highest one stays.
    for (int b = 0; b < BUTTON_COUNT; ++b) {
        if (state.buttons & (1u << b)) {
            // Button numbers start at 1, so bit 0 becomes button 1.
            assign_button(static_cast<uint16_t>(b + 1));
        }
    }
}

// Refuses the button when the other joystick action holds it, whether pending or in force; target
// 1 fills the pause slot and target 2 the explosion slot.
void KeysDialog::assign_button(uint16_t button) {
    if (capture_target == 1 && binding(INDEX_EXPLOSION_JOYSTICK) == button) {
        refuse(TEXT_BUTTON_TAKEN, ui->Label_Explosion2->text());
        return;
    }
    if (capture_target == 2 && binding(INDEX_PAUSE_JOYSTICK) == button) {
        refuse(TEXT_BUTTON_TAKEN, ui->Label_Pause2->text());
        return;
    }
    if (capture_target != 0) {
        ui->Label_refusal->clear();
    }
    if (capture_target == 1) {
        ui->Label_DPause2->setText(button_name(button));
        pending[INDEX_PAUSE_JOYSTICK] = button;
    } else if (capture_target == 2) {
        ui->Label_DExplosion2->setText(button_name(button));
        pending[INDEX_EXPLOSION_JOYSTICK] = button;
    }
}

// Slots still at 0 take the binding in force, so all eight values are written, each as a decimal
// number and a line feed; the game reloads them before the dialog closes.
void KeysDialog::BitBtn_saveClick() {
    const std::array<uint16_t, 8> current_bindings = key_bindings();
    QByteArray text;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i] == 0) {
            pending[i] = current_bindings[i];
        }
        text += QByteArray::number(pending[i]) + '\n';
    }
    DataStore file(FILE_KEY_KEY_BINDINGS);
    file.path = player_files::path(folder, QStringLiteral("clavier"));
    write_data_file(file, text, 0, false);
    if (context.reload_bindings) {
        context.reload_bindings();
    }
    // accept hides the dialog, and hideEvent then clears pending.
    accept();
}

void KeysDialog::BitBtn_closeClick() {
    reject();
}

// Turns joystick capture on, shows the bindings in force and starts polling.
void KeysDialog::showEvent(QShowEvent* event) {
    if (context.capture_joystick) {
        context.capture_joystick(true);
    }
    fill_fields();
    Timer_capture_joystick->setEnabled(true);
    QDialog::showEvent(event);
}

// Undoes showEvent and drops every pending choice, the capture target and any refusal, so
// reopening starts from the bindings in force.
void KeysDialog::hideEvent(QHideEvent* event) {
    if (context.capture_joystick) {
        context.capture_joystick(false);
    }
    Timer_capture_joystick->setEnabled(false);
    pending = {};
    capture_target = 0;
    ui->Label_refusal->clear();
    fill_fields();
    QDialog::hideEvent(event);
}
