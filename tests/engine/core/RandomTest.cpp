/*
 * Checks the shared random generator in three ways: that its state can be seeded, saved and
 * replayed, that a known seed gives fixed results, and that the draws have the right bounds and
 * spread. The fixture seeds the generator before a test and restores the old state afterwards, so
 * the sampled checks see the same numbers on each run and their tolerances do not make them flaky.
 * The statistical tests count or average thousands of draws and compare the result with limits
 * wide enough for chance but too narrow for a biased mapping.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {
namespace {

// The generator is shared by the whole program; each test starts from a known seed and
// hands the previous state back afterwards.
class RandomTest : public testing::Test {
protected:
    void SetUp() override {
        saved = Random::GetState();
        Random::InitState(1234);
    }
    void TearDown() override { Random::SetState(saved); }

    // A mix of every kind of draw, so any call that forgets the shared state shows up.
    static std::vector<float> MixedSequence() {
        // Everything is stored as float so that one vector comparison covers the whole sequence.
        // The integers drawn are at most 100, which a float holds exactly.
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 100)));
            out.push_back(Random::Range(-3.0f, 3.0f));
            out.push_back(static_cast<float>(Random::Draw(1, 6)));
            out.push_back(Random::value());
            const Vector3 p = Random::InsideUnitSphere();
            out.push_back(p.x + p.y + p.z);
            out.push_back(Random::rotation().w);
        }
        return out;
    }

    RandomState saved;
};

TEST_F(RandomTest, SameSeedReplaysTheSameSequence) {
    Random::InitState(42);
    const std::vector<float> first = MixedSequence();
    Random::InitState(42);
    EXPECT_EQ(first, MixedSequence());
    Random::InitState(43);
    EXPECT_NE(first, MixedSequence());
}

TEST_F(RandomTest, RestoringAStateReplaysFromThatPoint) {
    (void)MixedSequence();
    // The mark is taken in the middle of a sequence, not just after seeding, so the replay depends
    // on the full state and not on the seed alone.
    const RandomState mark = Random::GetState();
    const std::vector<float> after = MixedSequence();
    EXPECT_FALSE(mark == Random::GetState());
    Random::SetState(mark);
    EXPECT_TRUE(mark == Random::GetState());
    EXPECT_EQ(after, MixedSequence());
}

// mt19937's output is fixed by the C++ standard; these pins catch a switch to library
// distributions, whose mapping differs between standard libraries.
TEST_F(RandomTest, SeededDrawsArePinned) {
    Random::InitState(5489);  // mt19937's first output for this seed is 3499211612
    // The pinned results agree with taking a remainder: 3499211612 % 10 is 2, and 1 + 3499211612 %
    // 100 is 13. Scaling the output to the range would give 8 here instead, so a change of mapping
    // fails even if its spread is just as even.
    EXPECT_EQ(2, Random::Range(0, 10));
    Random::InitState(5489);
    EXPECT_EQ(13, Random::Draw(1, 100));
    Random::InitState(5489);
    // The divisor is the largest 32-bit output, so value() can reach 1.0 itself.
    EXPECT_FLOAT_EQ(3499211612.0f / 4294967295.0f, Random::value());
}

TEST_F(RandomTest, RangeIntStaysBelowTheExclusiveEnd) {
    struct Case {
        int lo;
        int hi;
    };
    // {7, 8} can only give 7. The last two pairs touch the limits of int, where careless
    // arithmetic on the bounds would overflow.
    const Case cases[] = {{0, 3}, {-5, 5}, {7, 8}, {-2, -1}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        // Widened before subtracting: INT_MAX - INT_MIN is 4294967295, which does not fit in an
        // int.
        const int64_t span = int64_t{c.hi} - c.lo;
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            ++seen[v];
        }
        // With at most 10 possible values, 2000 draws should hit each of them, so the number of
        // distinct values must equal the span. Wider spans can't be covered and get only the
        // bounds checks.
        if (span <= 10) {
            EXPECT_EQ(span, static_cast<int64_t>(seen.size()));
        }
    }
}

TEST_F(RandomTest, RangeIntWithEmptySpanReturnsLo) {
    struct Case {
        int lo;
        int hi;
    };
    // Reversed bounds are not swapped for the integer Range: {5, 2} gives 5. Draw and the float
    // Range do accept reversed bounds, as their tests below show.
    const Case cases[] = {{5, 5}, {5, 2}, {INT_MAX, INT_MIN}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(c.lo, Random::Range(c.lo, c.hi));
}

TEST_F(RandomTest, DrawIncludesBothEnds) {
    struct Case {
        int lo;
        int hi;
    };
    const Case cases[] = {{1, 3}, {-2, 2}, {0, 0}, {3, 1}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        // Draw takes its bounds in either order, so {3, 1} is checked as 1 to 3 and must produce
        // three distinct values.
        const int lo = c.lo < c.hi ? c.lo : c.hi;
        const int hi = c.lo < c.hi ? c.hi : c.lo;
        std::map<int, int> seen;
        for (int i = 0; i < 1000; ++i) {
            const int v = Random::Draw(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            ++seen[v];
        }
        EXPECT_EQ(int64_t{hi} - lo + 1, static_cast<int64_t>(seen.size()));
    }
    // The full span has 4294967296 values, one more than a 32-bit count can hold, so a count kept
    // in 32 bits would wrap to zero.
    for (int i = 0; i < 100; ++i) (void)Random::Draw(INT_MIN, INT_MAX);  // full span must be defined
}

TEST_F(RandomTest, EveryValueIncludingTheEndsIsEquallyLikely) {
    // Rounding a float draw to an int would make the two ends half as likely as the middle.
    constexpr int kDraws = 60000;
    int rangeCounts[3] = {};
    int drawCounts[3] = {};
    for (int i = 0; i < kDraws; ++i) {
        // The results index the arrays directly. Range(0, 3) gives 0 to 2, and Draw(1, 3) is moved
        // down by one to match.
        ++rangeCounts[Random::Range(0, 3)];
        ++drawCounts[Random::Draw(1, 3) - 1];
    }
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        // Expects 20000 hits per value, give or take 2000. With ends half as likely as the middle
        // the counts would be near 15000, 30000 and 15000, far outside that.
        EXPECT_NEAR(kDraws / 3, rangeCounts[v], kDraws / 30);
        EXPECT_NEAR(kDraws / 3, drawCounts[v], kDraws / 30);
    }
}

TEST_F(RandomTest, RangeFloatStaysWithinBothEnds) {
    struct Case {
        float lo;
        float hi;
    };
    // Includes an empty interval, a reversed one, and one with very large values. For {5, 5} both
    // distances checked after the loop are zero, which the inclusive comparisons accept.
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 7.25f}, {5.0f, 5.0f}, {3.0f, -3.0f}, {0.1f, 0.7f}, {1e30f, 3e30f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        const float lo = c.lo < c.hi ? c.lo : c.hi;
        const float hi = c.lo < c.hi ? c.hi : c.lo;
        // Each extreme starts at the opposite end, so it reaches its own end only through values
        // really drawn.
        float smallest = hi;
        float largest = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            smallest = v < smallest ? v : smallest;
            largest = v > largest ? v : largest;
        }
        // The draws spread over the whole interval, not a corner of it.
        EXPECT_LE(smallest - lo, (hi - lo) * 0.01f);
        // One percent of the width is allowed at each end: for -2.5 to 7.25 some draw must come
        // within 0.0975 of either bound.
        EXPECT_LE(hi - largest, (hi - lo) * 0.01f);
    }
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, GeometricDrawsHaveTheRightShapeAndNoDirectionBias) {
    constexpr int kDraws = 5000;
    Vector3 sumInside, sumOn, sumRotated;
    Vector2 sumCircle;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 inside = Random::InsideUnitSphere();
        const Vector2 circle = Random::InsideUnitCircle();
        const Vector3 on = Random::OnUnitSphere();
        const Quaternion q = Random::rotation();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        ASSERT_LE(circle.SqrMagnitude(), 1.0f);
        ASSERT_NEAR(1.0f, on.Magnitude(), 1e-5f);
        // A quaternion's dot product with itself is its squared length. It must be 1 for the
        // product with a vector below to be a pure rotation.
        ASSERT_NEAR(1.0f, Quaternion::Dot(q, q), 1e-5f);
        sumInside += inside;
        sumCircle += circle;
        sumOn += on;
        // Turning one fixed vector by each rotation shows whether the rotations favour a
        // direction.
        sumRotated += q * Vector3::forward();
    }
    const float n = static_cast<float>(kDraws);
    // Evenly spread directions cancel out. The mean of 5000 random unit vectors has a length of
    // about 1 / sqrt(5000), or 0.014, so 0.05 leaves room for chance while a steady lean would
    // exceed it.
    EXPECT_LT((sumInside / n).Magnitude(), 0.05f);
    EXPECT_LT((sumCircle / n).Magnitude(), 0.05f);
    EXPECT_LT((sumOn / n).Magnitude(), 0.05f);
    EXPECT_LT((sumRotated / n).Magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
