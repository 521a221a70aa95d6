// The prize chest in the window: after a run that picked up a prize box the chest shows through
// its own camera, a tap opens it with the reward line, and the results follow with the prize in
// the wallet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/FullGameValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;

struct PrizeWaits {
    double chest = 240;  // wall seconds for runs until one that held a box ends
    double step = 20;
};
constexpr PrizeWaits kWait{};

// The middle of the screen, where the chest camera frames the chest.
constexpr scenes::ScreenBox kChestView{170, 330, 200, 200};

TEST(WindowPrizeShots, AfterARunWithABoxTheChestOpensAndTheResultsFollow) {
    const scenes::FullGameValues::Prizes& prizes = scenes::kScene.prizes;
    const scenes::FullGameValues::Screen& screen = scenes::kScene.screen;
    std::vector<std::string> options{"--autoplay", "--autoplay-skill", "0.8", "--seconds", "600"};
    options.insert(options.end(), kFixedFrames.begin(), kFixedFrames.end());
    LiveGame game(options);
    ASSERT_TRUE(game.ready()) << game.problem();
    const std::filesystem::path out = TestOutputFolder();
    bool shown = false;

    // The chest fills the middle of the screen, and the in-run screen is hidden.
    const Shot chest = game.WaitUntil(
        [&](const Shot& s) {
            return FillPixels(s, kChestView, prizes.chestColor) > 4000 && TextPixels(s, screen.distanceText) < 20;
        },
        kWait.chest, &shown);
    SavePng(chest, out / "prize-chest.png");
    ASSERT_TRUE(shown) << "no chest after the runs";
    EXPECT_LT(FillPixels(chest, prizes.rewardText, screen.koloColor), 20) << "a reward line before the first tap";

    const Shot reward = game.WaitUntil(
        [&](const Shot& s) { return FillPixels(s, prizes.rewardText, screen.koloColor) > 100; }, kWait.step, &shown);
    SavePng(reward, out / "prize-reward.png");
    EXPECT_TRUE(shown) << "no reward line once the chest opened";

    const Shot results = game.WaitUntil(
        [&](const Shot& s) { return TextPixels(s, screen.restartTouchArea) > 40; }, kWait.step, &shown);
    SavePng(results, out / "prize-results.png");
    EXPECT_TRUE(shown) << "no results after the chest";
    EXPECT_LT(FillPixels(results, kChestView, prizes.chestColor), 200) << "the chest stayed on screen";
}

}  // namespace
}  // namespace tovrin::frontend
