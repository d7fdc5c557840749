#pragma once
// The larger pictures: the start screen, the won and lost panels, the
// game-over glouto, the status-bar logo, the level chooser's row pictures
// and the two message-box pictures.
#include "picture.h"

namespace panels {

void add(Pictures& out);

}  // namespace panels
