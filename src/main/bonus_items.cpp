// Bonus items, bombs and the two powers.
#include "main/main.h"
#include "platform/timer.h"

// Items and bombs come with their own rules.
void TForm1::prendre_option(int) {}
void TForm1::utiliser_bombe() {}

void TForm1::retirer_option() {
    // Only an item on the board needs taking off; items come with their rules.
    if (option_presente == 0) {
        return;
    }
    option_presente = 0;
}

void TForm1::prochaine_option() {
    Timer_Options->setInterval(10000 + aleatoire.tirer_modulo(13000));
}

void TForm1::brancher_bonus() {}
