#pragma once
// The rectangles waiting to be copied from the frame to the screen. Ticks
// gather them between two sends: a figure moving one pixel a tick sends
// nearly the same square each time, so a rectangle overlapping one already
// gathered widens it instead of being kept apart. A send then handles a
// dozen rectangles, not three times as many, and no region arithmetic runs
// on each tick.
#include <QList>
#include <QRect>

namespace screen_rects {

// Adds `rect` to `rects`: nothing when a gathered rectangle holds it;
// otherwise every gathered rectangle it overlaps is taken out and the
// bounding rectangle of them all goes in its place. Gathered rectangles
// thus never overlap each other.
void add(QList<QRect>& rects, const QRect& rect);

}  // namespace screen_rects
