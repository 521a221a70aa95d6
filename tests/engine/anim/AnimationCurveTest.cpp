#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, IsLinearBetweenKeysAndFlatOutsideThem) {
    // Given out of order: the curve sorts its keys.
    const AnimationCurve fade{{1, 0}, {0, 1}, {0.5f, 1}};
    struct Case {
        float t;
        float value;
    };
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{0.25f, 1}, Case{0.5f, 1}, Case{0.75f, 0.5f}, Case{1, 0},
                          Case{2, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 1}}) {
        EXPECT_FLOAT_EQ(fade.Evaluate(c.t), c.value) << c.t;
    }
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 10, 1, 20).Evaluate(0.3f), 13);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(2).Evaluate(0.7f), 2);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{{0.5f, 3}}.Evaluate(0)), 3);
}

// Two keys at one time make a step: the later one holds from that time on.
TEST(AnimationCurveTest, KeysAtOneTimeMakeAStep) {
    AnimationCurve step{{0, 0}, {1, 1}};
    step.AddKey({0.5f, 0});
    step.AddKey({0.5f, 1});
    EXPECT_FLOAT_EQ(step.Evaluate(0.25f), 0);
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(0.75f), 1);
}

}  // namespace
}  // namespace engine
