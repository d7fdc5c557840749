#pragma once
// The sprite strips of 26 x 26 frames: the glouto (plain, masked, invisible,
// dying), the five ghosts, the edible, blinking and eyes-only ghosts, the
// explosion, and the "100" score pop-up.
#include "picture.h"

namespace sprite_sheets {

void add(Pictures& out);

// Body colour of ghost 0 to 4.
QColor ghostColour(int index);

}  // namespace sprite_sheets
