// The campaign in the window: level 1's escape started from the level select with the mouse
// and won, and the level select before and after, its pictures kept in the test's output folder.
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

// With level 1 at its escape, seed 7 and fixed frames, the automatic player starts level 1
// from the level select, picks the bone, runs the 500 cubits and presses complete at 53.5 s.
// The outro blocks for its 3 s, the home screen comes back 1 s of game time later under the
// black panel, which goes at 58 s, and the player opens the level select again at 58.07 s.
struct SeededEscape {
    const char* levelSelectAfter = "58.3";
    const char* seconds = "59";
};
constexpr SeededEscape kEscape{};

struct WaitSeconds {
    double screen = 20;  // for the first screen, the window's start included
    double step = 10;    // for each screen after a click
};
constexpr WaitSeconds kWait{};

struct StoredCampaign {
    int levelsComplete = -1;
    int level2Unlocked = -1;
};

// The screens are clicked through as a player would: Levels on the home screen, level 1's
// Play, the free bone, OK on the escape's start text; then its count runs. Fifty seconds of
// obstacles no scripted click survives, so the automatic player plays the escape to its win on
// a second launch, and that launch's level select, back on the home screen, is the after.
TEST(WindowCampaignShots, TheEscapeStartedFromTheLevelSelectAndWonUnlocksLevelTwo) {
    const std::filesystem::path out = TestOutputFolder();
    const scenes::FullGameValues::CampaignScreens& values = scenes::kScene.campaignScreens;
    const scenes::FullGameValues::Screen& screen = scenes::kScene.screen;
    const scenes::FullGameValues::HudPieces& pieces = scenes::kScene.hudPieces;
    const scenes::ScreenBox levelOne = values.firstTile;
    const scenes::ScreenBox levelOnePlay = Inside(levelOne, values.tilePlay);
    const scenes::ScreenBox levelOneProgress = Inside(levelOne, values.tileProgress);
    scenes::ScreenBox levelTwo = values.firstTile;
    levelTwo.y -= values.tileStep;
    const scenes::ScreenBox levelTwoPlay = Inside(levelTwo, values.tilePlay);
    // The locked caption stands across the tile's middle, left of where the play button comes.
    const scenes::ScreenBox lockedCaption{levelTwo.x + 100, levelTwo.y + 75, 230, 40};
    const scenes::ScreenBox campaignPercent = Inside(values.campaignShare, values.campaignPercent);
    const scenes::ScreenBox infoOk = Inside(pieces.infoPanel, pieces.infoOk);
    const scenes::ScreenBox hudCount = Inside(values.checkPointDisplay, values.checkPointCount);

    Shot before;
    {
        std::vector<std::string> options{"--scene", scenes::kFullGameScene, "--seconds", "120"};
        options.insert(options.end(), kFixedFrames.begin(), kFixedFrames.end());
        LiveGame game(options, SaveAtTheEscape);
        ASSERT_TRUE(game.ready()) << game.problem();
        bool shown = false;
        game.WaitUntil([&](const Shot& s) { return TextPixels(s, values.openLevelSelect) > 40; }, kWait.screen, &shown);
        ASSERT_TRUE(shown) << "no Levels button on the home screen";
        game.Click(values.openLevelSelect);
        before = game.WaitUntil([&](const Shot& s) { return FillPixels(s, levelOnePlay, screen.buttonColor) > 2000; },
                                kWait.step, &shown);
        SavePng(before, out / "level-select-before.png");
        ASSERT_TRUE(shown) << "the level select did not open";

        game.Click(levelOnePlay);
        const Shot choice = game.WaitUntil(
            [&](const Shot& s) { return ColourPixels(s, values.firstOption, values.freeOptionColor) > 2000; },
            kWait.step, &shown);
        SavePng(choice, out / "escape-options.png");
        ASSERT_TRUE(shown) << "level 1's Play did not open the escape's options";
        game.Click(values.firstOption);
        game.WaitUntil([&](const Shot& s) { return TextPixels(s, infoOk) > 40; }, kWait.step, &shown);
        ASSERT_TRUE(shown) << "the bone did not start the escape's start text";
        game.Click(infoOk);
        const Shot running = game.WaitUntil(
            [&](const Shot& s) { return TwoDigitsOrMore(TextSpan(s, hudCount), screen.counterFontSize); }, kWait.step,
            &shown);
        SavePng(running, out / "escape-running.png");
        EXPECT_TRUE(shown) << "the escape's count does not run on the HUD";
    }

    StoredCampaign stored;
    const auto readBack = [&stored](const std::filesystem::path& data) {
        stored.levelsComplete = ReadStores(data, [] { return SharedPreferences::GetLevelsComplete(); });
        stored.level2Unlocked = ReadStores(data, [] { return SharedPreferences::GetLevel2Unlocked() ? 1 : 0; });
    };
    std::vector<std::string> options{"--autoplay-option", "1"};
    options.insert(options.end(), kFixedFrames.begin(), kFixedFrames.end());
    const Shot after = TakeShot(scenes::kFullGameScene, kEscape.levelSelectAfter, kEscape.seconds, options,
                                {SaveAtTheEscape, readBack, out / "level-select-after.png"});
    ASSERT_FALSE(after.empty()) << "no screenshot of the level select after the escape";

    EXPECT_GT(TextPixels(before, lockedCaption), 100) << "level 2's tile shows no lock before the escape";
    EXPECT_LT(FillPixels(before, levelTwoPlay, screen.buttonColor), 20) << "level 2 can be played before the escape";
    EXPECT_LT(TextPixels(after, lockedCaption), 10) << "level 2's lock stayed after the escape";
    EXPECT_GT(FillPixels(after, levelTwoPlay, screen.buttonColor), 2000) << "level 2 has no play button after";
    // Level 1's share and the campaign's went up with the third checkpoint; the longer share
    // still fits its line.
    EXPECT_GT(DifferingPixels(before, after, levelOneProgress), 100);
    EXPECT_GT(DifferingPixels(before, after, campaignPercent), 50);
    const scenes::ScreenBox underProgress{levelOneProgress.x, levelOneProgress.y - 20, levelOneProgress.width, 20};
    EXPECT_EQ(TextPixels(after, underProgress), 0) << "level 1's share runs out of its line";

    EXPECT_EQ(stored.levelsComplete, 1) << "the win was not stored";
    EXPECT_EQ(stored.level2Unlocked, 1) << "level 2 was not unlocked";
}

}  // namespace
}  // namespace tovrin::frontend
