#pragma once
// The world-space form every collider takes for the physics world: a box, or a core
// segment (a single point for a sphere) swollen by a radius. One set of queries then
// covers every pair of collider kinds.
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/Bounds.h"

namespace engine {

struct Shape {
    enum class Kind : uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 a;  // box: min corner; sphere: centre; capsule: one end of the core segment
    Vector3 b;  // box: max corner; sphere: centre; capsule: the other end
    float radius = 0;

    static Shape Box(const Vector3& min, const Vector3& max) { return {Kind::Box, min, max, 0}; }
    static Shape Sphere(const Vector3& centre, float r) { return {Kind::Sphere, centre, centre, r}; }
    static Shape Capsule(const Vector3& end0, const Vector3& end1, float r) { return {Kind::Capsule, end0, end1, r}; }

    // Inline: the physics step asks every collider for both each step.
    Bounds bounds() const {
        const Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        const Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        const Vector3 r{radius, radius, radius};
        return Bounds::FromMinMax(lo - r, hi + r);
    }
    Shape Translated(const Vector3& offset) const { return {kind, a + offset, b + offset, radius}; }
    // False when a position or size went NaN or infinite; such shapes take part in nothing.
    // (x * 0 is 0 for every finite x and NaN for the rest.)
    bool IsFinite() const {
        const float z = (a.x * 0.0f) + (a.y * 0.0f) + (a.z * 0.0f) + (b.x * 0.0f) + (b.y * 0.0f) + (b.z * 0.0f) +
                        (radius * 0.0f);
        return z == 0.0f;
    }
};

// How two shapes lie: the gap between their surfaces, negative when they overlap.
struct ShapeGap {
    float gap = 0;
    Vector3 pointA;  // nearest point of A's surface (when overlapping, a point inside both)
    Vector3 pointB;
    Vector3 normal;  // unit, from B towards A; zero when their cores meet
};

ShapeGap MeasureGap(const Shape& a, const Shape& b);

struct ShapeRayHit {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

// A ray that starts inside a shape does not hit it, as in Unity.
bool RaycastShape(const Shape& shape, const Ray& ray, float maxDistance, ShapeRayHit& hit);

}  // namespace engine
