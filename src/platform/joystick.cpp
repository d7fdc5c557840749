/*
 * Polls SDL's joystick subsystem, which the constructor starts with event delivery off. read()
 * first calls open_first(), which refreshes SDL's joystick state, keeps an attached joystick or
 * else opens the first device number that opens. It then samples axes 0 and 1 and the buttons.
 * close() drops the handle when the joystick is unplugged, and the destructor calls it before
 * quitting the subsystem.
 */
#include "platform/joystick.h"

#include <SDL.h>

#include <algorithm>

namespace {
// The widening to int32_t keeps the sum out of int16_t's range: -32768 gives 0, 0 gives 32768 and
// 32767 gives 65535.
uint32_t unsigned_axis(int16_t value) {
    return static_cast<uint32_t>(int32_t(value) + 32768);
}
}  // namespace

JoystickDevice::JoystickDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The game reads the stick whichever window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (started_) {
        // Values are polled; nothing drains SDL's event queue.
        SDL_JoystickEventState(SDL_IGNORE);
    }
}

JoystickDevice::~JoystickDevice() {
    close();
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

void JoystickDevice::close() {
    if (joystick_) {
        SDL_JoystickClose(joystick_);
    }
    joystick_ = nullptr;
    device_index_ = -1;
}

bool JoystickDevice::open_first() {
    if (!started_) {
        return false;
    }
    // With no event loop, this update is what refreshes the axes, the buttons and the attached
    // state read below.
    SDL_JoystickUpdate();
    if (joystick_ && SDL_JoystickGetAttached(joystick_)) {
        return true;
    }
    close();
    const int count = std::min(SDL_NumJoysticks(), MAX_DEVICES);
    for (int index = 0; index < count; ++index) {
        if (SDL_Joystick* j = SDL_JoystickOpen(index)) {
            joystick_ = j;
            device_index_ = index;
            return true;
        }
    }
    return false;
}

bool JoystickDevice::read(JoystickState& state) {
    if (!open_first()) {
        return false;
    }
    state.x = unsigned_axis(SDL_JoystickGetAxis(joystick_, 0));
    state.y = unsigned_axis(SDL_JoystickGetAxis(joystick_, 1));
    state.buttons = 0;
    // Capped at 32 so that the shift stays inside the 32-bit mask; buttons past the 32nd are never
    // reported.
    const int buttons = std::min(SDL_JoystickNumButtons(joystick_), 32);
    for (int b = 0; b < buttons; ++b) {
        if (SDL_JoystickGetButton(joystick_, b)) {
            state.buttons |= 1u << b;
        }
    }
    return true;
}
