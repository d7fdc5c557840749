#pragma once
// The seven bonus-item strips (78 x 26, three frames: the item, then two
// shimmer frames) and the status-bar pictures: the heart of a life, the bomb
// counter icon and the seven-segment digits.
#include "picture.h"

namespace items {

void add(Pictures& out);

}  // namespace items
