// Menu commands that open the options, key and about dialogs, the help page
// and the web site.
#include "main/main.h"

void TForm1::brancher_dialogues() {}
