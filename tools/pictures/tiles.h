#pragma once
// The twelve maze tiles (26 x 26, opaque, in cell-code order) and the two
// frames of the blinking power pellet.
#include "picture.h"

namespace tiles {

void add(Pictures& out);

}  // namespace tiles
