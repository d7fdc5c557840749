// Power pellets and edible ghosts.
#include "main/main.h"

// The edible period comes with the ghosts.
void TForm1::activer_grosse_pastille() {}
