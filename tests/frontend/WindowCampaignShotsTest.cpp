// The campaign in the window: level 1's escape started from the level select and won, and the
// level select before and after, its pictures kept in the test's output folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SharedPreferences.h"
#include "scenes/FullGameScene.h"
#include "scenes/FullGameValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;

// With level 1 at its escape, seed 7 and fixed frames, the automatic player opens the level
// select at 0.57 s and starts level 1 at 0.97 s; it picks the bone, runs the 500 cubits and
// presses complete at 53.5 s. The outro plays, the home screen comes back, and it opens the
// level select again at 57.07 s.
struct SeededEscape {
    const char* levelSelectBefore = "0.8";
    const char* levelSelectAfter = "57.3";
    const char* secondsAfter = "58";
};
constexpr SeededEscape kEscape{};

struct StoredCampaign {
    int levelsComplete = -1;
    int level2Unlocked = -1;
};

TEST(WindowCampaignShots, TheEscapeWonFromTheLevelSelectUnlocksLevelTwo) {
    const std::filesystem::path out = TestOutputFolder();
    std::vector<std::string> options{"--autoplay-option", "1"};
    options.insert(options.end(), kFixedFrames.begin(), kFixedFrames.end());
    const Shot before = TakeShot(scenes::kFullGameScene, kEscape.levelSelectBefore, "2", options,
                                 {SaveAtTheEscape, {}, out / "level-select-before.png"});
    StoredCampaign stored;
    const auto readBack = [&stored](const std::filesystem::path& data) {
        stored.levelsComplete = ReadStores(data, [] { return SharedPreferences::GetLevelsComplete(); });
        stored.level2Unlocked = ReadStores(data, [] { return SharedPreferences::GetLevel2Unlocked() ? 1 : 0; });
    };
    const Shot after = TakeShot(scenes::kFullGameScene, kEscape.levelSelectAfter, kEscape.secondsAfter, options,
                                {SaveAtTheEscape, readBack, out / "level-select-after.png"});
    ASSERT_FALSE(before.empty()) << "no screenshot of the level select (tools/install-deps installs Xvfb)";
    ASSERT_FALSE(after.empty()) << "no screenshot of the level select after the escape";

    const scenes::FullGameValues::CampaignScreens& values = scenes::kScene.campaignScreens;
    const scenes::FullGameValues::Screen& screen = scenes::kScene.screen;
    const scenes::ScreenBox levelOne = values.firstTile;
    scenes::ScreenBox levelTwo = values.firstTile;
    levelTwo.y -= values.tileStep;
    const scenes::ScreenBox levelTwoPlay = Inside(levelTwo, values.tilePlay);
    // The locked caption stands across the tile's middle, left of where the play button comes.
    const scenes::ScreenBox lockedCaption{levelTwo.x + 100, levelTwo.y + 75, 230, 40};

    EXPECT_GT(TextPixels(before, lockedCaption), 100) << "level 2's tile shows no lock before the escape";
    EXPECT_LT(FillPixels(before, levelTwoPlay, screen.buttonColor), 20) << "level 2 can be played before the escape";
    EXPECT_LT(TextPixels(after, lockedCaption), 10) << "level 2's lock stayed after the escape";
    EXPECT_GT(FillPixels(after, levelTwoPlay, screen.buttonColor), 2000) << "level 2 has no play button after";
    // Level 1's share and the campaign's went up with the third checkpoint; the longer share
    // still fits its line.
    const scenes::ScreenBox levelOneProgress = Inside(levelOne, values.tileProgress);
    EXPECT_GT(DifferingPixels(before, after, levelOneProgress), 100);
    const scenes::ScreenBox underProgress{levelOneProgress.x, levelOneProgress.y - 20, levelOneProgress.width, 20};
    EXPECT_EQ(TextPixels(after, underProgress), 0) << "level 1's share runs out of its line";
    EXPECT_GT(DifferingPixels(before, after, Inside(values.campaignShare, values.campaignPercent)), 50);

    EXPECT_EQ(stored.levelsComplete, 1) << "the win was not stored";
    EXPECT_EQ(stored.level2Unlocked, 1) << "level 2 was not unlocked";
}

}  // namespace
}  // namespace tovrin::frontend
