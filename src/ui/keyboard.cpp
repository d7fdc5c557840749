// Key presses: Qt's key codes become the stored codes, then the bindings act.
//
// A direction key becomes the model's direction request; the glouto takes it
// when it can. The handler does not look at the game's state: a direction
// pressed while paused or between games waits for the glouto's next move.
#include <QKeyEvent>

#include "platform/keys.h"
#include "ui/main_window.h"

namespace {

// The first four bindings are the directions: repeating one asks again for
// what is already asked.
bool is_direction(const std::array<uint16_t, 8>& key_bindings, int key) {
    for (int i = 0; i < 4; ++i) {
        if (key_bindings[i] == key) {
            return true;
        }
    }
    return false;
}

}  // namespace

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const uint16_t key = keys::stored_code(*event);
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Holding the pause or bomb key must not pause and resume, or spend
    // every bomb, at the keyboard's repeat rate.
    if (event->isAutoRepeat() && !is_direction(key_bindings, key)) {
        return;
    }
    FormKeyDown(key);
}

void MainWindow::FormKeyDown(int key) {
    if (key == key_bindings[0]) {
        model.request_direction(LEFT);
    } else if (key == key_bindings[1]) {
        model.request_direction(UP);
    } else if (key == key_bindings[2]) {
        model.request_direction(RIGHT);
    } else if (key == key_bindings[3]) {
        model.request_direction(DOWN);
    } else if (key == key_bindings[4] && !model.state().waiting_start) {
        emit pauseRequested();
        model.player_pause();
        follow_model();
    } else if (key == key_bindings[5]) {
        emit bombRequested();
        use_bomb();
    }
}
