#include "frontend/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovrin_test {
namespace {

using tovrin::frontend::FramePacer;

TEST(FramePacer, NoScreenPacesTheGameAboveSixtyFramesASecond) {
    const struct {
        int target;
        bool vsync;
        int refresh;
        double rate;
    } cases[] = {
        {0, true, 144, 60},   // a quick screen with vsync
        {0, true, 240, 60},
        {0, true, 50, 50},    // a slower screen sets the pace itself
        {0, false, 144, 60},  // without vsync the refresh says nothing
        {0, true, 0, 60},     // a display that does not say its rate
        {30, true, 144, 30},  // the game's own lower target
        {120, false, 0, 60},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FramePacer::RateFor(c.target, c.vsync, c.refresh), c.rate)
            << c.target << " " << c.vsync << " " << c.refresh;
    }

    FramePacer pacer;
    pacer.SetRate(FramePacer::RateFor(0, true, 144));
    EXPECT_NEAR(std::chrono::duration<double>(pacer.period()).count(), 1.0 / 60.0, 1e-9);
}

}  // namespace
}  // namespace tovrin_test
