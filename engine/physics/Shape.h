#pragma once
// The world-space form every collider takes for the physics world: a box, or a core
// segment (a single point for a sphere) swollen by a radius. One set of queries then
// covers every pair of collider kinds.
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

    Bounds bounds() const;
    Shape Translated(const Vector3& offset) const { return {kind, a + offset, b + offset, radius}; }
    // False when a position or size went NaN or infinite; such shapes take part in nothing.
    bool IsFinite() const;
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
