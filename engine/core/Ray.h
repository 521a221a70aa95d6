#pragma once
// A half-line in world space. Cameras make them from screen points and physics casts
// along them, so both share this one type.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length when made through the constructor

    constexpr Ray() = default;
    Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(towards.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
