/*
 * Checks the SkewedRandom draws statistically: a test takes many draws, requires a valid value
 * from each one, then compares a mean, a variance or the share of each outcome with a figure
 * worked out by calculus. Slope draws run as parameterized suites, while the normal, linear,
 * tangent and weighted draws loop over local case tables. Expected values and tolerances belong
 * together, because a tolerance is only meaningful for the number of draws behind it. Odd inputs
 * such as NaN, reversed bounds or an empty list sit beside the ordinary ones, so the fallback
 * behaviour is fixed here too.
 */
#include "game/track/SkewedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using tovrin::SkewedRandom;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The tolerances below depend on this count. A share near one half has a standard error of
// sqrt(0.25 / 40000) = 0.0025, so the 0.012 allowed for shares is almost five standard errors.
// With fewer draws, correct code would start to fail now and then.
constexpr int kDraws = 40000;

// Sums in double even when the draw returns float, so rounding does not build up over the draws. n
// must be positive, since zero would divide zero by zero and give NaN.
template <class F>
double MeanOf(F&& draw, int n = kDraws) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += draw();
    return sum / n;
}

// ---------------------------------------------------------------------------------------
// Kind odds: the pools round a slope draw over [0, kinds - 1] to the nearest kind, with the
// exponent |difficulty x 0.06 - 1.5| and FALLING below difficulty 25.

struct KindOddsCase {
    // Only labels the case in failure messages. The test passes k and direction to the draw, so a
    // change to difficulty alone changes nothing that is checked.
    int difficulty;
    float k;
    SkewedRandom::Direction direction;
    // One expected share per kind, adding up to 1. The length also sets the number of kinds and so
    // the upper bound of the draw.
    std::vector<double> shares;
};

std::ostream& operator<<(std::ostream& os, const KindOddsCase& c) {
    return os << "difficulty " << c.difficulty << ", " << c.shares.size() << " kinds";
}

class KindOddsTest : public testing::TestWithParam<KindOddsCase> {};

// Rounding gives the two end kinds half an interval each and the inner kinds a full one. With
// three kinds and k = 0 the draw is uniform over [0, 2], so kind 0 gets [0, 0.5], kind 1 the unit
// in the middle and kind 2 the rest: 0.25, 0.5 and 0.25.
TEST_P(KindOddsTest, RoundedSlopeDrawsGiveEachKindItsShare) {
    const KindOddsCase c = GetParam();
    const int kinds = static_cast<int>(c.shares.size());
    std::vector<int> counts(c.shares.size());
    for (int i = 0; i < kDraws; ++i) {
        const float v = SkewedRandom::RangeSlope(0, static_cast<float>(kinds - 1), c.k, c.direction);
        const int kind = static_cast<int>(std::nearbyint(v));
        // These must stay fatal assertions, because kind indexes counts on the next step.
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, kinds);
        ++counts[static_cast<std::size_t>(kind)];
    }
    for (std::size_t k = 0; k < counts.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(counts[k]) / kDraws, c.shares[k], 0.012) << "kind " << k;
    }
}

// A rising draw with k = 1.5 has the cumulative share t^2.5, so this is the chance that it lands
// below 0.5 and rounds to kind 0 of two. A falling draw mirrors it, which swaps the two shares.
const double kLate = std::pow(0.5, 2.5);  // about 17.7 %
INSTANTIATE_TEST_SUITE_P(Difficulties, KindOddsTest,
                         testing::Values(KindOddsCase{0, 1.5f, SkewedRandom::FALLING, {1 - kLate, kLate}},
                                         KindOddsCase{25, 0, SkewedRandom::RISING, {0.5, 0.5}},
                                         KindOddsCase{50, 1.5f, SkewedRandom::RISING, {kLate, 1 - kLate}},
                                         KindOddsCase{25, 0, SkewedRandom::RISING, {0.25, 0.5, 0.25}}));

// ---------------------------------------------------------------------------------------
// Slope draws.

struct SlopeCase {
    const char* name;
    float k;
    SkewedRandom::Direction direction;
    float min;
    float max;
    double mean;
};

std::ostream& operator<<(std::ostream& os, const SlopeCase& c) { return os << c.name; }

class SlopeTest : public testing::TestWithParam<SlopeCase> {};

// The tolerance is one percent of the width, so cases with different bounds are held to the same
// relative precision. For 2 to 6 it is 0.04 around the expected mean.
TEST_P(SlopeTest, DrawsStayInRangeWithTheMeanOfTheirPowerDensity) {
    const SlopeCase c = GetParam();
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = SkewedRandom::RangeSlope(c.min, c.max, c.k, c.direction);
        ASSERT_GE(v, c.min);
        ASSERT_LE(v, c.max);
        sum += v;
    }
    EXPECT_NEAR(sum / kDraws, c.mean, 0.01 * (c.max - c.min));
}

// The density (k + 1) t^k has mean (k + 1) / (k + 2).
constexpr double SlopeMean(double k) { return (k + 1) / (k + 2); }

// With k = 1.5 the unit mean is 2.5 / 3.5 = 0.714, so on 2 to 6 the rising draw averages 4.857 and
// its mirror 3.143. Exponents of -1 and below are expected to be uniform because t^k then has no
// finite integral down to 0. The names become part of the test names, so they must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Exponents, SlopeTest,
    testing::Values(SlopeCase{"UniformRising", 0, SkewedRandom::RISING, 0, 1, 0.5},
                    SlopeCase{"UniformFalling", 0, SkewedRandom::FALLING, 0, 1, 0.5},
                    SlopeCase{"LeansHigh", 1.5f, SkewedRandom::RISING, 2, 6, 2 + 4 * SlopeMean(1.5)},
                    SlopeCase{"MirroredLeansLow", 1.5f, SkewedRandom::FALLING, 2, 6, 2 + 4 * (1 - SlopeMean(1.5))},
                    SlopeCase{"SteepNearMax", 50, SkewedRandom::RISING, 0, 4, 4 * SlopeMean(50)},
                    SlopeCase{"SteepNearMin", 50, SkewedRandom::FALLING, 0, 4, 4 * (1 - SlopeMean(50))},
                    SlopeCase{"OtherDirectionValuesRise", 1.5f, static_cast<SkewedRandom::Direction>(7), 0, 1,
                              SlopeMean(1.5)},
                    SlopeCase{"ExponentMinusOneIsUniform", -1, SkewedRandom::RISING, 0, 1, 0.5},
                    SlopeCase{"ExponentBelowMinusOneIsUniform", -3, SkewedRandom::RISING, 0, 1, 0.5},
                    SlopeCase{"NotANumberIsUniform", kNaN, SkewedRandom::RISING, 0, 1, 0.5}),
    [](const testing::TestParamInfo<SlopeCase>& info) { return std::string(info.param.name); });

// A round trip over both ends of the unit interval and k = 0, where the power is flat.
TEST(SkewedRandomTest, ThePowerIntegralInverseUndoesThePowerIntegral) {
    for (float k : {0.0f, 0.5f, 1.5f, 3.0f}) {
        for (float x : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
            EXPECT_NEAR(SkewedRandom::PowerIntegralInverse(SkewedRandom::PowerIntegral(x, k), k), x, 1e-5f)
                << "x " << x << " k " << k;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Normal draws.

TEST(SkewedRandomTest, StandardNormalHasMeanZeroAndUnitVariance) {
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double v = SkewedRandom::StandardNormal();
        ASSERT_TRUE(std::isfinite(v));
        sum += v;
        squares += v * v;
    }
    const double mean = sum / kDraws;
    EXPECT_NEAR(mean, 0, 0.02);
    // The variance is the mean of the squares less the square of the mean. Its standard error is
    // about sqrt(2 / 40000) = 0.007, hence a wider tolerance than for the mean.
    EXPECT_NEAR(squares / kDraws - mean * mean, 1, 0.04);
    EXPECT_NEAR(MeanOf([] { return SkewedRandom::Normal(10, 3); }), 10, 0.06);
}

TEST(SkewedRandomTest, RangeNormalStaysInsideItsBoundsWhateverItIsGiven) {
    struct Case {
        const char* name;
        float min;
        float max;
        SkewedRandom::Confidence confidence;
        float lo;
        float hi;
        bool warns;
    };
    // Reversed bounds are expected to act as the same interval in order, without a warning. A
    // confidence outside the table must warn, yet still give centred values within the bounds.
    const Case cases[] = {
        {"one point", 3, 3, SkewedRandom::CENTRAL_95, 3, 3, false},
        {"wide tails", -2, 5, SkewedRandom::CENTRAL_60, -2, 5, false},
        {"narrow tails", -2, 5, SkewedRandom::CENTRAL_99_9, -2, 5, false},
        {"reversed bounds", 5, -2, SkewedRandom::CENTRAL_95, -2, 5, false},
        {"confidence past the table", 0, 1, static_cast<SkewedRandom::Confidence>(12), 0, 1, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a warning from one case is not counted in the next.
        engine::LogCapture log;
        double sum = 0;
        for (int i = 0; i < 2000; ++i) {
            const float v = SkewedRandom::RangeNormal(c.min, c.max, c.confidence);
            ASSERT_GE(v, c.lo) << c.name;
            ASSERT_LE(v, c.hi) << c.name;
            sum += v;
        }
        // The extra 1e-6 leaves room for rounding in the one-point case, where the width and so
        // the rest of the tolerance is zero.
        EXPECT_NEAR(sum / 2000, (c.lo + c.hi) / 2, 0.05 * (c.hi - c.lo) + 1e-6) << c.name << ": centred";
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning) > 0, c.warns) << c.name;
    }
}

// ---------------------------------------------------------------------------------------
// Linear and tangent slopes.

TEST(SkewedRandomTest, LinearSlopesHaveTheMeanOfTheirStraightLineDensity) {
    // A negative skew mirrors the density, so its mean is 1 minus that of the positive skew. For s
    // = 2 the area under min(1, 2x) is 0.75 and its first moment 11/24, which gives 11/18.
    struct Case {
        float skew;
        double mean;
    };
    // s < 1: density 2 s x + (1 - s), mean 1/2 + s/6. s = 2: density ~ min(1, 2x), mean 11/18.
    const Case cases[] = {{0, 0.5},         {0.5f, 0.5 + 0.5 / 6}, {-0.5f, 0.5 - 0.5 / 6},
                          {2, 11.0 / 18.0}, {-2, 7.0 / 18.0},      {kNaN, 0.5}};
    for (const Case& c : cases) {
        double sum = 0;
        for (int i = 0; i < kDraws; ++i) {
            const float v = SkewedRandom::Linear01(c.skew);
            ASSERT_GE(v, 0) << c.skew;
            ASSERT_LE(v, 1) << c.skew;
            sum += v;
        }
        EXPECT_NEAR(sum / kDraws, c.mean, 0.01) << "skew " << c.skew;
    }
    // The unit mean at skew 0.5 is 0.5833, stretched onto 10 to 20 as 15.833. The tolerance grows
    // by the same factor of ten.
    EXPECT_NEAR(MeanOf([] { return SkewedRandom::RangeLinear(10, 20, 0.5f); }), 10 + 10 * (0.5 + 0.5 / 6), 0.1);
}

TEST(SkewedRandomTest, TangentSlopesLeanByTheirSteepnessAndFlattenToUniformAtOne) {
    // At steepness 4 the limit angle is 60 degrees: mean (pi/3 - ln 2 / sqrt 3) / (pi/3).
    const double third = std::numbers::pi / 3;
    // This is the mean of a density proportional to 1 / cos^2 on [0, 60 degrees], which is four
    // times as high at the end as at the start. In numbers: (1.0472 - 0.4002) / 1.0472, about
    // 0.618.
    const double steep = (third - std::log(2.0) / std::sqrt(3.0)) / third;
    struct Case {
        float steepness;
        SkewedRandom::Direction direction;
        double mean;
    };
    // Steepness 1 means equal heights at both ends and so a uniform draw. Values below 1 and NaN
    // are expected to give the same.
    const Case cases[] = {{4, SkewedRandom::RISING, steep},
                          {4, SkewedRandom::FALLING, 1 - steep},
                          {1, SkewedRandom::RISING, 0.5},
                          {0.5f, SkewedRandom::FALLING, 0.5},
                          {kNaN, SkewedRandom::RISING, 0.5}};
    for (const Case& c : cases) {
        double sum = 0;
        for (int i = 0; i < kDraws; ++i) {
            const float v = SkewedRandom::Tangent01(c.steepness, c.direction);
            ASSERT_TRUE(v >= 0 && v <= 1) << "steepness " << c.steepness << " gave " << v;
            sum += v;
        }
        EXPECT_NEAR(sum / kDraws, c.mean, 0.01) << "steepness " << c.steepness;
    }
    EXPECT_NEAR(SkewedRandom::TangentLimit(4), third, 1e-6);
}

// ---------------------------------------------------------------------------------------
// Weighted index.

TEST(SkewedRandomTest, WeightedIndexFollowsTheWeightsAndNeverPointsOutsideTheList) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        std::vector<double> shares;
    };
    // The weights need not add up to 1. For 1, 0, 3 the running sums are 1, 1, 4, so index 1
    // covers no part of the range and the others get 1/4 and 3/4.
    const Case cases[] = {
        {"one zero weight", {1, 0, 3}, {0.25, 0, 0.75}},
        {"single weight", {5}, {1}},
        {"even", {2, 2}, {0.5, 0.5}},
    };
    for (const Case& c : cases) {
        std::vector<int> counts(c.weights.size());
        for (int i = 0; i < kDraws; ++i) {
            const int index = SkewedRandom::WeightedIndex(c.weights);
            ASSERT_GE(index, 0) << c.name;
            ASSERT_LT(index, static_cast<int>(c.weights.size())) << c.name;
            ++counts[static_cast<std::size_t>(index)];
        }
        for (std::size_t k = 0; k < counts.size(); ++k) {
            EXPECT_NEAR(static_cast<double>(counts[k]) / kDraws, c.shares[k], 0.012) << c.name << " index " << k;
        }
    }
    // The running sums are 2, -3, -2, so no shares are expected here, only an index that is valid
    // for the list.
    for (int i = 0; i < 1000; ++i) {
        const int index = SkewedRandom::WeightedIndex(std::vector<float>{2, -5, 1});
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3) << "negative weights leave the sums unsorted";
    }
    // The capture has to exist before the call, which must both return -1 and log the reason.
    engine::LogCapture log;
    EXPECT_EQ(SkewedRandom::WeightedIndex({}), -1);
    EXPECT_TRUE(log.Contains("empty list"));
}

}  // namespace
