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
}

Shape CapsuleCollider::WorldShape() const {
    const WorldFrame f = frame();
    const float sx = std::fabs(f.scale.x), sy = std::fabs(f.scale.y), sz = std::fabs(f.scale.z);
    Vector3 axis;
    float along, across;
    switch (direction_) {
        case 0:
            axis = Vector3::right(), along = sx, across = std::max(sy, sz);
            break;
        case 2:
            axis = Vector3::forward(), along = sz, across = std::max(sx, sy);
            break;
        default:
            axis = Vector3::up(), along = sy, across = std::max(sx, sz);
            break;
    }
    const float r = radius_ * across;
    const float half = std::max(0.0f, height_ * along * 0.5f - r);
    const Vector3 c = f.Point(center_);
    const Vector3 d = f.rotation * axis * half;
    return Shape::Capsule(c - d, c + d, r);
}

}  // namespace engine
