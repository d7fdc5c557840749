// Key presses: Qt's key codes become the stored codes, then the bindings act.
//
// A direction key becomes the model's direction request; the glouto takes it
// when it can. The handler does not look at the game's state: a direction
// pressed while paused or between games waits for the glouto's next move.
#include <QKeyEvent>

#include "ui/main_window.h"
#include "platform/keys.h"

namespace {

// The first four bindings are the directions: repeating one asks again for
// what is already asked.
bool est_direction(const std::array<uint16_t, 8>& touches, int touche) {
    for (int i = 0; i < 4; ++i) {
        if (touches[i] == touche) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TForm1::keyPressEvent(QKeyEvent* event) {
    const uint16_t touche = keys::stored_code(*event);
    if (touche == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Holding the pause or bomb key must not pause and resume, or spend
    // every bomb, at the keyboard's repeat rate.
    if (event->isAutoRepeat() && !est_direction(touches, touche)) {
        return;
    }
    FormKeyDown(touche);
}

void TForm1::FormKeyDown(int touche) {
    if (touche == touches[0]) {
        model.request_direction(LEFT);
    } else if (touche == touches[1]) {
        model.request_direction(UP);
    } else if (touche == touches[2]) {
        model.request_direction(RIGHT);
    } else if (touche == touches[3]) {
        model.request_direction(DOWN);
    } else if (touche == touches[4] && !model.state().waiting_start) {
        emit pauseDemandee();
        model.player_pause();
        suivre_modele();
    } else if (touche == touches[5]) {
        emit bombeDemandee();
        utiliser_bombe();
    }
}
