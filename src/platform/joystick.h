#pragma once
// The first joystick of the system, read through SDL2's joystick API. No SDL
// window and no SDL event loop: every read polls SDL, which also notices a
// joystick plugged in or pulled out since the last read.
//
// Axes are unsigned, 0 (left, up) to 65535 (right, down), centre 32768:
// SDL's -32768..32767 shifted up by 32768. Buttons are a bit mask, bit 0 for
// button 1, up to 32 buttons.
//
// SDL's joystick subsystem is started by the constructor (without SDL's
// signal handlers, so the process still ends on SIGINT and SIGTERM) and
// stopped by the destructor; SDL counts these, so other SDL users are not
// disturbed.
#include <cstdint>

struct _SDL_Joystick;

struct JoystickState {
    uint32_t x = 32768;
    uint32_t y = 32768;
    uint32_t buttons = 0;
};

class JoystickDevice {
public:
    static constexpr uint32_t AXIS_MIN = 0;
    static constexpr uint32_t AXIS_MAX = 65535;
    // Device numbers looked at when searching for the first joystick.
    static constexpr int MAX_DEVICES = 16;

    JoystickDevice();
    ~JoystickDevice();
    JoystickDevice(const JoystickDevice&) = delete;
    JoystickDevice& operator=(const JoystickDevice&) = delete;

    // Keeps the open joystick while it is plugged in; otherwise opens the
    // first device number that opens. True when a joystick is open.
    bool open_first();
    // SDL's device number of the open joystick, -1 when none is open.
    int device_index() const { return device_index_; }
    bool is_open() const { return joystick_ != nullptr; }

    // Reads the open joystick, first opening one if none is open (or the
    // open one was pulled out). False when there is no joystick to read.
    bool read(JoystickState& state);

private:
    void close();

    bool started_ = false;
    _SDL_Joystick* joystick_ = nullptr;
    int device_index_ = -1;
};
