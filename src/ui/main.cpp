// The process entry: the application object, then every window once, in
// order: the main window, then each other window with what it receives from
// the main window (main_window.h's *_context functions), each assigned to its
// global; then the run loop. Only this file holds the main window, through
// a local pointer.
#include <exception>

#include "dialogs/about_dialog.h"
#include "dialogs/dialog_context.h"
#include "dialogs/keys_dialog.h"
#include "dialogs/level_chooser.h"
#include "dialogs/message_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/score_dialog.h"
#include "editor/level_editor.h"
#include "platform/application.h"
#include "platform/first_frame.h"
#include "ui/main_window.h"

namespace {

MainWindow* create_windows() {
    auto* window = new MainWindow();
    message_box = new MessageBox(dialog_context(*window));
    // The editor belongs to the main window, so window managers keep it above.
    level_editor = new LevelEditor(editor_context(*window), window);
    level_chooser = new LevelChooser(chooser_context(*window));
    options_dialog = new OptionsDialog(options_context(*window));
    score_dialog = new ScoreDialog(dialog_context(*window));
    about_dialog = new AboutDialog(about_context(*window));
    keys_dialog = new KeysDialog(keys_context(*window));
    return window;
}

// The main window last: the others hold callbacks into it.
void destroy_windows(MainWindow* window) {
    delete keys_dialog;
    delete about_dialog;
    delete score_dialog;
    delete options_dialog;
    delete level_chooser;
    delete level_editor;
    delete message_box;
    delete window;
}

}  // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    int code = 0;
    MainWindow* window = nullptr;
    try {
        window = create_windows();
        if (Application::quit_requested()) {
            destroy_windows(window);
            return 1;
        }
        first_frame::trace(window);
        window->show();
        code = app.exec();
    } catch (const std::exception& e) {
        Application::show_exception(QString::fromLocal8Bit(e.what()));
        return 1;
    } catch (...) {
        Application::show_exception(QString());
        return 1;
    }
    destroy_windows(window);
    return code;
}
