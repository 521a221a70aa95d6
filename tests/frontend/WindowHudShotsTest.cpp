// The in-run screen's pop-ups and panels in the window: the points over a broken obstacle,
// and the pause panel's checkpoint, reached with the Escape key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "frontend/ParticleSprites.h"
#include "scenes/FullGameScene.h"
#include "scenes/FullGameValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;

// With seed 7 and fixed frames the automatic player's bone breaks its first obstacle at 20.30 s;
// its pop-up starts at this canvas point (the obstacle's screen point, raised 0.7) and lasts 41
// frames. The next break comes at 25.8 s.
// The headless game with the same options plays the same run: its summary's popUps count steps
// up at each break, which finds the times again when the track's sequence changes.
struct SeededBreak {
    const char* justAfter = "20.8";
    const char* twoSecondsLater = "22.8";
    float x = 275;
    float y = 352;
};
constexpr SeededBreak kBreak{};

// The next break's burst, 0.3 s on: its sparks, none fading yet, rise above the green box in
// front of the camera that hides the rest (the first break's burst is behind a high bar).
struct SeededBurst {
    const char* before = "25.7";
    const char* at = "26.1";
    float x = 275;
    float y = 330;
};
constexpr SeededBurst kBurst{};

TEST(WindowHudShots, ABrokenObstacleShowsItsPointsAboveItForLessThanTwoSeconds) {
    const engine::Color& colour = scenes::kScene.hudPieces.popUpColor;
    const std::filesystem::path out = TestOutputFolder();
    const Shot after = TakeShot(scenes::kFullGameScene, kBreak.justAfter, "34", kFixedFrames,
                                {{}, {}, out / "just-after-the-break.png"});
    const Shot later = TakeShot(scenes::kFullGameScene, kBreak.twoSecondsLater, "34", kFixedFrames,
                                {{}, {}, out / "two-seconds-later.png"});
    ASSERT_FALSE(after.empty()) << "no screenshot after the break (tools/install-deps installs Xvfb)";
    ASSERT_FALSE(later.empty()) << "no screenshot two seconds later";

    // The text rises from the point: a pop-up's width either side, a few text heights up.
    const scenes::ScreenBox above{kBreak.x - 100, kBreak.y, 200, 160};
    const scenes::ScreenBox below{kBreak.x - 100, kBreak.y - 150, 200, 150};
    EXPECT_GT(ColourPixels(after, above, colour), 200) << "no \"+points\" text above the broken obstacle";
    EXPECT_LT(ColourPixels(after, below, colour), 10) << "the pop-up shows below the obstacle";
    EXPECT_LT(ColourPixels(later, WholeScreen(later), colour), 10) << "the pop-up outlived its frames";
}

// The burst plays where the obstacle broke: sparks round the pop-up's starting point that
// were not there a moment before the break.
TEST(WindowHudShots, ABrokenObstacleBurstsIntoSparksRoundThePointItBrokeAt) {
    const std::filesystem::path out = TestOutputFolder();
    const Shot before = TakeShot(scenes::kFullGameScene, kBurst.before, "34", kFixedFrames,
                                 {{}, {}, out / "before-the-break.png"});
    const Shot burst = TakeShot(scenes::kFullGameScene, kBurst.at, "34", kFixedFrames, {{}, {}, out / "burst.png"});
    ASSERT_FALSE(before.empty()) << "no screenshot before the break";
    ASSERT_FALSE(burst.empty()) << "no screenshot of the burst";
    const engine::Color spark = engine::ParticleSystem::MainModule{}.startColor();
    const scenes::ScreenBox round{kBurst.x - 60, kBurst.y - 40, 120, 80};
    EXPECT_LT(ColourPixels(before, round, spark), 10) << "sparks before the break";
    EXPECT_GT(ColourPixels(burst, round, spark), 60) << "no sparks round the broken obstacle";
}

// The automatic player starts the escape from the level select and picks the bone; once the
// HUD counts two-digit cubits, Escape pauses the run and the panel shows that distance, not
// the previous attempt's stored 0, beside the target of 500.
TEST(WindowHudShots, EscapeDuringARunShowsThePausePanelWithTheCheckpointsCount) {
    std::vector<std::string> options{"--autoplay", "--autoplay-option", "1", "--scene",
                                     scenes::kFullGameScene, "--seconds", "60"};
    options.insert(options.end(), kFixedFrames.begin(), kFixedFrames.end());
    LiveGame game(options, SaveAtTheEscape);
    ASSERT_TRUE(game.ready()) << game.problem();
    const scenes::FullGameValues::CampaignScreens& campaign = scenes::kScene.campaignScreens;
    const scenes::FullGameValues::HudPieces& pieces = scenes::kScene.hudPieces;
    const scenes::FullGameValues::Screen& screen = scenes::kScene.screen;
    const engine::Color& countColour = screen.koloColor;
    const scenes::ScreenBox hudCount = Inside(campaign.checkPointDisplay, campaign.checkPointCount);

    bool counting = false;
    const Shot running = game.WaitUntil(
        [&](const Shot& shot) { return TwoDigitsOrMore(TextSpan(shot, hudCount), screen.counterFontSize); }, 30,
        &counting);
    SavePng(running, TestOutputFolder() / "running.png");
    ASSERT_TRUE(counting) << "the escape's count never reached two digits on the HUD";
    EXPECT_EQ(ColourPixels(running, pieces.pauseCheckpointCount, countColour), 0) << "a count shows before the pause";

    ASSERT_TRUE(game.PressKey("Escape"));
    bool paused = false;
    const Shot shot = game.WaitUntil(
        [&](const Shot& s) { return TextPixels(s, pieces.pauseCheckpointTarget) > 20; }, 10, &paused);
    SavePng(shot, TestOutputFolder() / "paused.png");
    ASSERT_TRUE(paused) << "Escape did not open the pause panel's checkpoint";
    EXPECT_GT(TextPixels(shot, screen.pauseTitle), 40) << "no pause title";
    EXPECT_TRUE(TwoDigitsOrMore(TextSpan(shot, pieces.pauseCheckpointCount, &countColour), screen.labelFontSize))
        << "the panel's count is not the distance run so far";
    EXPECT_TRUE(TwoDigitsOrMore(TextSpan(shot, pieces.pauseCheckpointTarget), screen.labelFontSize))
        << "no target of 500";
}

}  // namespace
}  // namespace tovrin::frontend
