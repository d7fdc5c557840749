// The main window's command that opens the level editor.
#include "main/main.h"

void TForm1::brancher_editeur() {}
