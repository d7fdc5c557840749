#pragma once
// What the windows other than the main one receive from the game, instead of
// reaching into the main window.
//
// DialogContext holds what several windows read: the application folder, the
// personal level header, and the language texts and code, read through
// functions at each use because the player may pick another language while
// the windows live. Each window with needs of its own gets a context derived
// from it, declared here beside the common part (its own members start
// empty, so it can be made from the common part alone). The main window's
// *_context() functions (ui/main_window.h) fill them in; the callbacks they hold
// refer to the main window, which outlives every other window.
//
// A field left empty is a window with no game behind it (tests build such
// windows): no texts (the form's captions stay), no language code, the
// executable's application folder, and callbacks that are not called.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
struct JoystickState;

struct DialogContext {
    // The application folder, ending in '/'; empty: the executable's.
    QString app_folder;
    // The texts of the current language, numbered as in the language files.
    std::function<QStringList()> texts;
    // "FR", "EN" or "DE".
    std::function<QString()> language_code;
    // Line 0 of every personal level file.
    QByteArray personal_header;
    // Gives the keyboard back to the main window.
    std::function<void()> focus_main_window;

    // Text `n` of the current language; empty without texts.
    QString text(int n) const { return texts ? texts().value(n) : QString(); }
    QString language() const { return language_code ? language_code() : QString(); }
    // app_folder, else the executable's application folder; ends in '/'.
    QString folder() const;
};

// The about box also shows the game's version.
struct AboutContext : DialogContext {
    QString version{};
};

// The key dialog shows and changes the bindings in force and captures
// joystick buttons.
struct KeysContext : DialogContext {
    // The eight bindings in force (see keys_dialog.h for their order).
    std::function<std::array<uint16_t, 8>()> bindings{};
    // Reads data/clavier again, once the dialog has written it.
    std::function<void()> reload_bindings{};
    // Probes the joystick, then reads it; false when there is none.
    std::function<bool(JoystickState&)> read_joystick{};
    // While on, the game leaves the joystick's buttons to the dialog.
    std::function<void(bool)> capture_joystick{};
    // The main window's menu commands: a key one of them holds as its
    // shortcut is refused.
    std::function<QList<QAction*>()> menu_actions{};
};

// The options dialog applies what it saves to the game at once.
struct OptionsContext : DialogContext {
    // Loads the language of `code` and shows it in every window.
    std::function<void(const QString& code)> change_language{};
    // The delay between two ticks, in ms.
    std::function<void(uint16_t delay)> set_game_delay{};
    // 0: sounds on, 1: off.
    std::function<void(uint16_t choice)> set_sounds{};
    // Whether a game is paused: a new difficulty then tells the player it
    // applies from the next game.
    std::function<bool()> game_paused{};
};

// The level chooser starts a game on the file chosen.
struct ChooserContext : DialogContext {
    // A new game on `path`; empty: the built-in levels.
    std::function<void(const QString& path)> start_game{};
};

// The level editor opens the file named on the command line.
struct EditorContext : DialogContext {
    // The level file named on the command line, empty when none: the editor
    // opens it when built, then shows itself through open_editor.
    QString command_line_file{};
    // Shows the editor modally from the main window.
    std::function<void()> open_editor{};
};
