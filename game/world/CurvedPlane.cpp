/*
 * Scans the object's component list and stops at the first entry that is not the scanning
 * component; finding none leaves the reference unchanged.
 */
#include "game/world/CurvedPlane.h"

namespace tovrin {

void CurvedWorldDynamic::Start() {
    for (const auto& c : gameObject()->components()) {
        if (c.get() != this) {
            curvedWorldController = c.get();
            return;
        }
    }
}

}  // namespace tovrin
