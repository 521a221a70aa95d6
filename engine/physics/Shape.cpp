/*
 * Measures the gap between two shapes and casts rays against one. MeasureGap picks one of three
 * routines by whether each side is a box; a sphere counts as a capsule whose core is a point. The
 * round cases find the nearest points of the cores first and take the radii off afterwards, and
 * the results are then turned so that the normal runs from B towards A. RaycastShape chooses
 * between a box test and a round test in the same way. Nothing is kept between calls, and a ray's
 * hit is written only when the cast succeeds.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

struct ShapeTuning {
    // Compared with squared lengths, so the cut-off length itself is 1e-6.
    float degenerateLengthSq = 1e-12f;  // shorter segments are treated as points
    float parallelEpsilon = 1e-12f;     // ray components below this are parallel to a face
    // Each step keeps about 0.618 of the interval, so 36 steps leave roughly 3e-8 of the segment.
    int segmentSearchSteps = 36;        // golden-section steps for the segment-to-box distance
};
constexpr ShapeTuning kTuning{};

float Component(const Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
void SetComponent(Vector3& v, int axis, float value) { (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value; }

// Needs lo <= hi on each axis, since std::clamp is undefined otherwise.
Vector3 ClampToBox(const Vector3& p, const Vector3& lo, const Vector3& hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

float SqDistanceToBox(const Vector3& p, const Vector3& lo, const Vector3& hi) {
    return (p - ClampToBox(p, lo, hi)).SqrMagnitude();
}

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Keeps the division below away from a zero length, as with a sphere's core.
    if (len2 < kTuning.degenerateLengthSq) return a;
    return a + ab * std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Closest points of two segments (Ericson, Real-Time Collision Detection 5.1.9).
std::pair<Vector3, Vector3> ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                                  const Vector3& q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    const float eps = kTuning.degenerateLengthSq;
    float s = 0, t = 0;
    if (a <= eps && e <= eps) {
        // both points
    } else if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments denom is 0 and no single s is best, so the search starts from
            // s = 0 and lets t follow.
            s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // t was solved for the endless line. Once it is pinned to an end of the second
            // segment, the earlier s no longer fits and is solved again for that end.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

// The distance from a box along a segment is convex, so a golden-section search finds
// the segment's nearest point.
Vector3 ClosestOnSegmentToBox(const Vector3& a, const Vector3& b, const Vector3& lo, const Vector3& hi) {
    const Vector3 ab = b - a;
    if (ab.SqrMagnitude() < kTuning.degenerateLengthSq) return a;
    // The squared distance has its minimum at the same place and saves a square root per sample.
    auto f = [&](float t) { return SqDistanceToBox(a + ab * t, lo, hi); };
    constexpr float kGolden = 0.6180339887f;
    float l = 0, h = 1;
    float x1 = h - kGolden * (h - l), x2 = l + kGolden * (h - l);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < kTuning.segmentSearchSteps; ++i) {
        // The golden ratio makes one inner sample of the old interval fall on an inner sample of
        // the new one, so each step needs only one new evaluation.
        if (f1 <= f2) {
            h = x2;
            x2 = x1;
            f2 = f1;
            x1 = h - kGolden * (h - l);
            f1 = f(x1);
        } else {
            l = x1;
            x1 = x2;
            f1 = f2;
            x2 = l + kGolden * (h - l);
            f2 = f(x2);
        }
    }
    float best = 0.5f * (l + h), bestF = f(best);
    // The search samples only inside the segment, so the ends are tried on their own. The strict
    // comparison keeps the inner point on a tie.
    if (float f0 = f(0); f0 < bestF) best = 0, bestF = f0;
    if (f(1) < bestF) best = 1;
    return a + ab * best;
}

ShapeGap BoxBox(const Shape& a, const Shape& b) {
    ShapeGap g;
    float sep[3];
    bool overlapping = true;
    for (int i = 0; i < 3; ++i) {
        // Signed separation along one axis: A spanning 0 to 2 and B spanning 1.5 to 4 give max(0 -
        // 4, 1.5 - 2) = -0.5, an overlap of 0.5.
        sep[i] = std::max(Component(a.a, i) - Component(b.b, i), Component(b.a, i) - Component(a.b, i));
        if (sep[i] >= 0) overlapping = false;
    }
    if (overlapping) {
        // Deepest is the axis that would part them soonest.
        int axis = 0;
        for (int i = 1; i < 3; ++i) {
            if (sep[i] > sep[axis]) axis = i;
        }
        g.gap = sep[axis];
        for (int i = 0; i < 3; ++i) {
            float lo = std::max(Component(a.a, i), Component(b.a, i));
            float hi = std::min(Component(a.b, i), Component(b.b, i));
            // The contact point is the centre of the box the two have in common.
            SetComponent(g.pointA, i, 0.5f * (lo + hi));
        }
        g.pointB = g.pointA;
        // Compares the centres, doubled. With A at 0 to 2 and B at 1.5 to 4 this is 2 - 5.5 =
        // -3.5, so the normal is -1 on that axis; equal centres give +1.
        float towardsA = (Component(a.a, axis) + Component(a.b, axis)) - (Component(b.a, axis) + Component(b.b, axis));
        SetComponent(g.normal, axis, towardsA >= 0 ? 1.0f : -1.0f);
        return g;
    }
    // On a separated axis the points sit on the facing sides. On the others both take the middle
    // of the shared range, which adds nothing to the distance: boxes 3 apart in x and 4 in y have
    // a gap of 5.
    for (int i = 0; i < 3; ++i) {
        if (Component(a.a, i) - Component(b.b, i) >= 0) {  // A lies on B's high side
            SetComponent(g.pointA, i, Component(a.a, i));
            SetComponent(g.pointB, i, Component(b.b, i));
        } else if (Component(b.a, i) - Component(a.b, i) >= 0) {
            SetComponent(g.pointA, i, Component(a.b, i));
            SetComponent(g.pointB, i, Component(b.a, i));
        } else {
            float mid = 0.5f * (std::max(Component(a.a, i), Component(b.a, i)) +
                                std::min(Component(a.b, i), Component(b.b, i)));
            SetComponent(g.pointA, i, mid);
            SetComponent(g.pointB, i, mid);
        }
    }
    Vector3 d = g.pointA - g.pointB;
    g.gap = d.Magnitude();
    if (g.gap > 0) g.normal = d / g.gap;
    return g;
}

// pointA lies on the box, pointB on the round shape; the normal points from the box to it.
ShapeGap BoxRound(const Shape& box, const Shape& round) {
    ShapeGap g;
    Vector3 p = ClosestOnSegmentToBox(round.a, round.b, box.a, box.b);
    Vector3 q = ClampToBox(p, box.a, box.b);
    Vector3 d = p - q;
    float dist = d.Magnitude();
    // A sphere of radius 0.5 centred 2 away from the box has a gap of 1.5.
    g.gap = dist - round.radius;
    if (dist > 0) {
        g.normal = d / dist;
        g.pointA = q;
        g.pointB = p - g.normal * round.radius;
    } else {
        // The core reaches into the box, so no direction can be told: the normal stays zero and
        // the gap is -radius however deep the core lies.
        g.pointA = p;
        g.pointB = p;
    }
    return g;
}

ShapeGap RoundRound(const Shape& a, const Shape& b) {
    ShapeGap g;
    auto [pa, pb] = ClosestSegmentSegment(a.a, a.b, b.a, b.b);
    Vector3 d = pa - pb;
    float dist = d.Magnitude();
    g.gap = dist - a.radius - b.radius;
    if (dist > 0) {
        g.normal = d / dist;
        // The normal runs from B to A, so A's surface point lies back against it and B's lies
        // along it.
        g.pointA = pa - g.normal * a.radius;
        g.pointB = pb + g.normal * b.radius;
    } else {
        g.pointA = pa;
        g.pointB = pb;
    }
    return g;
}

// Entry distance of a ray into a sphere it starts outside of, or -1.
float RaySphere(const Ray& ray, const Vector3& centre, float r) {
    Vector3 oc = ray.origin - centre;
    // The quadratic is solved with a leading coefficient of 1, so the direction must have unit
    // length. From 5 in front of a sphere of radius 1, b = -5, c = 24 and disc = 1, giving t = 4.
    float b = Vector3::Dot(oc, ray.direction);
    float c = oc.SqrMagnitude() - r * r;
    float disc = b * b - c;
    if (disc < 0) return -1;
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : -1;
}

bool RayBox(const Shape& box, const Ray& ray, float maxDistance, ShapeRayHit& hit) {
    // The ray is inside the box between its latest entry (tmin) and earliest exit (tmax) over the
    // axes; axis remembers which side gave the latest entry, for the normal.
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        float o = Component(ray.origin, i), d = Component(ray.direction, i);
        float lo = Component(box.a, i), hi = Component(box.b, i);
        if (std::fabs(d) < kTuning.parallelEpsilon) {
            // A ray parallel to these faces never crosses them: it misses if it starts outside
            // their range, else this axis sets no limit.
            if (o < lo || o > hi) return false;
            continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // A negative tmin means the origin is already inside or the box lies behind.
    if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;
    hit.distance = tmin;
    hit.point = ray.GetPoint(tmin);
    hit.normal = Vector3::zero();
    SetComponent(hit.normal, axis, Component(ray.direction, axis) > 0 ? -1.0f : 1.0f);
    return true;
}

bool RayRound(const Shape& s, const Ray& ray, float maxDistance, ShapeRayHit& hit) {
    // Needed for capsules above all: a ray starting in one end could otherwise report the other
    // end's sphere, a point inside the solid.
    if ((ray.origin - ClosestOnSegment(ray.origin, s.a, s.b)).SqrMagnitude() < s.radius * s.radius) return false;
    float best = Mathf::Infinity;
    for (const Vector3& end : {s.a, s.b}) {
        float t = RaySphere(ray, end, s.radius);
        if (t >= 0 && t < best) best = t;
    }
    const Vector3 ba = s.b - s.a, oa = ray.origin - s.a;
    const float baba = ba.SqrMagnitude();
    if (baba >= kTuning.degenerateLengthSq) {
        const float bard = Vector3::Dot(ba, ray.direction), baoa = Vector3::Dot(ba, oa);
        const float rdoa = Vector3::Dot(ray.direction, oa), oaoa = oa.SqrMagnitude();
        // The side is tested as an endless cylinder, with terms scaled by baba to avoid
        // normalising the axis. qa nears 0 when the ray runs along the axis, where only the end
        // spheres can be met.
        const float qa = baba - bard * bard;
        const float qb = baba * rdoa - baoa * bard;
        const float qc = baba * oaoa - baoa * baoa - s.radius * s.radius * baba;
        const float h = qb * qb - qa * qc;
        if (qa > kTuning.parallelEpsilon && h >= 0) {
            float t = (-qb - std::sqrt(h)) / qa;
            float y = baoa + t * bard;
            // y is the hit's place along the core times its length, so 0 to baba keeps hits
            // between the ends; beyond them the spheres decide.
            if (t >= 0 && y > 0 && y < baba && t < best) best = t;
        }
    }
    if (!(best <= maxDistance)) return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    Vector3 out = hit.point - ClosestOnSegment(hit.point, s.a, s.b);
    // With a radius of 0 the hit can lie on the core itself, which has no outward direction.
    hit.normal = out.SqrMagnitude() > 0 ? out.Normalized() : -ray.direction;
    return true;
}

}  // namespace

ShapeGap MeasureGap(const Shape& a, const Shape& b) {
    const bool boxA = a.kind == Shape::Kind::Box, boxB = b.kind == Shape::Kind::Box;
    if (boxA && boxB) return BoxBox(a, b);
    if (!boxA && !boxB) return RoundRound(a, b);
    if (boxB) {
        ShapeGap g = BoxRound(b, a);  // its points are (box, round): B's first
        std::swap(g.pointA, g.pointB);
        return g;
    }
    ShapeGap g = BoxRound(a, b);
    // The box is A here, so BoxRound's normal points from A to B and must be flipped.
    g.normal = -g.normal;
    return g;
}

bool RaycastShape(const Shape& shape, const Ray& ray, float maxDistance, ShapeRayHit& hit) {
    return shape.kind == Shape::Kind::Box ? RayBox(shape, ray, maxDistance, hit)
                                          : RayRound(shape, ray, maxDistance, hit);
}

}  // namespace engine
