#pragma once
// The plain-text rules of the settings files and the language files, apart
// from any window. Every file is cut into lines with split_text() at CR and LF,
// so blank lines never count.
//
//   data/inf002      options, four lines: language code "FR", "EN" or "DE";
//                    difficulty "0" to "2"; speed position "0" to "8" (the
//                    game delay is 14 - position ms); sounds "0" on, "1" off.
//   data/conf.inf    window size: two lines "width", "height", or six lines
//                    whose first four belong to the level editor and are
//                    copied unchanged, then width and height. The width
//                    "100%" means maximised.
//   data/clavier     key bindings, one decimal key code (1 to 65535) a line,
//                    in the order of the game's eight bindings.
//   data/languages/  one Latin-1 text per line; text N is line N from 0.
//
// Damaged content never stops the game: a field that is missing or does not
// hold a valid value leaves the setting as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The numbers used by the game run from 0 to 138.
inline constexpr int LANGUAGE_TEXT_COUNT = 139;

inline constexpr int MAX_SPEED = 8;
constexpr uint16_t delay_for_speed(int position) {
    return static_cast<uint16_t>(14 - position);
}

struct Options {
    QString language_code;
    QString difficulty;
    uint16_t game_delay = 10;
    uint16_t sound_choice = 0;
};

// The options of an inf002 text laid over `options`.
Options parse_options(const QByteArray& text, const QByteArray& separators, Options options);

// "FR" for French, "DE" for German, "EN" for any other native language name
// ("français", "Deutsch", "English"...), whatever the case of its letters.
QString default_language_code(const QString& native_name);

// The native name of the user's default language. Tests replace its source;
// an empty source gives back the system's.
QString system_language_name();
void set_system_language_name_source(std::function<QString()> source);

// The texts of a language file, at least LANGUAGE_TEXT_COUNT of them: texts
// missing from a short file are empty.
QStringList parse_language_texts(const QByteArray& text, const QByteArray& separators);

// The English texts as the build ships them, built into the executable:
// the last resort for a damaged language file.
const QStringList& built_in_english_texts();

// The texts of a language file completed from `fallback` (the built-in
// English texts): a file holding fewer than half as many texts as
// `fallback` is damaged (none are returned); a shorter one gets each text
// it lacks from `fallback`.
std::optional<QStringList> completed_language_texts(const QByteArray& text,
                                                    const QByteArray& separators,
                                                    const QStringList& fallback);

// `text` closed by `mark` ('!' or '?') as the language writes it: French
// puts a no-break space before the mark (so it never starts a line alone),
// English and German put it right after the last word.
QString end_sentence(const QString& text, QChar mark, const QString& language_code);

struct WindowConf {
    enum class Mode {
        Default,    // no usable size: the window takes its default
        Maximised,  // the width is "100%"
        Sized,      // width x height
    };
    Mode mode = Mode::Default;
    int width = 0;
    int height = 0;
};

WindowConf parse_window_conf(const QByteArray& text, const QByteArray& separators);

// The new conf.inf text: the editor's four lines of the old text when it has
// more than two lines, then the width ("100%" when `maximised`), LF and the
// height. A damaged old text of three lines gets "1" as its fourth line.
QByteArray compose_window_conf(const QByteArray& old_text, const QByteArray& separators,
                               bool maximised, int width, int height);

inline constexpr int KEY_BINDING_COUNT = 8;
using KeyBindings = std::array<uint16_t, KEY_BINDING_COUNT>;
// Left, Up, Right, Down, Return, Space, joystick buttons 1 and 2.
inline constexpr KeyBindings DEFAULT_KEY_BINDINGS{4114, 4115, 4116, 4117, 4100, 32, 1, 2};

// The key bindings of a clavier text laid over `bindings`: line i sets
// binding i; a missing line, or one that is not a decimal number from 1 to
// 65535 (blanks around it allowed), keeps that binding as it was.
KeyBindings parse_key_bindings(const QByteArray& text, const QByteArray& separators,
                               KeyBindings bindings);
