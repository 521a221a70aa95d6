#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape SphereCollider::WorldShape() const {
    const WorldFrame f = frame();
    const float s = std::max({std::fabs(f.scale.x), std::fabs(f.scale.y), std::fabs(f.scale.z)});
    return Shape::Sphere(f.Point(center_), radius_ * s);
}

}  // namespace engine
