// Key presses: Qt's key codes become the stored codes, then the bindings act.
//
// A direction key stores its request in direction_demandee; the glouto takes
// it when it can (glouto_movement.cpp). The handler does not look at the
// game's state: a direction pressed while paused or between games waits for
// the glouto's next move.
#include <QKeyEvent>

#include "main/main.h"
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
        glouto.direction_demandee = GAUCHE;
    } else if (touche == touches[1]) {
        glouto.direction_demandee = HAUT;
    } else if (touche == touches[2]) {
        glouto.direction_demandee = DROITE;
    } else if (touche == touches[3]) {
        glouto.direction_demandee = BAS;
    } else if (touche == touches[4] && attente_depart == 0) {
        emit pauseDemandee();
        basculer_pause();
    } else if (touche == touches[5]) {
        emit bombeDemandee();
        utiliser_bombe();
    }
}
