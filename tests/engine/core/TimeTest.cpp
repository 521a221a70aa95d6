/*
 * Checks that Time keeps its last accepted setting and logs one warning when given an unusable
 * value, and that a restarted engine resets the clocks and the time scale.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

class TimeTest : public tovrin_test::SceneFixture {};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(TimeTest, UnusableTimeScalesAreRefusedWithAWarning) {
    // Differs from the default of 1, so a refusal that reset the scale would show.
    Time::timeScale(0.5f);
    for (float bad : {-1.0f, kNaN, kInf, -kInf}) {
        SCOPED_TRACE(bad);
        log.Clear();
        Time::timeScale(bad);
        EXPECT_FLOAT_EQ(0.5f, Time::timeScale());
        EXPECT_EQ(1, log.CountAt(LogLevel::Warning));
    }
    Time::timeScale(0.0f);
    EXPECT_FLOAT_EQ(0.0f, Time::timeScale()) << "pausing is allowed";
}

TEST_F(TimeTest, UnusableFixedStepsAreRefusedWithAWarning) {
    Time::fixedDeltaTime(0.01f);
    // 0.00001f is positive but still refused: the step has a lower limit above zero.
    for (float bad : {0.0f, -0.02f, 0.00001f, kNaN, kInf}) {
        SCOPED_TRACE(bad);
        log.Clear();
        Time::fixedDeltaTime(bad);
        EXPECT_FLOAT_EQ(0.01f, Time::fixedDeltaTime());
        EXPECT_EQ(1, log.CountAt(LogLevel::Warning));
    }
}

TEST_F(TimeTest, ANewEngineStartsTheClocksAfresh) {
    // Scale and clocks are both moved off their starting values first, so the checks cannot pass
    // by default.
    Time::timeScale(3.0f);
    Step(5);
    RestartEngine();
    EXPECT_EQ(0, Time::frameCount());
    EXPECT_EQ(0.0, Time::time());
    EXPECT_EQ(0.0, Time::realtimeSinceStartup());
    EXPECT_FLOAT_EQ(1.0f, Time::timeScale());
}

}  // namespace
}  // namespace engine
