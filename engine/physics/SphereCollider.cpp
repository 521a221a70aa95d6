/*
 * Builds the world-space sphere from the collider's frame; a scale of (1, -3, 2) triples the
 * radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::ShapeRecipe SphereCollider::Recipe(const WorldFrame& f) const {
    const float s = std::max({std::fabs(f.scale.x), std::fabs(f.scale.y), std::fabs(f.scale.z)});
    return {Shape::Kind::Sphere, Offset(f, center_), Vector3::zero(), radius_ * s};
}

}  // namespace engine
