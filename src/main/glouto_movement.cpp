// The glouto's movement step, the wall test shared with the ghosts, eating.
#include "main/main.h"

bool TForm1::passage_libre(int, int, int, const QString&) const { return false; }
bool TForm1::aligne(int x, int y) const { return x % taille_case == 0 && y % taille_case == 0; }
void TForm1::pas_glouto() {}
void TForm1::manger_case() {}
void TForm1::effacer_case() {}
