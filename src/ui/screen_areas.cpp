#include "ui/screen_areas.h"

namespace screen_rects {

void add(QList<QRect>& rects, const QRect& rect) {
    if (rect.isEmpty()) {
        return;
    }
    QRect merged = rect;
    for (const QRect& r : rects) {
        if (r.contains(merged)) {
            return;
        }
    }
    // A widened rectangle can reach one it did not overlap before: go round
    // again until nothing more joins it.
    bool widened = true;
    while (widened) {
        widened = false;
        for (qsizetype i = 0; i < rects.size();) {
            if (rects[i].intersects(merged)) {
                merged |= rects[i];
                rects.removeAt(i);
                widened = true;
            } else {
                ++i;
            }
        }
    }
    rects << merged;
}

}  // namespace screen_rects
