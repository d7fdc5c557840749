// Drawing: the maze image, the frame image, the status bar and the layout.
#include "main/main.h"

void TForm1::afficher_score() {}
