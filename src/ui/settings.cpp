// Settings in memory, the language texts and the window size.
//
// The files' line rules and their defaults for damaged content live in
// store/settings_files.h; this file applies them to the main window.
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "dialogs/store_messages.h"
#include "platform/toolkit.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/settings_files.h"
#include "store/split.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

namespace {

// Every file goes through the store, whose messages are the toolkit's.
[[maybe_unused]] const bool store_connected = (connect_store_to_toolkit(), true);

QRect primary_screen_rect() {
    const QScreen* display = QGuiApplication::primaryScreen();
    return display != nullptr ? display->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QString MainWindow::extract_path(const QString& path, const QString& mode) const {
    const QStringList parts = split_text(path, QStringLiteral("/"));
    if (mode == QLatin1String("folder")) {
        QString folder = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
        for (int i = 0; i + 1 < parts.size(); ++i) {
            folder += parts[i] + QLatin1Char('/');
        }
        return folder;
    }
    if (mode == QLatin1String("file")) {
        return parts.isEmpty() ? QString() : parts.last();
    }
    return QStringLiteral("Erreur dans le paramètre \"type\" de la fonction.");
}

void MainWindow::read_options() {
    DataStore file(options_file_key);
    file.path = player_files::path(app_folder, QStringLiteral("inf002"));
    const QByteArray text = read_data_file(file, 0, QString(), QString(), false, true);

    language_code = default_language_code(system_language_name());
    if (!text.isEmpty()) {
        const Options options = parse_options(
            text, line_separators, Options{language_code, difficulty, game_delay, sound_choice});
        language_code = options.language_code;
        difficulty = options.difficulty;
        game_delay = options.game_delay;
        sound_choice = options.sound_choice;
    }
}

void MainWindow::load_language() {
    DataStore file(FILE_KEY_LANGUAGES);
    file.path = app_folder + QStringLiteral("data/languages/") + language_code;
    const QString error =
        QStringLiteral("The language file definition (\"data/languages/%1\") could not be charged.")
            .arg(language_code);
    // A missing file ends the game with its message (in the store); a
    // damaged one (fewer than half the texts) is named and replaced by the
    // English texts built into the executable, which also fill any text a
    // shorter file lacks.
    const bool present = QFileInfo(file.path).isFile();
    const QByteArray text =
        read_data_file(file, present ? 0 : 1, error, QStringLiteral("Error"), false, true);
    const std::optional<QStringList> completed_texts =
        present ? completed_language_texts(text, line_separators, built_in_english_texts())
                : std::nullopt;
    if (completed_texts) {
        language_texts = *completed_texts;
    } else if (present) {
        toolkit::show_message(this, error, QStringLiteral("Error"), toolkit::MessageStyle::Warning);
        language_texts = built_in_english_texts();
        while (language_texts.size() < LANGUAGE_TEXT_COUNT) {
            language_texts.append(QString());
        }
    } else {
        language_texts = parse_language_texts(text, line_separators);
    }
    set_write_failure_texts(language_texts.value(39), language_texts.value(40));
}

void MainWindow::apply_texts() {
    const auto text = [this](int n) { return language_texts.value(n); };
    Ui::MainWindow& f = *ui;
    f.game_menu->setTitle(text(0));
    f.new_game->setText(text(1));
    f.new_game_personal_levels->setText(text(2));
    f.options->setText(text(3));
    f.quit->setText(text(4));
    f.editor_menu->setTitle(text(5));
    f.manage_levels->setText(text(6));
    f.glouto_help->setText(text(7));
    f.version->setText(text(8));
    f.about->setText(text(9));
    // A paused game keeps its "resume" caption through a change of language.
    f.Pause->setText(text(game_status == 1 ? 56 : 54));
    f.end_game->setText(text(57));
    f.high_scores->setText(text(58));
    f.Web_site->setText(text(110));
    f.Label_Level->setText(text(17) + QStringLiteral(" :"));
    f.Label_Score->setText(text(98) + QStringLiteral(" :"));
    f.Label_Lives->setText(text(99) + QStringLiteral(" :"));
    f.Panel_Lost->setText(text(117));
    f.Config_keys->setText(text(120));
    f.Panel_Pause->setText(text(54));
    // The start screen tells how to begin.
    f.Label_Intro_Keys->setText(QStringLiteral("F2 : ") + text(1));
    help_file = app_folder + QStringLiteral("help/glouto_") + language_code.toLower() +
                QStringLiteral(".hlp");
}

void MainWindow::read_window_config() {
    DataStore file(config_file_key);
    file.path = player_files::path(app_folder, QStringLiteral("conf.inf"));
    const WindowConf conf = parse_window_conf(
        read_data_file(file, 0, QString(), QString(), false, true), line_separators);

    const QRect display = primary_screen_rect();
    int window_width = 752;
    int window_height = 584;
    switch (conf.mode) {
        case WindowConf::Mode::Maximised:
            setWindowState(windowState() | Qt::WindowMaximized);
            return;
        case WindowConf::Mode::Default:
            if (display.width() <= 800) {
                setWindowState(windowState() | Qt::WindowMaximized);
                return;
            }
            break;
        case WindowConf::Mode::Sized:
            // Never larger than the screen: a damaged or hand-made size
            // (up to 32767) would otherwise cost gigabytes of pixels.
            window_width = std::min(conf.width, display.width());
            window_height = std::min(conf.height, display.height());
            break;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(window_width, window_height);
    move(display.x() + (display.width() - width()) / 2,
         display.y() + (display.height() - height()) / 2);
}

void MainWindow::write_window_config() {
    DataStore file(config_file_key);
    file.path = player_files::path(app_folder, QStringLiteral("conf.inf"));
    const QByteArray old_content = read_data_file(file, 0, QString(), QString(), false, true);
    // The size written is one the window can have on this screen.
    const QRect display = primary_screen_rect();
    const int window_width = std::min(width(), display.width());
    const int window_height = std::min(height(), display.height());
    const bool full_screen = isMaximized() || window_width == display.width();
    write_data_file(
        file,
        compose_window_conf(old_content, line_separators, full_screen, window_width, window_height),
        0, false);
}

void MainWindow::read_key_bindings() {
    DataStore file(FILE_KEY_KEY_BINDINGS);
    file.path = player_files::path(app_folder, QStringLiteral("clavier"));
    const QByteArray text = read_data_file(file, 0, QString(), QString(), false, true);
    reset_key_bindings();
    key_bindings = parse_key_bindings(text, line_separators, key_bindings);
}
