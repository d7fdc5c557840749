// Bonus items, bombs and the two powers.
#include "main/main.h"

// Items and bombs come with their own rules.
void TForm1::prendre_option(int) {}
void TForm1::utiliser_bombe() {}
