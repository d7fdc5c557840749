#pragma once
// The key and joystick dialog: binds the four moves, the pause and the
// ghost explosion to keys, and the explosion and the pause to joystick
// buttons.
//
// The bindings are the game's, in this order: left, up, right, down, pause,
// explosion (stored key codes, see platform/keys.h), then the joystick's
// explosion and pause buttons (numbered from 1). A key pressed in one of the
// six key fields, or a button held while one of the two joystick fields has
// the focus, becomes that field's pending choice; saving writes all eight to
// data/clavier, one decimal value and LF each, and the game reads them back
// at once. Closing without saving drops the pending choices.
//
// A key already held by another action, or by a menu item's shortcut (F1 to
// F5, F10), is refused, and so is a joystick button held by the other
// joystick action: the field keeps its binding and the dialog names the
// holder. Tab moves the focus as in any dialog and is never bound; a
// modifier key (Shift, Ctrl, Alt) is bound when released with no other key
// pressed meanwhile.
//
// It receives the language texts, the application folder, the bindings in
// force and their reload, the joystick and its capture, and the main
// window's menu commands (KeysContext).
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/dialog_context.h"

class QLineEdit;
class Timer;

namespace Ui {
class KeysDialog;
}

class KeysDialog : public QDialog {
    Q_OBJECT

public:
    explicit KeysDialog(const KeysContext& context = {}, QWidget* parent = nullptr);
    ~KeysDialog() override;

    void apply_texts();

    // The name shown for a stored key code, in the language of `texts`.
    static QString key_name(uint16_t code, const QStringList& texts);
    QString key_name(uint16_t code) const;
    // A joystick button as shown: language text 138, a space and its number.
    QString button_name(uint16_t button) const;

    void fill_fields();
    // A joystick button held while a joystick field has the focus.
    void assign_button(uint16_t button);
    // A key pressed in key field `index` (0 to 5): bound, or refused when
    // another action or a menu shortcut holds it.
    void assign_key(int index, uint16_t code);
    // Who holds `code` besides key binding `index`: the action's or the menu
    // item's name; empty when the key is free for it.
    QString key_holder(int index, uint16_t code) const;
    void Timer_capture_joystickTimer();
    void BitBtn_saveClick();
    void BitBtn_closeClick();

    Ui::KeysDialog* form() const { return ui.get(); }
    const std::array<uint16_t, 8>& pending_choices() const { return pending; }
    Timer* Timer_capture_joystick;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    // FormMouseMove: the two buttons' frames back to black.

private:
    QStringList texts() const;
    // The bindings in force; the defaults without a game.
    std::array<uint16_t, 8> key_bindings() const;
    // Binding `index` as it stands in the dialog: the pending choice, else
    // the one in force.
    uint16_t binding(size_t index) const;
    void refuse(int text, const QString& holder);
    // The binding index of a key field, -1 for any other object.
    int key_field_index(const QObject* object) const;

    std::unique_ptr<Ui::KeysDialog> ui;
    KeysContext context;
    std::array<QLineEdit*, 6> key_fields{};
    QString folder;
    // 0: no choice made for that binding.
    std::array<uint16_t, 8> pending{};
    // 0 none, 1 the joystick pause field has the focus, 2 the explosion one.
    uint16_t capture_target = 0;
    // A modifier key pressed in a key field with no other key after it yet.
    uint16_t lone_modifier = 0;
};

extern KeysDialog* keys_dialog;
