#pragma once
// The ghosts drawn at any size: a dome with a wavy skirt, eyes looking where
// the ghost goes. Facings follow the sheets: 0 down, 1 up, 2 left, 3 right.
#include <QColor>
#include <QPainter>

namespace ghost_art {

enum class Look {
    Normal,       // coloured body, eyes looking along the facing
    Gloating,     // coloured body, closed smiling eyes (while the glouto dies)
    Edible,       // blue body, small eyes, wavering mouth
    EdibleBlink,  // the same in white and red
    EyesOnly,     // just the eyes, going home
};

// The ghost fills `box`; bodyFrame 0 or 1 moves the skirt (and the mouth of
// an edible ghost).
void draw(QPainter& p, const QRectF& box, const QColor& colour, int facing, int bodyFrame,
          Look look);

}  // namespace ghost_art
