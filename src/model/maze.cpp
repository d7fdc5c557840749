// Counting the pellets of a grid.
#include "model/maze.h"

int count_pellets(const Grid& grid) {
    int pellets = 0;
    for (const auto& row : grid) {
        for (const int16_t code : row) {
            pellets += cell::is_pellet(code) ? 1 : 0;
        }
    }
    return pellets;
}
