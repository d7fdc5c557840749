#include "ui/screen_areas.h"

namespace zones_ecran {

void ajouter(QList<QRect>& zones, const QRect& zone) {
    if (zone.isEmpty()) {
        return;
    }
    QRect nouvelle = zone;
    for (const QRect& r : zones) {
        if (r.contains(nouvelle)) {
            return;
        }
    }
    // A widened rectangle can reach one it did not overlap before: go round
    // again until nothing more joins it.
    bool elargie = true;
    while (elargie) {
        elargie = false;
        for (qsizetype i = 0; i < zones.size();) {
            if (zones[i].intersects(nouvelle)) {
                nouvelle |= zones[i];
                zones.removeAt(i);
                elargie = true;
            } else {
                ++i;
            }
        }
    }
    zones << nouvelle;
}

}  // namespace zones_ecran
