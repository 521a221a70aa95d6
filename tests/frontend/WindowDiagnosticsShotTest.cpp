// The Diagnostics scene in the window: the frame-rate text at the top left and the two
// render-texture squares at the top right.
#include <gtest/gtest.h>

#include "scenes/DiagnosticsScene.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;

TEST(WindowDiagnosticsShot, ShowsTheFrameRateAndTwoSquaresAtTheTopRight) {
    const Shot shot = ShotOf({"--scene", scenes::kDiagnosticsScene}, "2", {.keepAs = TestOutputFolder() / "diagnostics.png"});
    ASSERT_FALSE(shot.empty()) << "no picture (is Xvfb installed?)";
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    // Boxes from the lower left, as the screen's reference units go; squares 300 wide from
    // x 240, the first from 2 above the top edge, the second 302 down.
    const scenes::ScreenBox top{250, 670, 280, 280};
    const scenes::ScreenBox side{250, 370, 280, 280};
    const int area = 280 * 280;
    EXPECT_GT(ColourPixels(shot, top, scenes::kDiagnosticsTopViewBackground), area / 3);
    EXPECT_GT(ColourPixels(shot, side, scenes::kDiagnosticsSideViewBackground), area / 3);
    EXPECT_EQ(ColourPixels(shot, {0, 0, 230, 300}, scenes::kDiagnosticsTopViewBackground), 0);
    EXPECT_GT(TextPixels(shot, {0, 880, 200, 80}), 20);
}

}  // namespace
}  // namespace tovrin::frontend
