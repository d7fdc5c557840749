#pragma once
// Numbers of the language texts added after the original ones (text N is
// line N of data/languages/<CODE>.txt, counted from 0).

// Escape during a name entry: keep the new score? (Yes, No, Cancel)
inline constexpr int TEXT_KEEP_SCORE = 146;
// The name a kept score gets when none was typed.
inline constexpr int TEXT_DEFAULT_NAME = 147;
// The key dialog's refusals; %1 is the action or menu item holding the key
// or the joystick button.
inline constexpr int TEXT_KEY_TAKEN = 148;
inline constexpr int TEXT_BUTTON_TAKEN = 149;
// The progress dialog of the online submission; %1 is the server's host.
inline constexpr int TEXT_SENDING_SCORES = 150;
