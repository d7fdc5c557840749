// The joystick: probe, the step of each tick, the pause button while no loop runs.
#include "main/main.h"

bool TForm1::lire_joystick() { return false; }
uint32_t TForm1::masque_bouton(int n) { return n >= 1 && n <= 32 ? (1u << (n - 1)) : 1u; }
void TForm1::pas_joystick() {}
void TForm1::Timer_Joystick_PauseTimer() {}
