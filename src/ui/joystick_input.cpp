// The joystick: probe, the step of each tick, the pause button while no loop
// runs.
//
// The stick asks for a direction once it has travelled a quarter of its
// range from the centre (joy_x_min ... joy_y_max). A button acts once per
// press, however long it is held: the last button seen pressed is kept as
// text (dernier_bouton_bombe, dernier_bouton_pause) and cleared on release.
#include "ui/main_window.h"
#include "platform/joystick.h"
#include "platform/timer.h"

namespace {

// One press of the button bound to `bouton` acts once; `action` runs on the
// press when `autorisee` holds.
template <typename Action>
void bouton_une_fois(uint32_t boutons, uint16_t bouton, QString& dernier, bool autorisee,
                     Action action) {
    if (boutons & TForm1::masque_bouton(bouton)) {
        const QString t = QString::number(bouton);
        if (t != dernier) {
            dernier = t;
            if (autorisee) {
                action();
            }
        }
    } else {
        dernier.clear();
    }
}

// Reads the joystick; a joystick read for the first time (plugged in after
// the probe, or in place of the one probed) is probed now.
bool lire_etat(TForm1& f, JoystickState& etat) {
    if (!f.joystick || !f.joystick->read(etat)) {
        return false;
    }
    if (!f.joystick_present || f.joystick->device_index() != f.joystick_id) {
        f.joystick_present = f.lire_joystick() ? 1 : 0;
    }
    return true;
}

}  // namespace

void TForm1::FermeJoystick::operator()(JoystickDevice* j) const {
    delete j;
}

bool TForm1::lire_joystick() {
    if (!joystick) {
        joystick.reset(new JoystickDevice);
    }
    if (!joystick->open_first()) {
        return false;
    }
    joystick_id = joystick->device_index();
    // Unsigned arithmetic, halving by a shift.
    const uint32_t x_min = JoystickDevice::AXIS_MIN, x_max = JoystickDevice::AXIS_MAX;
    const uint32_t y_min = JoystickDevice::AXIS_MIN, y_max = JoystickDevice::AXIS_MAX;
    const uint32_t x_mid = (x_min + x_max) >> 1;
    const uint32_t y_mid = (y_min + y_max) >> 1;
    joy_x_min = static_cast<int32_t>((x_mid + x_min) >> 1);
    joy_x_max = static_cast<int32_t>((x_mid + x_max) >> 1);
    joy_y_min = static_cast<int32_t>((y_mid + y_min) >> 1);
    joy_y_max = static_cast<int32_t>((y_mid + y_max) >> 1);
    return true;
}

uint32_t TForm1::masque_bouton(int n) {
    return n >= 1 && n <= 32 ? (1u << (n - 1)) : 1u;
}

bool TForm1::pas_joystick() {
    JoystickState etat;
    if (!lire_etat(*this, etat)) {
        return false;
    }

    const uint32_t x = etat.x & 0xFFFF;
    const uint32_t y = etat.y & 0xFFFF;
    // Checked after x, so a diagonal asks for the vertical direction.
    uint8_t direction = NO_DIRECTION;
    if (x < static_cast<uint32_t>(joy_x_min)) {
        direction = LEFT;
    } else if (x > static_cast<uint32_t>(joy_x_max)) {
        direction = RIGHT;
    }
    if (y < static_cast<uint32_t>(joy_y_min)) {
        direction = UP;
    } else if (y > static_cast<uint32_t>(joy_y_max)) {
        direction = DOWN;
    }
    // Held, the stick asks again on every tick: only a change is a command.
    if (direction != NO_DIRECTION && direction != model.state().glouto.requested) {
        model.request_direction(direction);
    }

    bouton_une_fois(etat.buttons, touches[6], dernier_bouton_bombe, true, [this] {
        emit bombeDemandee();
        utiliser_bombe();
    });
    bouton_une_fois(etat.buttons, touches[7], dernier_bouton_pause, !model.state().waiting_start,
                    [this] {
                        emit pauseDemandee();
                        basculer_pause();
                    });
    return true;
}

void TForm1::Timer_Joystick_PauseTimer() {
    JoystickState etat;
    const bool lu = lire_etat(*this, etat);
    // Without a joystick, only look for one now and then.
    Timer_Joystick_Pause->setInterval(joystick_present ? PERIODE_JOYSTICK_MS
                                                       : PERIODE_SANS_JOYSTICK_MS);
    if (!lu || capture_joystick != 0) {
        return;
    }
    bouton_une_fois(etat.buttons, touches[7], dernier_bouton_pause, !model.state().waiting_start,
                    [this] {
                        emit pauseDemandee();
                        basculer_pause();
                    });
}
