/*
 * Derives size and corners from the stored centre and extents on each call, so writing either
 * field directly leaves nothing out of step.
 */
#pragma once
// An axis-aligned box in world space, as Unity's Bounds: a centre and half-size extents.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size and stores half of it: size 4 becomes extents 2.
    constexpr Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    // Faces count as inside, so touching boxes intersect.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // The ranges must overlap on all three axes; a gap on one is enough to separate the boxes.
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y && lo.z <= ohi.z && olo.z <= hi.z;
    }
    // Merges corners, because the centre shifts too: 0 to 2 joined with 4 to 6 gives centre 3 and
    // extent 3.
    void Encapsulate(const Bounds& o) {
        const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        *this = FromMinMax({std::min(lo.x, olo.x), std::min(lo.y, olo.y), std::min(lo.z, olo.z)},
                           {std::max(hi.x, ohi.x), std::max(hi.y, ohi.y), std::max(hi.z, ohi.z)});
    }
    // The amount is added to the full size, so each face moves out by half of it.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
};

}  // namespace engine
