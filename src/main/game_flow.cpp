// The life of a game: new game, level start, level cleared, lives, pause,
// game over and game won.
#include "main/main.h"

// Pausing and the end of a level come with the game flow.
void TForm1::basculer_pause() {}
void TForm1::verifier_fin_niveau() {}
