// The desktop keys in a live window, pressed through the X server as a player presses them:
// A and D change the runner's lane, F11 fills the screen and F11 again gives the window back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/FullGameScene.h"
#include "scenes/FullGameValues.h"
#include "scenes/looks/FigureValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin_test {
namespace {

using namespace tovrin::frontend::shots;

struct KeyWaits {
    double run = 30;    // wall seconds for the automatic player to start a run
    double step = 4;    // for the window to show what a key did
    int runs = 4;       // runs the keys may take, each ended early by an obstacle at worst
    float laneShift = 30;  // window pixels the runner's middle moves at least with a lane
    int screenWidth = 1280;  // the private X server's screen
    int screenHeight = 1024;
};
constexpr KeyWaits kWait{};

// The runner's middle column in the lower half of the window; negative when it is not seen.
float RunnerMiddle(const Shot& shot) {
    // The runner's shirt, the figure's one colour of its hue.
    const engine::Color runner = tovrin::scenes::kFigures.runner.paints[tovrin::scenes::FigureValues::kShirt];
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
    // A player who never dodges, so only the keys move the runner; frames of a fixed length, so
    // a busy machine slows the game rather than the test's look at it. A run that meets an
    // obstacle before the keys are through is over; the player starts another one.
    LiveGame game({"--autoplay", "--autoplay-skill", "0", "--seconds", "120", "--fixed-dt", "0.0166667"});
    ASSERT_TRUE(game.ready()) << game.problem();
    const tovrin::scenes::FullGameValues::Screen& screen = tovrin::scenes::kScene.screen;
    bool shown = false;
    bool movedLeft = false;
    bool movedRight = false;
    for (int run = 0; run < kWait.runs && !(movedLeft && movedRight); ++run) {
        const Shot running = game.WaitUntil(
            [&](const Shot& s) { return TextPixels(s, screen.distanceText) > 10 && RunnerMiddle(s) > 0; }, kWait.run,
            &shown);
        ASSERT_TRUE(shown) << "no run started";
        const float middle = RunnerMiddle(running);

        ASSERT_TRUE(game.PressKey("a"));
        const Shot left = game.WaitUntil(
            [&](const Shot& s) { return RunnerMiddle(s) > 0 && RunnerMiddle(s) < middle - kWait.laneShift; },
            kWait.step, &movedLeft);
        SavePng(left, TestOutputFolder() / "after-a.png");
        if (!movedLeft) continue;

        // Two presses of one key in a row would read as the key's auto-repeat: the runner is
        // back in the middle before the second.
        ASSERT_TRUE(game.PressKey("d"));
        game.WaitUntil([&](const Shot& s) { return RunnerMiddle(s) > middle - kWait.laneShift / 2; }, kWait.step);
        ASSERT_TRUE(game.PressKey("d"));
        const Shot right = game.WaitUntil([&](const Shot& s) { return RunnerMiddle(s) > middle + kWait.laneShift; },
                                          kWait.step, &movedRight);
        SavePng(right, TestOutputFolder() / "after-d-d.png");
    }
    EXPECT_TRUE(movedLeft) << "A did not move the runner a lane left in " << kWait.runs << " runs";
    EXPECT_TRUE(movedRight) << "D twice did not move the runner a lane right in " << kWait.runs << " runs";

    // The portrait view keeps its shape in fullscreen: black bars left and right of it, drawn
    // from the first frame after the resize on.
    auto filled = [&](const Shot& s) { return s.width == kWait.screenWidth && s.height == kWait.screenHeight; };
    auto barDark = [](const Shot& s) {
        const unsigned char* bar = s.At(5, s.height / 2);
        return bar[0] + bar[1] + bar[2] < 30;
    };
    ASSERT_TRUE(game.PressKey("F11"));
    const Shot full = game.WaitUntil([&](const Shot& s) { return filled(s) && barDark(s); }, kWait.step, &shown);
    SavePng(full, TestOutputFolder() / "fullscreen.png");
    EXPECT_TRUE(filled(full)) << "F11 left the window at " << full.width << "x" << full.height;
    EXPECT_TRUE(shown) << "no letterbox bar beside the view";

    ASSERT_TRUE(game.PressKey("F11"));
    const Shot back =
        game.WaitUntil([&](const Shot& s) { return s.width == 540 && s.height == 960; }, kWait.step, &shown);
    EXPECT_TRUE(shown) << "F11 again left the window at " << back.width << "x" << back.height;
}

}  // namespace
}  // namespace tovrin_test
