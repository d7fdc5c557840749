// The level chooser's and the score table's commands of the main window.
#include "main/main.h"

void TForm1::brancher_scores() {}
