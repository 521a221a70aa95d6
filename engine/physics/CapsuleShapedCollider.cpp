/*
 * Turns a local radius, height and centre into a world-space capsule, described by a core
 * half-segment and a radius.
 */
#include "engine/physics/CapsuleShapedCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::ShapeRecipe CapsuleShapedCollider::CapsuleRecipe(const WorldFrame& f, int axisIndex, bool upright) const {
    const float sx = std::fabs(f.scale.x), sy = std::fabs(f.scale.y), sz = std::fabs(f.scale.z);
    Vector3 axis;
    float along, across;
    switch (axisIndex) {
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
    // The larger cross scale is used because the section must stay round.
    const float r = radius_ * across;
    // Radius 0.5 and height 2 at unit scale leave 0.5; a height below the diameter clamps to 0, a
    // sphere.
    const float half = std::max(0.0f, height_ * along * 0.5f - r);
    const Vector3 d = upright ? axis * half : f.rotation * axis * half;
    return {Shape::Kind::Capsule, Offset(f, center_), d, r};
}

}  // namespace engine
