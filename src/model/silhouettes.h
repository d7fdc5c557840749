#pragma once
// Collision silhouettes of the glouto (a disc) and of a ghost (a rounded top
// and a flat bottom): 26 x 26 tables, true = solid. A touch between a ghost
// and the glouto needs a solid pixel of both at one place.
#include <array>

using Silhouette = std::array<std::array<bool, 26>, 26>;

const Silhouette& glouto_silhouette();
const Silhouette& ghost_silhouette();
