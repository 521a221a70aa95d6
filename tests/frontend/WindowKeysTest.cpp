// The desktop keys in a live window, pressed through the X server as a player presses them:
// A and D change the runner's lane, F11 fills the screen and F11 again gives the window back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/FullGameScene.h"
#include "scenes/FullGameValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin_test {
namespace {

using namespace tovrin::frontend::shots;

struct KeyWaits {
    double run = 30;    // wall seconds for the automatic player to start a run
    double step = 5;    // for the window to show what a key did
    float laneShift = 30;  // window pixels the runner's middle moves at least with a lane
    int screenWidth = 1280;  // the private X server's screen
    int screenHeight = 1024;
};
constexpr KeyWaits kWait{};

// The runner's middle column in the lower half of the window; negative when it is not seen.
float RunnerMiddle(const Shot& shot) {
    const engine::Color runner = tovrin::scenes::kFullGameRunnerColor;
    const float hue = ToHsv(runner.r, runner.g, runner.b).h;
    double sum = 0;
    int count = 0;
    for (int y = shot.height / 2; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* p = shot.At(x, y);
            const Hsv c = ToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            if (HueDistance(c.h, hue) < 20 && c.s > 0.5f && c.v > 0.25f) {
                sum += x;
                ++count;
            }
        }
    }
    return count > 200 ? static_cast<float>(sum / count) : -1;
}

TEST(WindowKeys, ADChangeLaneAndF11TogglesFullscreen) {
    // A player who never dodges: only the keys move the runner.
    LiveGame game({"--autoplay", "--autoplay-skill", "0", "--seconds", "60"});
    ASSERT_TRUE(game.ready()) << game.problem();
    const tovrin::scenes::FullGameValues::Screen& screen = tovrin::scenes::kScene.screen;
    bool shown = false;
    const Shot running =
        game.WaitUntil([&](const Shot& s) { return TextPixels(s, screen.distanceText) > 10 && RunnerMiddle(s) > 0; },
                       kWait.run, &shown);
    ASSERT_TRUE(shown) << "no run started";
    const float middle = RunnerMiddle(running);

    ASSERT_TRUE(game.PressKey("a"));
    const Shot left = game.WaitUntil(
        [&](const Shot& s) { return RunnerMiddle(s) > 0 && RunnerMiddle(s) < middle - kWait.laneShift; }, kWait.step,
        &shown);
    SavePng(left, TestOutputFolder() / "after-a.png");
    EXPECT_TRUE(shown) << "A did not move the runner a lane left of " << middle;

    ASSERT_TRUE(game.PressKey("d"));
    ASSERT_TRUE(game.PressKey("d"));
    const Shot right = game.WaitUntil(
        [&](const Shot& s) { return RunnerMiddle(s) > middle + kWait.laneShift; }, kWait.step, &shown);
    SavePng(right, TestOutputFolder() / "after-d-d.png");
    EXPECT_TRUE(shown) << "D twice did not move the runner a lane right of " << middle;

    ASSERT_TRUE(game.PressKey("F11"));
    const Shot full = game.WaitUntil(
        [&](const Shot& s) { return s.width == kWait.screenWidth && s.height == kWait.screenHeight; }, kWait.step,
        &shown);
    SavePng(full, TestOutputFolder() / "fullscreen.png");
    EXPECT_TRUE(shown) << "F11 left the window at " << full.width << "x" << full.height;
    if (shown) {
        // The portrait view keeps its shape: black bars left and right of it.
        const unsigned char* bar = full.At(5, full.height / 2);
        EXPECT_LT(bar[0] + bar[1] + bar[2], 30) << "no letterbox bar";
    }

    ASSERT_TRUE(game.PressKey("F11"));
    const Shot back =
        game.WaitUntil([&](const Shot& s) { return s.width == 540 && s.height == 960; }, kWait.step, &shown);
    EXPECT_TRUE(shown) << "F11 again left the window at " << back.width << "x" << back.height;
}

}  // namespace
}  // namespace tovrin_test
