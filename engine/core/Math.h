/*
 * Supplies arithmetic on scalars, vectors, rotations, colours and rectangles as small structs with
 * public fields, cheap work inline and longer routines only declared. The scalar helpers come
 * first because the inline Lerp members clamp t through Mathf::Clamp01 before calling their own
 * LerpUnclamped. The inline operators neither normalise nor range-check their inputs, so unit
 * length and sensible ranges are the caller's job. Equality is exact for vectors, colours and
 * rects but tolerant for quaternions.
 */
#pragma once
// Value types and scalar helpers with Unity's semantics, so gameplay code ported from
// Unity habits behaves the same: left-handed axes, degrees at the API, clamped lerps.
#include <cmath>
#include <limits>

namespace engine {

// Tolerances shared by the inline code below and Math.cpp.
struct MathTolerances {
    float normalize = 1e-5f;           // shorter vectors normalise to zero
    float angleDenominator = 1e-15f;   // below this an angle between vectors is taken as 0
    float quaternionEqualDot = 1e-6f;  // rotations whose dot exceeds 1 - this are equal
};
inline constexpr MathTolerances kMathTolerances{};

namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
// Multiply degrees by this before calling Sin, Cos or Tan; 180 * Deg2Rad gives PI.
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// As in Unity: the smallest positive float, not machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// NaN fails both tests and comes back unchanged. With lo above hi the lower test wins first:
// Clamp(5, 10, 0) gives 10, while Clamp(12, 10, 0) gives 0.
constexpr float Clamp(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
// A call that mixes int and float arguments is ambiguous between the two overloads and does not
// compile, so convert explicitly.
constexpr int Clamp(int value, int lo, int hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// A false comparison yields b, so NaN handling depends on argument order: Min(NaN, 1) is 1 but
// Min(1, NaN) is NaN. Max behaves the same way.
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

// The separate zero test turns -0.0f into +0.0f, since negative zero is not less than zero and
// would otherwise keep its sign bit.
constexpr float Abs(float v) { return v < 0.0f ? -v : (v == 0.0f ? 0.0f : v); }
// INT_MIN has no positive counterpart; saturating keeps it defined.
constexpr int Abs(int v) {
    if (v == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
    return v < 0 ? -v : v;
}
// Zero counts as positive, as in Unity.
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// t outside 0..1 extrapolates: from 10 to 20 at 1.5 gives 25, where Lerp stops at 20. At t = 1
// rounding can miss b when the ends differ hugely in size: from 1e8 to 1 gives 0.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero, so they give 0 whatever the value. Descending ranges work
    // because both differences change sign: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float v) { return std::asin(v); }
// Input outside -1..1 gives NaN, and rounding can push the dot product of two unit vectors just
// past 1, so clamp such a value first.
inline float Acos(float v) { return std::acos(v); }
inline float Atan(float v) { return std::atan(v); }
// The y argument comes first. Both signs are used to find the quadrant: Atan2(1, -1) is 3/4 PI,
// while Atan(1 / -1) can only give -PI/4.
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Exp(float v) { return std::exp(v); }
// Natural logarithm; zero gives negative infinity and negative input gives NaN.
inline float Log(float v) { return std::log(v); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
// Halves go to the even neighbour, as in Unity (banker's rounding).
float Round(float v);

// Conversions to int: NaN gives 0, out-of-range values saturate to INT_MIN/INT_MAX.
int ToIntSaturated(float v);
int FloorToInt(float v);
int CeilToInt(float v);
int RoundToInt(float v);

bool Approximately(float a, float b);
float Repeat(float t, float length);
float PingPong(float t, float length);
float MoveTowards(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
float SmoothStep(float from, float to, float t);
// Critically damped spring toward target; velocity is carried between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

}  // namespace Mathf

// Vector2 and Vector3 each have a constructor taking the other, so one name has to be known before
// its definition.
struct Vector3;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
    // Explicit because z is dropped. The body has to wait until Vector3 is complete, further down.
    constexpr explicit Vector2(const Vector3& v);

    // The squares are summed before the root, so a component around 1e20 can overflow float to
    // infinity although the length itself would fit.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root when only comparing lengths, but the limit must be squared too: (3,
    // 4) gives 25, to be held against 5 * 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // s is a copy, so v /= v.x divides y by the old x: (4, 2) becomes (1, 0.5). Zero is not
    // checked and leaves infinities or NaN.
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Multiplies component by component; there is no operator* for two vectors, so a caller has to
    // choose between this and Dot.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);

    // Functions rather than constants because a class is still incomplete inside its own body and
    // cannot hold a constexpr member of its own type.
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
    // Sets z to 0. Being implicit, it lets mixed arithmetic compile as Vector3: a Vector2 plus a
    // Vector3 uses the three-component operator and keeps the z of the second.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: implicit like Unity's

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments negates the result. Right cross up is (1,0,0) x
    // (0,1,0) = (0,0,1), which is forward; parallel vectors give zero, so check before normalising
    // the result as an axis.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves along the straight line between the points, not along an arc: halfway from right to up
    // is (0.5, 0.5, 0), about 0.707 long, so blended directions need normalising again.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
};

// Placed after Vector3 because it reads the members. A constexpr function is implicitly inline, so
// defining it in a header does not clash between translation units.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator+(Vector2 v) { return v; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Exact comparison: results that differ only by rounding are unequal, and a NaN component makes a
// vector unequal even to itself. Use a distance threshold for computed positions.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator+(Vector3 v) { return v; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

// A rotation of angle t about a unit axis is held as axis * sin(t/2) in x, y, z and cos(t/2) in w,
// so the fields are not angles. A quarter turn about y is (0, 0.7071, 0, 0.7071). The default is
// the identity, not all zeros.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Degrees; applied z first, then x, then y (q = qy * qx * qz), as in Unity.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees);
    // Each component in [0, 360).
    Vector3 eulerAngles() const;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Zero forward logs a warning and gives identity; up parallel to forward falls back
    // to the shortest turn from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());

    static Quaternion Inverse(Quaternion q);
    // For unit quaternions this is the cosine of half the angle between them. Both 1 and -1 mean
    // the same orientation, because q and -q rotate alike.
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between the two orientations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // A zero-length quaternion normalises to identity.
    Quaternion Normalized() const;
    // Rounding in long chains of products lets the length creep away from 1, which the vector
    // rotation below relies on.
    void Normalize() { *this = Normalized(); }
};

// The right operand acts first: (a * b) * v equals a * (b * v), up to rounding. Swapping the
// operands generally gives a different rotation.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q into a rotation matrix and applies it. It holds only for unit q; other lengths distort
// the vector, except that an all-zero q returns v unchanged. A quarter turn about y makes yy and
// wy both 1, which takes forward (0,0,1) to right (1,0,0).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    // These products already contain the factor 2, so xx is 2 * x * x; the matrix entries must not
    // double them again.
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

// Approximate, as in Unity: q and -q are the same rotation but do not compare equal.
constexpr bool operator==(Quaternion a, Quaternion b) {
    // The dot is the cosine of half the angle, so 1 - 1e-6 accepts turns up to about 0.16 degrees.
    // This presumes unit length: an all-zero quaternion does not even equal itself. Nor is it
    // transitive, so it cannot serve as a key comparison.
    return Quaternion::Dot(a, b) > 1.0f - kMathTolerances.quaternionEqualDot;
}
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

// Defaults to opaque black. Channels are not limited to 0..1, so sums, products and unclamped
// blends may leave that range.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    // Alpha is blended like the other channels. White to clear at 0.5 gives (0.5, 0.5, 0.5, 0.5),
    // darkening as it fades, because clear is black with zero alpha.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Unity's yellow is slightly warm, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// Scales alpha as well, so halving white also makes it half transparent; restore a afterwards if
// only brightness should change.
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
// Channelwise tint: white leaves the other colour as it was, and black keeps only the alpha
// product.
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr bool operator==(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator!=(Color a, Color b) { return !(a == b); }

// Stored as a minimum corner plus a size; the max edges and centre are computed on each call, so
// changing x moves the rect without resizing it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h)
        : x(xValue), y(yValue), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Min edges inside, max edges outside, so tiled rects never both claim a point.
    constexpr bool Contains(Vector2 p) const {
        // A rect at 0 with width 10 holds x = 0 but not x = 10, which belongs to a neighbour
        // starting there. Zero or negative sizes contain nothing.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
};

// Compares the stored fields exactly, so two rects covering the same area, one with a negative
// width, are unequal.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
