/*
 * Changes the capsule's axis, keeping the old one when the index is out of range.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::direction(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogWarning("CapsuleCollider on '" + name() + "': direction " + std::to_string(axis) +
                          " is not 0 (x), 1 (y) or 2 (z); ignored");
        return;
    }
    direction_ = axis;
    // Recipe reads the axis, so a new one changes the shape.
    ShapeChanged();
}

}  // namespace engine
