#pragma once
// Four floats, the shape of every vector and colour value a shader takes.
#include "engine/core/Math.h"

namespace engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue = 0)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}    // NOLINT: implicit like Unity's
    constexpr Vector4(const Color& c) : x(c.r), y(c.g), z(c.b), w(c.a) {}  // NOLINT: implicit like Unity's

    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr Color ToColor() const { return {x, y, z, w}; }
};

constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
