// Menu commands that open the options, key and about dialogs, the help page
// and the web site; and what the main window hands those dialogs and the
// message box: texts, language, folder, header, version, the key bindings
// and the joystick, and the options' effects on the game.
//
// Pages go to the desktop's browser through openInBrowser(); their
// addresses are built as URLs, never as command lines. The web site's host
// comes from the player's synGame, which the options dialog writes.
#include <QAction>
#include <QUrl>
#include <QVersionNumber>

#include "dialogs/about_dialog.h"
#include "dialogs/dialog_context.h"
#include "dialogs/keys_dialog.h"
#include "dialogs/level_chooser.h"
#include "dialogs/message_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/score_dialog.h"
#include "editor/level_editor.h"
#include "platform/browser.h"
#include "platform/joystick.h"
#include "platform/score_client.h"
#include "platform/toolkit.h"
#include "platform/version_check.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/server_address.h"
#include "store/settings_files.h"
#include "ui/main_window.h"
#include "ui_main_window.h"

void MainWindow::connect_dialogs() {
    connect(ui->options, &QAction::triggered, this, &MainWindow::optionsClick);
    connect(ui->Config_keys, &QAction::triggered, this, &MainWindow::Config_keysClick);
    connect(ui->about, &QAction::triggered, this, &MainWindow::aboutClick);
    connect(ui->glouto_help, &QAction::triggered, this, &MainWindow::glouto_helpClick);
    connect(ui->Web_site, &QAction::triggered, this, &MainWindow::Web_siteClick);
    connect(ui->version, &QAction::triggered, this, &MainWindow::versionClick);
}

void MainWindow::optionsClick() {
    open_dialog(options_dialog);
}

void MainWindow::Config_keysClick() {
    open_dialog(keys_dialog);
}

void MainWindow::aboutClick() {
    open_dialog(about_dialog);
}

void MainWindow::glouto_helpClick() {
    if (game_status == 0) {
        toggle_pause();
    }
    if (!game().state().glouto.dead) {
        // A missing page is the browser's business.
        openInBrowser(QUrl::fromLocalFile(help_page()));
    }
}

void MainWindow::Web_siteClick() {
    const QString address = site_address(read_server(app_folder));
    if (address.isEmpty()) {
        toolkit::show_message(this, language_texts.value(105), language_texts.value(29),
                              toolkit::MessageStyle::Information);
        return;
    }
    openInBrowser(QUrl(address));
}

// Asks the game server for the current version of the game. A newer one is
// offered with its download page; otherwise the player hears that this one
// is the latest. Any failure (no server known, no answer, a bad answer or
// the time-out) says the server does not answer; Cancel says nothing.
void MainWindow::versionClick() {
    if (game_status == 0) {
        toggle_pause();
    }
    const auto inform = [this](int text_index) {
        toolkit::show_message(this, language_texts.value(text_index), language_texts.value(29),
                              toolkit::MessageStyle::Information);
    };
    const QString host = read_server(app_folder);
    const QUrl address = ScoreClient::serverUrl(host, QStringLiteral("/version"));
    if (host.isEmpty() || !address.isValid()) {
        inform(105);
        return;
    }
    const VersionAnswer answer = fetchLatestVersion(
        address, this, ui->version->text().remove(QLatin1Char('&')), language_texts.value(36));
    if (answer.cancelled) {
        return;
    }
    if (!answer.ok) {
        inform(106);
        return;
    }
    if (answer.latest <= QVersionNumber::fromString(version)) {
        inform(113);
        return;
    }
    // The question box has room for the question alone: its title names the
    // new version.
    const QString title = QStringLiteral("Glouto 2005 ") + answer.latest.toString();
    const QString choice =
        message_box ? message_box->ask_question(this, language_texts.value(112), title, false)
                    : QStringLiteral("no");
    if (choice == QLatin1String("yes")) {
        openInBrowser(answer.downloadPage);
    }
}

void MainWindow::reset_key_bindings() {
    key_bindings = DEFAULT_KEY_BINDINGS;
}

QString MainWindow::help_page() const {
    QString page = help_file;
    if (page.endsWith(QLatin1String(".hlp"))) {
        page.chop(4);
    }
    return page + QStringLiteral(".htm");
}

DialogContext dialog_context(MainWindow& window) {
    DialogContext context;
    context.app_folder = window.app_folder;
    context.texts = [&window] { return window.language_texts; };
    context.language_code = [&window] { return window.language_code; };
    context.personal_header = window.personal_levels_header;
    context.focus_main_window = [&window] {
        window.activateWindow();
        window.setFocus();
    };
    return context;
}

AboutContext about_context(MainWindow& window) {
    AboutContext context{dialog_context(window)};
    context.version = window.version;
    return context;
}

KeysContext keys_context(MainWindow& window) {
    KeysContext context{dialog_context(window)};
    context.bindings = [&window] { return window.key_bindings; };
    context.reload_bindings = [&window] { window.read_key_bindings(); };
    context.read_joystick = [&window](JoystickState& state) {
        return window.probe_joystick() && window.joystick->read(state);
    };
    context.capture_joystick = [&window](bool capture) {
        window.capture_joystick = capture ? 1 : 0;
    };
    context.menu_actions = [&window] { return window.findChildren<QAction*>(); };
    return context;
}

namespace {

// The language of `code` in every window, in this order: main window, level
// editor, level chooser, message box, about box, options, scores, keys.
void apply_language_everywhere(MainWindow& window, const QString& code) {
    window.language_code = code;
    window.load_language();
    window.apply_texts();
    const auto apply_texts_to = [](auto* other) {
        if (other != nullptr) {
            other->apply_texts();
        }
    };
    apply_texts_to(level_editor);
    apply_texts_to(level_chooser);
    apply_texts_to(message_box);
    apply_texts_to(about_dialog);
    apply_texts_to(options_dialog);
    apply_texts_to(score_dialog);
    apply_texts_to(keys_dialog);
}

}  // namespace

OptionsContext options_context(MainWindow& window) {
    OptionsContext context{dialog_context(window)};
    context.change_language = [&window](const QString& code) {
        apply_language_everywhere(window, code);
    };
    context.set_game_delay = [&window](uint16_t delay) { window.game_delay = delay; };
    context.set_sounds = [&window](uint16_t choice) { window.sound_choice = choice; };
    context.game_paused = [&window] { return window.game_status == 1; };
    return context;
}
