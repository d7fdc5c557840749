/*
 * Turns the text of the options, window-size, key-binding and language files into values, and
 * builds the window-size text back. Each parser cuts its text with split_text() and checks each
 * field on its own, laying only valid values over the values the caller passes in, so one bad line
 * leaves the others in effect. The language helpers read a file's texts, pad them to
 * LANGUAGE_TEXT_COUNT, and can complete a short file from the built-in English texts, which are
 * read from the resources on first use. system_language_name() asks a replaceable source kept in a
 * function-local static and otherwise falls back to the system locale.
 */
#include "store/settings_files.h"

#include <QFile>
#include <QList>
#include <QLocale>
#include <optional>
#include <utility>

#include "store/split.h"

namespace {

// A plain decimal integer from `min` to `max`, spaces around it allowed.
std::optional<int> number_in_range(const QByteArray& line, int min, int max) {
    bool ok = false;
    // Example: " 3 " gives 3, while "3x" or a value outside [min, max] gives nullopt and the
    // caller keeps its value.
    const int value = line.trimmed().toInt(&ok, 10);
    if (!ok || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::function<QString()>& language_name_source() {
    static std::function<QString()> source;
    return source;
}

constexpr char MAXIMISED_MARK[] = "100%";
// Sizes are kept in 16 bits.
constexpr int MAX_SIZE = 32767;

}  // namespace

Options parse_options(const QByteArray& text, const QByteArray& separators, Options options) {
    const QList<QByteArray> lines = split_text(text, separators);
    if (lines.size() > 0) {
        // The code is upper-cased, so "fr" is accepted. Any other code leaves language_code as it
        // was.
        const QString code = QString::fromLatin1(lines[0].trimmed()).toUpper();
        if (code == QLatin1String("FR") || code == QLatin1String("EN") ||
            code == QLatin1String("DE")) {
            options.language_code = code;
        }
    }
    if (lines.size() > 1) {
        if (const auto d = number_in_range(lines[1], 0, 2)) {
            options.difficulty = QString::number(*d);
        }
    }
    if (lines.size() > 2) {
        if (const auto p = number_in_range(lines[2], 0, MAX_SPEED)) {
            // Example: position 8 gives a 6 ms delay and position 0 a 14 ms delay.
            options.game_delay = delay_for_speed(*p);
        }
    }
    if (lines.size() > 3) {
        if (const auto s = number_in_range(lines[3], 0, 1)) {
            options.sound_choice = static_cast<uint16_t>(*s);
        }
    }
    return options;
}

QString default_language_code(const QString& native_name) {
    const auto matches = [&native_name](const char* name) {
        return native_name.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0;
    };
    // Both spellings are accepted and compare() ignores case, so "Français" matches.
    if (matches("français") || matches("francais")) {
        return QStringLiteral("FR");
    }
    if (matches("deutsch") || matches("german")) {
        return QStringLiteral("DE");
    }
    return QStringLiteral("EN");
}

QString system_language_name() {
    if (language_name_source()) {
        return language_name_source()();
    }
    return QLocale::system().nativeLanguageName();
}

void set_system_language_name_source(std::function<QString()> source) {
    language_name_source() = std::move(source);
}

QStringList parse_language_texts(const QByteArray& text, const QByteArray& separators) {
    QStringList texts;
    // A count of text.size() covers every piece. Blank lines are dropped, so text N is the Nth
    // non-empty line.
    for (const QByteArrayView line : split_text_views(text, separators, text.size())) {
        texts.append(QString::fromLatin1(line));
    }
    // Padding lets callers index any text from 0 to 138 without a range check.
    while (texts.size() < LANGUAGE_TEXT_COUNT) {
        texts.append(QString());
    }
    return texts;
}

const QStringList& built_in_english_texts() {
    // The lambda runs only on the first call and the list is kept after that. If the resource
    // cannot be opened, the list is empty.
    static const QStringList texts = [] {
        QFile file(QStringLiteral(":/texts/EN.txt"));
        QStringList lines;
        if (file.open(QIODevice::ReadOnly)) {
            // Unlike split_text(), splitting at '\n' keeps blank lines inside the resource in
            // their places; only trailing empty lines are removed below.
            for (const QByteArray& line : file.readAll().split('\n')) {
                lines.append(QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line));
            }
        }
        while (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }();
    return texts;
}

std::optional<QStringList> completed_language_texts(const QByteArray& text,
                                                    const QByteArray& separators,
                                                    const QStringList& fallback) {
    QStringList texts;
    for (const QByteArrayView line : split_text_views(text, separators, text.size())) {
        texts.append(QString::fromLatin1(line));
    }
    // Example: with 139 fallback texts, a file of 69 texts is refused since 138 < 139, while a
    // file of 70 is kept and gets fallback texts 70 to 138.
    if (texts.size() * 2 < fallback.size()) {
        return std::nullopt;
    }
    for (qsizetype i = texts.size(); i < fallback.size(); ++i) {
        texts.append(fallback[i]);
    }
    while (texts.size() < LANGUAGE_TEXT_COUNT) {
        texts.append(QString());
    }
    return texts;
}

QString end_sentence(const QString& text, QChar mark, const QString& language_code) {
    static constexpr char16_t NO_BREAK_SPACE = 0x00A0;
    if (language_code == QLatin1String("FR")) {
        return text + QChar(NO_BREAK_SPACE) + mark;
    }
    return text + mark;
}

WindowConf parse_window_conf(const QByteArray& text, const QByteArray& separators) {
    const QList<QByteArray> lines = split_text(text, separators);
    WindowConf conf;
    qsizetype first;
    if (lines.size() == 1 || lines.size() == 2) {
        first = 0;
    } else if (lines.size() >= 6) {
        first = 4;
    } else {
        return conf;
    }
    // The maximised mark is checked before the numbers, so any height line is ignored.
    if (lines[first].trimmed() == MAXIMISED_MARK) {
        conf.mode = WindowConf::Mode::Maximised;
        return conf;
    }
    const auto width = number_in_range(lines[first], 1, MAX_SIZE);
    const auto height =
        first + 1 < lines.size() ? number_in_range(lines[first + 1], 1, MAX_SIZE) : std::nullopt;
    if (width && height) {
        conf.mode = WindowConf::Mode::Sized;
        conf.width = *width;
        conf.height = *height;
    }
    return conf;
}

QByteArray compose_window_conf(const QByteArray& old_text, const QByteArray& separators,
                               bool maximised, int width, int height) {
    const QList<QByteArray> lines = split_text(old_text, separators);
    QByteArray text;
    // A two-line text has no editor lines, so only the new size is written. With three lines, the
    // missing fourth editor line becomes "1".
    if (lines.size() > 2) {
        for (qsizetype i = 0; i < 4; ++i) {
            text += (i < lines.size() ? lines[i] : QByteArray("1")) + '\n';
        }
    }
    text += maximised ? QByteArray(MAXIMISED_MARK) : QByteArray::number(width);
    text += '\n';
    // The height is written even when maximised, keeping the text at two or six lines.
    text += QByteArray::number(height);
    return text;
}

KeyBindings parse_key_bindings(const QByteArray& text, const QByteArray& separators,
                               KeyBindings bindings) {
    const QList<QByteArray> lines = split_text(text, separators);
    for (int i = 0; i < KEY_BINDING_COUNT && i < lines.size(); ++i) {
        bool ok = false;
        const uint value = lines[i].trimmed().toUInt(&ok);
        // Zero is rejected along with values above 65535, so those bindings keep their previous
        // codes.
        if (ok && value > 0 && value <= 0xFFFF) {
            bindings[i] = static_cast<uint16_t>(value);
        }
    }
    return bindings;
}
