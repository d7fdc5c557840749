#pragma once
// Key codes as the game stores them (bindings file, key dialog, key handler).
//
// The stored numbering is the one of the old Qt key enumeration: printable
// keys are their upper-case character (A = 65, 4 = 52, Space = 32) and
// special keys start at 0x1000 (Escape 4096, Tab 4097, Return 4100, Enter
// 4101, Delete 4103, End 4113, Left 4114, Up 4115, Right 4116, Down 4117,
// Control 4129, Alt 4131, F1 4144 ... F10 4153). Qt 6 moved the special keys
// to 0x01000000 upward; they come back to 0x1000 here. A keypad key gives the
// code of the same key on the main keyboard.
#include <cstdint>

class QKeyEvent;

namespace keys {

// 0 for a key that has no stored code (unknown or outside 16 bits).
uint16_t stored_code(int qt_key);
uint16_t stored_code(const QKeyEvent& event);

}  // namespace keys
