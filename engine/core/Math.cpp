/*
 * Does the engine's scalar, vector and quaternion maths, taking and returning angles in degrees
 * and working in radians inside. Nothing is kept between calls; SmoothDamp's velocity lives with
 * the caller. Vector2 and Vector3 forward to shared templates, and the quaternion functions build
 * on Normalized, which turns a near-zero vector into zero and a near-zero quaternion into
 * identity. Several functions test for exactly those results to catch degenerate input before they
 * divide.
 */
#include "engine/core/Math.h"

#include "engine/core/Log.h"

#include <climits>

namespace engine {
namespace {

struct MathTuning {
    float approximatelyRelative = 1e-6f;   // Unity's Approximately relative tolerance
    float approximatelyFloorScale = 8.0f;  // ... and its floor, in multiples of Mathf::Epsilon
    float smoothTimeMin = 1e-4f;           // keeps SmoothDamp's omega finite
    float eulerGimbalSin = 0.9999995f;     // |sin(pitch)| above this is treated as gimbal lock
    float slerpLinearDot = 0.9995f;        // nearly equal rotations blend linearly
    // Compared with a squared length, so it stands for a length of 1e-6.
    float quaternionMinSqrMagnitude = 1e-12f;
};
constexpr MathTuning kTuning{};

// Folds degrees into [0, 360); float rounding can make a tiny negative wrap to exactly 360.
float WrapDegrees(float degrees) {
    // Floor rounds down for negatives too: -90 / 360 floors to -1, which gives 270.
    float wrapped = degrees - std::floor(degrees / 360.0f) * 360.0f;
    if (wrapped >= 360.0f || wrapped < 0.0f) wrapped = 0.0f;
    return wrapped;
}

// The axes must be perpendicular, of unit length and right-handed. Each branch takes the root for
// a component known to be large, so the divisions by s stay well away from zero.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Columns are the rotated x, y and z axes.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace equals 4w² - 1, so a positive one means w is above one half in size.
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        // For a half turn about y, m00 and m22 are -1 and m11 is 1: s is 4, y becomes 1 and the
        // rest 0.
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

namespace Mathf {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
float Round(float v) {
    if (!std::isfinite(v)) return v;
    const float lower = std::floor(v);
    const float fraction = v - lower;
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

// Casting a float outside int's range is undefined behaviour, so both ends are caught before the
// cast, and NaN becomes 0.
int ToIntSaturated(float v) {
    if (std::isnan(v)) return 0;
    // 2^31 is exact in float; INT_MAX is not, so compare against 2^31.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

int FloorToInt(float v) { return ToIntSaturated(std::floor(v)); }
int CeilToInt(float v) { return ToIntSaturated(std::ceil(v)); }
int RoundToInt(float v) { return ToIntSaturated(Round(v)); }

// The tolerance grows with the larger value, to about 0.001 at 1000. The floor takes over near
// zero, where the relative part would be 0 and the strict comparison would fail even for two
// zeros.
bool Approximately(float a, float b) {
    return Abs(b - a) < Max(kTuning.approximatelyRelative * Max(Abs(a), Abs(b)),
                            Epsilon * kTuning.approximatelyFloorScale);
}

// Negative t wraps upwards: -1 with length 3 gives 2. The clamp catches rounding just outside the
// range; length must be above 0.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a wave of twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// A negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// The result lies above -180 and up to 180, the shorter way round: 350 to 10 gives 20, 10 to 350
// wraps to 340 and then gives -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: from 350 towards 10 by 15 it is 365. Only on arrival is target
// returned as it was passed.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Steps a critically damped spring. The caller keeps velocity and passes it back on the next call.
// The negated test on deltaTime also stops a NaN.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // A paused or rewound frame must not move anything nor poison the velocity.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(kTuning.smoothTimeMin, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): at x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The speed limit works by pulling the target to within maxSpeed * smoothTime of current, so
    // the real target is kept for the overshoot test below.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides are equal when the step has passed the target, from below or from above. Snapping
    // and clearing velocity keeps the spring from swinging round it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace Mathf

namespace {

// Vector2 and Vector3 share these, step for step.
template <class V>
V NormalizedOf(const V& v) {
    const float mag = v.Magnitude();
    return mag > kMathTolerances.normalize ? v / mag : V::zero();
}

template <class V>
V MoveTowardsOf(V current, V target, float maxDelta) {
    const V toTarget = target - current;
    const float sqrDist = toTarget.SqrMagnitude();
    // A negative maxDelta moves away from the target, so its sign is tested before squaring: -5
    // would otherwise count as a reach of 5. The zero test keeps the division below defined.
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    return current + toTarget / std::sqrt(sqrDist) * maxDelta;
}

template <class V>
float AngleOf(V from, V to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kMathTolerances.angleDenominator) return 0.0f;
    // Rounding can carry the quotient just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V ClampMagnitudeOf(V v, float maxLength) {
    // A negative limit counts as 0. A zero vector then leaves by the early return, before the
    // division.
    maxLength = Mathf::Max(0.0f, maxLength);
    const float sqrMag = v.SqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrMag) * maxLength;
}

}  // namespace

Vector2 Vector2::Normalized() const { return NormalizedOf(*this); }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}
float Vector2::Angle(Vector2 from, Vector2 to) { return AngleOf(from, to); }
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

Vector3 Vector3::Normalized() const { return NormalizedOf(*this); }
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}
float Vector3::Angle(Vector3 from, Vector3 to) { return AngleOf(from, to); }
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

// Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) gives 6 / 4
// = 1.5 times the normal, so (3, 0, 0).
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrMag = onNormal.SqrMagnitude();
    if (sqrMag < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // Turns about z first, then x, then y. eulerAngles takes this same order apart, so the two
    // must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// The angles may differ from those given to Euler while describing the same rotation: asin keeps
// pitch within 90 degrees of level, so (100, 0, 0) reads back as (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalized();
    // Rows/columns of the rotation matrix R = Ry * Rx * Rz that pin down each angle.
    const float sinPitch = Mathf::Clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw;
    float roll;
    // This starts about 0.06 degrees from vertical. There the atan2 arguments of the other branch
    // shrink towards 0 and would yield noise.
    if (Mathf::Abs(sinPitch) > kTuning.eulerGimbalSin) {
        // Yaw and roll turn about the same axis here; put it all in yaw.
        pitch = Mathf::Sign(sinPitch) * Mathf::PI * 0.5f;
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        roll = 0.0f;
    } else {
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n == Vector3::zero()) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float cosine = Vector3::Dot(a, b);
    // Here the cross product and 1 + cosine both approach zero, leaving nothing to normalise.
    if (cosine < -1.0f + kMathTolerances.normalize) {
        // Opposite vectors: any perpendicular axis gives the half turn.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The cross product with right vanishes when a lies along that axis, so up is used.
        if (axis.SqrMagnitude() < kMathTolerances.normalize) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin θ, and sin θ to 1 + cos θ is as sin to cos of θ/2, so
    // normalising halves the angle without trigonometry. From x to y this gives (0, 0, 1, 1),
    // scaled to 90 degrees about z.
    return Quaternion{c.x, c.y, c.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero()) {
        Debug::LogWarning("LookRotation: zero viewing vector, using identity");
        return identity();
    }
    // up is only a hint and need not be perpendicular to forward, as the true up axis is rebuilt
    // from f and r. If it is zero or parallel to forward, r is zero and the shortest turn from the
    // forward axis is used.
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    return FromBasis(r, Vector3::Cross(f, r), f);
}

// Dividing by the squared length makes this a true inverse for quaternions that are not of unit
// length.
Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrMag = Dot(q, q);
    if (sqrMag < kTuning.quaternionMinSqrMagnitude) return identity();
    const float inv = 1.0f / sqrMag;
    return {-q.x * inv, -q.y * inv, -q.z * inv, q.w * inv};
}

// q and -q are the same rotation, hence Abs. The dot product of unit quaternions is the cosine of
// half the angle, hence the doubling. Near-equal inputs give exactly 0, which RotateTowards tests
// for.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kMathTolerances.quaternionEqualDot) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flipping b's sign keeps its rotation but blends along the shorter arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    return Quaternion{a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u}
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // At this dot the rotations are within about 3.6 degrees, and sinTheta would come close to
    // zero as a divisor.
    if (cosine > kTuning.slerpLinearDot) return LerpUnclamped(a, b, t);
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// The early return also guards the division. For rotations 90 degrees apart and a step of 30, t is
// one third; the cap at 1 prevents overshoot.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
    const float sqrMag = Dot(*this, *this);
    if (sqrMag < kTuning.quaternionMinSqrMagnitude) return identity();
    const float inv = 1.0f / std::sqrt(sqrMag);
    return {x * inv, y * inv, z * inv, w * inv};
}

}  // namespace engine
