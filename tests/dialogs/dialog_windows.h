#pragma once
// The windows of the dialog tests: a main window over an application folder
// of its own and every other window, made in the game's order with what the
// game hands each of them, and each set in its global as the game does; and
// a recorder of the pages handed to the browser.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>
#include <memory>

#include "app_folder.h"
#include "dialogs/about_dialog.h"
#include "dialogs/dialog_context.h"
#include "dialogs/keys_dialog.h"
#include "dialogs/level_chooser.h"
#include "dialogs/message_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/score_dialog.h"
#include "editor/level_editor.h"
#include "store/data_store.h"
#include "store/file_keys.h"
#include "ui/main_window.h"

class GameWindows {
public:
    explicit GameWindows(const QString& path) {
        f = std::make_unique<MainWindow>(nullptr, path);
        msgbox = std::make_unique<MessageBox>(dialog_context(*f));
        message_box = msgbox.get();
        editor = std::make_unique<LevelEditor>(editor_context(*f));
        level_editor = editor.get();
        chooser = std::make_unique<LevelChooser>(chooser_context(*f));
        level_chooser = chooser.get();
        options = std::make_unique<OptionsDialog>(options_context(*f));
        options_dialog = options.get();
        scores = std::make_unique<ScoreDialog>(dialog_context(*f));
        score_dialog = scores.get();
        about = std::make_unique<AboutDialog>(about_context(*f));
        about_dialog = about.get();
        keyboard = std::make_unique<KeysDialog>(keys_context(*f));
        keys_dialog = keyboard.get();
    }
    ~GameWindows() {
        keys_dialog = nullptr;
        about_dialog = nullptr;
        score_dialog = nullptr;
        options_dialog = nullptr;
        level_chooser = nullptr;
        level_editor = nullptr;
        message_box = nullptr;
    }

    std::unique_ptr<MainWindow> f;
    std::unique_ptr<MessageBox> msgbox;
    std::unique_ptr<LevelEditor> editor;
    std::unique_ptr<LevelChooser> chooser;
    std::unique_ptr<OptionsDialog> options;
    std::unique_ptr<ScoreDialog> scores;
    std::unique_ptr<AboutDialog> about;
    std::unique_ptr<KeysDialog> keyboard;
};

inline void write_data(const QString& path, uint16_t key, const QByteArray& text) {
    DataStore file(key);
    file.path = path;
    write_data_file(file, text, 0, false);
}

inline QByteArray read_data(const QString& path, uint16_t key) {
    DataStore file(key);
    file.path = path;
    return read_data_file(file, 0, {}, {}, false, true);
}

// Every URL the game asks the desktop to open, instead of opening it.
class FakeBrowser : public QObject {
    Q_OBJECT

public:
    FakeBrowser() {
        for (const char* scheme : {"http", "https", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open_url");
        }
    }
    ~FakeBrowser() override {
        for (const char* scheme : {"http", "https", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QList<QUrl> pages;

public slots:
    void open_url(const QUrl& url) { pages << url; }
};
