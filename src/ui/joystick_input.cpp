// The joystick: probe, the step of each tick, the pause button while no loop
// runs.
//
// The stick asks for a direction once it has travelled a quarter of its
// range from the centre (joy_x_min ... joy_y_max). A button acts once per
// press, however long it is held: the last button seen pressed is kept as
// text (last_bomb_button, last_pause_button) and cleared on release.
#include "platform/joystick.h"
#include "platform/timer.h"
#include "ui/main_window.h"

namespace {

// One press of the button bound to `button` acts once; `action` runs on the
// press when `allowed` holds.
template <typename Action>
void act_once_per_press(uint32_t buttons, uint16_t button, QString& last, bool allowed,
                        Action action) {
    if (buttons & MainWindow::button_mask(button)) {
        const QString t = QString::number(button);
        if (t != last) {
            last = t;
            if (allowed) {
                action();
            }
        }
    } else {
        last.clear();
    }
}

// Reads the joystick; a joystick read for the first time (plugged in after
// the probe, or in place of the one probed) is probed now.
bool read_state(MainWindow& f, JoystickState& state) {
    if (!f.joystick || !f.joystick->read(state)) {
        return false;
    }
    if (!f.joystick_present || f.joystick->device_index() != f.joystick_id) {
        f.joystick_present = f.probe_joystick() ? 1 : 0;
    }
    return true;
}

}  // namespace

void MainWindow::JoystickCloser::operator()(JoystickDevice* j) const {
    delete j;
}

bool MainWindow::probe_joystick() {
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

uint32_t MainWindow::button_mask(int n) {
    return n >= 1 && n <= 32 ? (1u << (n - 1)) : 1u;
}

bool MainWindow::joystick_step() {
    JoystickState state;
    if (!read_state(*this, state)) {
        return false;
    }

    const uint32_t x = state.x & 0xFFFF;
    const uint32_t y = state.y & 0xFFFF;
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

    act_once_per_press(state.buttons, key_bindings[6], last_bomb_button, true, [this] {
        emit bombRequested();
        use_bomb();
    });
    act_once_per_press(state.buttons, key_bindings[7], last_pause_button,
                       !model.state().waiting_start, [this] {
                           emit pauseRequested();
                           toggle_pause();
                       });
    return true;
}

void MainWindow::Timer_Joystick_PauseTimer() {
    JoystickState state;
    const bool was_read = read_state(*this, state);
    // Without a joystick, only look for one now and then.
    Timer_Joystick_Pause->setInterval(joystick_present ? JOYSTICK_PERIOD_MS
                                                       : NO_JOYSTICK_PERIOD_MS);
    if (!was_read || capture_joystick != 0) {
        return;
    }
    act_once_per_press(state.buttons, key_bindings[7], last_pause_button,
                       !model.state().waiting_start, [this] {
                           emit pauseRequested();
                           toggle_pause();
                       });
}
