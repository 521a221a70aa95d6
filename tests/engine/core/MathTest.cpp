/*
 * Holds the engine's math helpers to expected results, with much of the weight on the edges: ties,
 * NaN, infinities, zero lengths, angles that wrap and gimbal lock. Many tests loop over a local
 * table of inputs and wanted values, with SCOPED_TRACE marking the failing row. The tests of
 * gradual movement feed each result back in as the next input and check the steps as well as the
 * end. Rotations are often compared by their effect on a vector or through a dot product, because
 * different numbers can describe the same turn.
 */
#include "engine/core/Math.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 expected, Vector3 actual, float tol = kTol) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// q and -q are one rotation; compare what they do rather than their signs.
void ExpectSameRotation(Quaternion expected, Quaternion actual) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // so 1 or -1 means the same turn. A tolerance of 1e-5 lets about half a degree through.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(expected, actual)), 1.0f, 1e-5f);
}

// Ties go to the even whole number: 2.5 gives 2 and 3.5 gives 4. The last row, 2^23 + 1, catches
// rounding done by adding 0.5: floats have no halves at that size, so the sum would itself round
// to 8388610.
TEST(MathfRound, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in;
        int want;
    };
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},    {3.5f, 4},     {-0.5f, 0},   {-1.5f, -2},
        {-2.5f, -2}, {0.49f, 0},  {0.51f, 1},   {-0.51f, -1},  {2.4999f, 2}, {0.0f, 0},
        {-0.0f, 0},  {7.0f, 7},   {-7.0f, -7},  {8388609.0f, 8388609},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.want, Mathf::RoundToInt(c.in));
        EXPECT_EQ(static_cast<float>(c.want), Mathf::Round(c.in));
    }
}

// A plain cast of NaN or an out-of-range float to int is undefined in C++, so the conversions must
// settle it first: NaN gives 0, and values beyond either end stick at INT_MAX or INT_MIN. 2^31 is
// the first float too big for an int, while -2^31 is INT_MIN itself.
TEST(MathfConversion, NonFiniteAndOutOfRangeValuesAreDefined) {
    struct Case {
        float in;
        int floorWant;
        int ceilWant;
        int roundWant;
    };
    const Case cases[] = {
        {kNaN, 0, 0, 0},
        {kInf, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
        {3e9f, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
        {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        // Largest float below 2^31 still converts exactly.
        {2147483520.0f, 2147483520, 2147483520, 2147483520},
        {-0.5f, -1, 0, 0},
        {1.25f, 1, 2, 1},
        {-1.25f, -2, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.floorWant, Mathf::FloorToInt(c.in));
        EXPECT_EQ(c.ceilWant, Mathf::CeilToInt(c.in));
        EXPECT_EQ(c.roundWant, Mathf::RoundToInt(c.in));
    }
}

TEST(MathfScalar, HelpersMatchUnity) {
    struct Case {
        const char* what;
        float got;
        float want;
    };
    // Some rows worked through: InverseLerp reversed is (3 - 6) / (2 - 6) = 0.75; PingPong(4.5, 2)
    // drops a full lap of 4 and leaves 0.5; DeltaAngle drops two turns from 725 and leaves 5.
    // LerpAngle adds half of the 20-degree gap to 350 and gives 360, not wrapped to 0. SmoothStep
    // at 0.25 is t * t * (3 - 2t) = 0.0625 * 2.5 = 0.15625.
    const Case cases[] = {
        {"Sign(0) is positive", Mathf::Sign(0.0f), 1.0f},
        {"Sign(-2)", Mathf::Sign(-2.0f), -1.0f},
        {"Clamp below", Mathf::Clamp(-3.0f, -1.0f, 1.0f), -1.0f},
        {"Clamp above", Mathf::Clamp(3.0f, -1.0f, 1.0f), 1.0f},
        {"Clamp01 inside", Mathf::Clamp01(0.25f), 0.25f},
        {"InverseLerp equal ends", Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f},
        {"InverseLerp middle", Mathf::InverseLerp(2.0f, 6.0f, 3.0f), 0.25f},
        {"InverseLerp clamps", Mathf::InverseLerp(2.0f, 6.0f, 9.0f), 1.0f},
        {"InverseLerp reversed", Mathf::InverseLerp(6.0f, 2.0f, 3.0f), 0.75f},
        {"Repeat positive", Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"PingPong rising", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong next lap", Mathf::PingPong(4.5f, 2.0f), 0.5f},
        {"DeltaAngle across zero", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle many turns", Mathf::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"LerpAngle short way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle clamps", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowardsAngle step", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
        {"SmoothStep middle", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep eased", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep clamps", Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.want, c.got, 1e-5f);
    }
    EXPECT_EQ(5, Mathf::Clamp(9, 0, 5));
    EXPECT_EQ(0, Mathf::Clamp(-9, 0, 5));
    // -INT_MIN does not fit in an int, so Abs gives the nearest value that does.
    EXPECT_EQ(INT_MAX, Mathf::Abs(INT_MIN));
}

// The tolerance grows with the inputs: a gap of 0.5 passes at a million, while 0.00001 is too much
// at 1. Near zero it shrinks to a floor below 1e-30, so even that tiny value differs from 0.
TEST(MathfApproximately, UsesRelativeToleranceWithTinyFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Lerp, ClampsTButUnclampedDoesNot) {
    struct Case {
        float t;
        float clampedWant;
        float unclampedWant;
    };
    // At t = 2 the clamped form stops at the end, 20, and the unclamped one runs on to 10 + 10 * 2
    // = 30.
    const Case cases[] = {
        {-1.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 10.0f}, {0.5f, 15.0f, 15.0f},
        {1.0f, 20.0f, 20.0f}, {2.0f, 20.0f, 30.0f},
    };
    const Color black = Color::black();
    const Color white = Color::white();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(c.clampedWant, Mathf::Lerp(10.0f, 20.0f, c.t));
        EXPECT_FLOAT_EQ(c.unclampedWant, Mathf::LerpUnclamped(10.0f, 20.0f, c.t));
        EXPECT_EQ(Vector3(c.clampedWant, -c.clampedWant, 0.0f),
                  Vector3::Lerp({10, -10, 0}, {20, -20, 0}, c.t));
        EXPECT_EQ(Vector3(c.unclampedWant, 0.0f, 0.0f),
                  Vector3::LerpUnclamped({10, 0, 0}, {20, 0, 0}, c.t));
        EXPECT_EQ(Vector2(c.clampedWant, 1.0f), Vector2::Lerp({10, 1}, {20, 1}, c.t));
        const float g = (c.clampedWant - 10.0f) / 10.0f;
        EXPECT_EQ(Color(g, g, g, 1.0f), Color::Lerp(black, white, c.t));
    }
}

TEST(MoveTowards, ReachesTargetWithoutOvershoot) {
    struct Case {
        float start;
        float target;
        float step;
    };
    // 100 steps are plenty: the longest trip, 7 * sqrt(2) on the diagonal at 0.75 a step, takes
    // 14. The remaining steps show that a value at its target stays there. The scalar check after
    // the loop is exact, so the last short step has to land on the target itself.
    const Case cases[] = {{0.0f, 1.0f, 0.3f}, {5.0f, -2.0f, 0.75f}, {1.0f, 1.0f, 0.5f}, {0.0f, 3.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        float s = c.start;
        Vector2 v2{c.start, 0.0f};
        // Moves along two axes at once, so the step limit is tested on the length of the move; a
        // limit per axis would travel sqrt(2) times too far.
        Vector3 v3{c.start, c.start, 0.0f};
        const Vector3 target3{c.target, c.target, 0.0f};
        for (int i = 0; i < 100; ++i) {
            const float before = s;
            s = Mathf::MoveTowards(s, c.target, c.step);
            v2 = Vector2::MoveTowards(v2, {c.target, 0.0f}, c.step);
            const Vector3 prev3 = v3;
            v3 = Vector3::MoveTowards(v3, target3, c.step);
            EXPECT_LE(std::fabs(s - before), c.step + 1e-6f);
            EXPECT_LE(Vector3::Distance(prev3, v3), c.step + 1e-5f);
            // Never on the far side of the target.
            EXPECT_GE((c.target - s) * (c.target - c.start), 0.0f);
            EXPECT_GE((c.target - v2.x) * (c.target - c.start), 0.0f);
        }
        EXPECT_EQ(c.target, s);
        EXPECT_EQ(Vector2(c.target, 0.0f), v2);
        EXPECT_EQ(target3, v3);
    }
}

TEST(SmoothDamp, ConvergesWithoutOvershootAndRespectsMaxSpeed) {
    struct Case {
        float start;
        float target;
        float smoothTime;
        float maxSpeed;
    };
    // The third case is bound by speed: 100 units at 20 a second need at least 5 seconds, within
    // the 10 simulated. Where maxSpeed is infinite, the per-frame limit below is infinite too and
    // holds for any finite step.
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, Mathf::Infinity},
        {4.0f, -6.0f, 0.1f, Mathf::Infinity},
        {0.0f, 100.0f, 0.2f, 20.0f},
        {1.0f, 2.0f, 0.0f, Mathf::Infinity},  // zero smooth time still behaves
    };
    const float dt = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        float value = c.start;
        float velocity = 0.0f;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            const float before = value;
            value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, dt, c.maxSpeed);
            EXPECT_GE((c.target - value) * (c.target - c.start), 0.0f) << "overshot at frame " << frame;
            EXPECT_LE(std::fabs(value - before), c.maxSpeed * dt * 1.01f);
        }
        EXPECT_NEAR(c.target, value, 1e-3f);
        EXPECT_NEAR(0.0f, velocity, 1e-2f);
    }
}

// With no time passing, or an invalid time, the value comes back unchanged even when the target is
// elsewhere, and the velocity keeps its 2. A division by a zero step could otherwise put NaN or
// infinity into both.
TEST(SmoothDamp, ZeroOrNegativeDeltaTimeLeavesEverythingAlone) {
    for (const float dt : {0.0f, -0.1f, kNaN}) {
        float velocity = 2.0f;
        EXPECT_EQ(3.0f, Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, dt));
        EXPECT_EQ(3.0f, Mathf::SmoothDamp(3.0f, 8.0f, velocity, 0.3f, dt));
        EXPECT_EQ(2.0f, velocity);
    }
}

TEST(Vector, NormalizingTinyOrZeroGivesZero) {
    // Each length here is under 1e-5, the last about 7e-6, and counts as zero: scaling one up to
    // length 1 would make a direction out of rounding noise. The copying and the in-place form
    // must agree.
    const Vector3 tiny3[] = {Vector3::zero(), {1e-6f, 0, 0}, {0, -5e-6f, 5e-6f}};
    for (const Vector3& v : tiny3) {
        EXPECT_EQ(Vector3::zero(), v.Normalized());
        Vector3 w = v;
        w.Normalize();
        EXPECT_EQ(Vector3::zero(), w);
    }
    const Vector2 tiny2[] = {Vector2::zero(), {0, 9e-6f}};
    for (const Vector2& v : tiny2) EXPECT_EQ(Vector2::zero(), v.Normalized());

    Vector3 v{3, 0, 4};
    v.Normalize();
    ExpectNear({0.6f, 0, 0.8f}, v, 1e-6f);
    // Small but above the cut-off, at about 2.8e-4, so it must still come out at length 1.
    EXPECT_NEAR(1.0f, Vector2(-2e-4f, 2e-4f).Normalized().Magnitude(), 1e-6f);
}

TEST(Vector, AxesAreLeftHandedAndOperatorsCompose) {
    // Up (0, 1, 0) cross forward (0, 0, 1) is (1, 0, 0), which is right. Swapping the operands
    // flips the sign, so their order matters here.
    EXPECT_EQ(Vector3::right(), Vector3::Cross(Vector3::up(), Vector3::forward()));
    EXPECT_EQ(Vector3::up(), Vector3::Cross(Vector3::forward(), Vector3::right()));
    EXPECT_EQ(Vector3::back(), -Vector3::forward());
    EXPECT_EQ(Vector3(2, 4, 6), 2.0f * Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(2, 4, 6), Vector3(1, 2, 3) * 2.0f);
    EXPECT_EQ(Vector3(0.5f, 1, 1.5f), Vector3(1, 2, 3) / 2.0f);
    EXPECT_EQ(Vector3(3, 8, 0), Vector3::Scale({1, 2, 5}, {3, 4, 0}));
    EXPECT_EQ(Vector3(1, 2, 0), Vector3(Vector2(1, 2)));
    EXPECT_EQ(Vector2(1, 2), Vector2(Vector3(1, 2, 3)));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_FLOAT_EQ(5.0f, Vector3::Distance({1, 1, 1}, {4, 5, 1}));
    EXPECT_FLOAT_EQ(25.0f, Vector2(3, 4).SqrMagnitude());
}

TEST(Vector, AngleAndClampMagnitude) {
    struct Case {
        Vector3 a;
        Vector3 b;
        float degrees;
    };
    // Lengths play no part: (1, 0, 0) and (5, 0, 5) are 45 degrees apart. A zero vector has no
    // direction, and the answer is then 0 rather than NaN.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f},
        {{1, 0, 0}, {5, 0, 5}, 45.0f},
        {Vector3::zero(), Vector3::up(), 0.0f},
        {{2, 2, 0}, {1, 1, 0}, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.degrees, Vector3::Angle(c.a, c.b), 1e-2f);
    EXPECT_NEAR(90.0f, Vector2::Angle(Vector2::up(), Vector2::left()), 1e-2f);
    EXPECT_NEAR(135.0f, Vector2::Angle({1, 0}, {-1, 1}), 1e-2f);
    EXPECT_EQ(0.0f, Vector2::Angle(Vector2::zero(), Vector2::right()));
    ExpectNear({3, 0, 4}, Vector3::ClampMagnitude({6, 0, 8}, 5.0f));
    EXPECT_EQ(Vector3(1, 1, 0), Vector3::ClampMagnitude({1, 1, 0}, 5.0f));
    EXPECT_EQ(Vector2(0, 0), Vector2::ClampMagnitude({1, 1}, -1.0f));
}

TEST(QuaternionEuler, RotatesAxesInUnityOrder) {
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 in;
        Vector3 want;
    };
    // The order is roll about z, pitch about x, then yaw about y, and the "before" rows depend on
    // it. For (90, 90, 0), pitch turns forward to down and yaw leaves down alone; yaw first would
    // give right, which pitch would then leave alone.
    const Case cases[] = {
        {"yaw turns forward to right", {0, 90, 0}, Vector3::forward(), Vector3::right()},
        {"positive pitch looks down", {90, 0, 0}, Vector3::forward(), Vector3::down()},
        {"roll turns right to up", {0, 0, 90}, Vector3::right(), Vector3::up()},
        {"pitch applies before yaw", {90, 90, 0}, Vector3::forward(), Vector3::down()},
        {"roll applies before yaw", {0, 90, 90}, Vector3::up(), Vector3::forward()},
        {"roll applies before pitch", {90, 0, 90}, Vector3::right(), Vector3::forward()},
        {"negative yaw turns left", {0, -90, 0}, Vector3::forward(), Vector3::left()},
        {"half turn", {0, 180, 0}, Vector3::right(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.want, Quaternion::Euler(c.euler) * c.in);
    }
    ExpectNear(Vector3::right(), Quaternion::Euler(0, 90, 0) * Vector3::forward());
}

TEST(QuaternionEuler, AnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 want;
    };
    // The inputs keep pitch within 90 degrees of level, short of the poles, so the same three
    // angles come back once wrapped: -30 becomes 330 and 735 becomes 15.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{45, 300, 200}, {45, 300, 200}},
        {{-30, -45, -10}, {330, 315, 350}},
        {{80, 170, 359}, {80, 170, 359}},
        {{0, 720 + 15, 0}, {0, 15, 0}},
        {{-89, 0, 0}, {271, 0, 0}},
        // A hair below zero must wrap to just under 360 or to 0, never to 360 itself.
        {{-1e-5f, -1e-5f, -1e-5f}, {0, 0, 0}},
        {{0, 360, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 got = Quaternion::Euler(c.in).eulerAngles();
        for (const float component : {got.x, got.y, got.z}) {
            // The range is checked directly, since DeltaAngle below would take 360 for 0.
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
        // Compare via DeltaAngle so 359.9999 and 0 count as equal.
        EXPECT_NEAR(0.0f, Mathf::DeltaAngle(c.want.x, got.x), 1e-2f);
        EXPECT_NEAR(0.0f, Mathf::DeltaAngle(c.want.y, got.y), 1e-2f);
        EXPECT_NEAR(0.0f, Mathf::DeltaAngle(c.want.z, got.z), 1e-2f);
    }
}

TEST(QuaternionEuler, GimbalLockStillRebuildsTheSameRotation) {
    // At a pitch of 90 or -90 (270 is the same) yaw and roll turn about one line, so many pairs of
    // them give one rotation. The angles that come back may differ from those put in, so the test
    // compares the rotation they rebuild.
    const Vector3 locked[] = {{90, 30, 0}, {90, 10, 40}, {-90, 0, 25}, {270, 120, 60}};
    for (const Vector3& e : locked) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        EXPECT_LT(back.x, 360.0f);
        ExpectSameRotation(q, Quaternion::Euler(back));
    }
}

TEST(Quaternion, AlgebraAndComparisons) {
    const Quaternion q = Quaternion::Euler(20, 70, -35);
    ExpectSameRotation(Quaternion::identity(), Quaternion::Inverse(q) * q);
    ExpectSameRotation(Quaternion::identity(), q * Quaternion::Inverse(q));
    ExpectSameRotation(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::up()));
    ExpectSameRotation(Quaternion::Euler(0, 90, 0),
                       Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(45, Vector3::up()));
    EXPECT_EQ(Quaternion::identity(), Quaternion::AngleAxis(30, Vector3::zero()));
    ExpectNear({0, 0, 0}, Quaternion::Euler(1, 2, 3) * Vector3::zero());

    EXPECT_TRUE(q == Quaternion::Euler(20, 70, -35));
    // One degree of yaw changes the dot product by only about 4e-5, and == must still tell the two
    // apart.
    EXPECT_FALSE(q == Quaternion::Euler(20, 71, -35));
    EXPECT_TRUE(q != Quaternion::identity());

    EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 1e-2f);
    EXPECT_NEAR(0.0f, Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 1e-2f);
    EXPECT_EQ(Quaternion::identity(), Quaternion(0, 0, 0, 0).Normalized());
    EXPECT_NEAR(1.0f, Quaternion::Dot(Quaternion{1, 2, 3, 4}.Normalized(), Quaternion{1, 2, 3, 4}.Normalized()),
                1e-6f);
}

TEST(Quaternion, InterpolationClampsAndTakesTheShortWay) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    // The same rotation as `to` with every sign turned. Its dot product with `from` is negative,
    // so blending the raw numbers would go the long way, 270 degrees instead of 90.
    const Quaternion toFlipped{-to.x, -to.y, -to.z, -to.w};
    struct Case {
        float t;
        float wantDegrees;
    };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 22.5f}, {0.5f, 45.0f}, {1.0f, 90.0f}, {3.0f, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Quaternion s = Quaternion::Slerp(from, to, c.t);
        EXPECT_NEAR(c.wantDegrees, Quaternion::Angle(from, s), 1e-2f);
        EXPECT_NEAR(90.0f - c.wantDegrees, Quaternion::Angle(s, to), 1e-2f);
        ExpectSameRotation(s, Quaternion::Slerp(from, toFlipped, c.t));

        const Quaternion l = Quaternion::Lerp(from, toFlipped, c.t);
        EXPECT_NEAR(1.0f, std::sqrt(Quaternion::Dot(l, l)), 1e-5f);
        // Lerp is not constant-speed, but stays on the short arc between the ends.
        EXPECT_LE(Quaternion::Angle(from, l) + Quaternion::Angle(l, to), 90.0f + 1e-2f);
    }
    ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(from, toFlipped, 0.5f));
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quaternion target = Quaternion::Euler(0, 100, 0);
    Quaternion current = Quaternion::identity();
    for (int i = 1; i <= 5; ++i) {
        current = Quaternion::RotateTowards(current, target, 30.0f);
        // The angle from the start goes 30, 60, 90, then 100 and 100: the fourth step has just 10
        // degrees left and stops at the target.
        EXPECT_NEAR(Mathf::Min(30.0f * static_cast<float>(i), 100.0f),
                    Quaternion::Angle(Quaternion::identity(), current), 1e-2f);
    }
    EXPECT_EQ(target, current);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheGivenDirection) {
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    const Case cases[] = {
        {Vector3::right(), Vector3::up()},
        {{1, 1, 1}, Vector3::up()},
        {Vector3::back(), Vector3::up()},
        {{0, -1, 2}, Vector3::up()},
        {Vector3::forward(), Vector3::right()},
        {Vector3::up(), Vector3::up()},  // up parallel to forward
        {Vector3::down(), Vector3::up()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(c.forward.Normalized(), q * Vector3::forward());
        const Vector3 newUp = q * Vector3::up();
        EXPECT_NEAR(0.0f, Vector3::Dot(newUp, c.forward.Normalized()), 1e-4f);
        // When up is parallel to forward, the new up is at right angles to it and the dot product
        // is about 0, so the check would fail; those rows skip it.
        if (Vector3::Cross(c.up, c.forward).SqrMagnitude() > 1e-6f) {
            // The rotated up leans toward the requested up.
            EXPECT_GT(Vector3::Dot(newUp, c.up), 0.0f);
        }
    }
    ExpectNear(Vector3::right(), Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up());
}

TEST(Quaternion, LookRotationOfZeroWarnsAndGivesIdentity) {
    // The switch is static and outlives this test, so it goes back on at the end. EXPECT macros do
    // not stop a test on failure, so that last line is still reached.
    Debug::SetStderrEnabled(false);
    LogCapture capture;
    EXPECT_EQ(Quaternion::identity(), Quaternion::LookRotation(Vector3::zero()));
    EXPECT_EQ(1, capture.CountAt(LogLevel::Warning));
    Debug::SetStderrEnabled(true);
}

TEST(ColorAndRect, ConstantsAndContainment) {
    EXPECT_EQ(Color(1, 1, 1, 1), Color::white());
    EXPECT_EQ(Color(0, 0, 0, 0), Color::clear());
    EXPECT_EQ(1.0f, Color(0.1f, 0.2f, 0.3f).a);
    EXPECT_NE(Color::red(), Color::green());
    EXPECT_EQ(Color(0.5f, 0, 0.5f, 1), Color::Lerp(Color::red(), Color::blue(), 0.5f));

    const Rect r{1, 2, 4, 6};
    EXPECT_EQ(5.0f, r.xMax());
    EXPECT_EQ(8.0f, r.yMax());
    EXPECT_EQ(Vector2(3, 5), r.center());
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The lower edges belong to the rectangle and the upper ones do not: (1, 2) is in, while (5,
    // 5) and (3, 8) are out. Rectangles laid side by side thus share no points.
    const Case cases[] = {
        {{1, 2}, true},  {{3, 5}, true},  {{4.999f, 7.999f}, true}, {{5, 5}, false},
        {{3, 8}, false}, {{0.999f, 5}, false}, {{3, 1.999f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(c.inside, r.Contains(c.p));
    }
}

}  // namespace
}  // namespace engine
