// The way through the screens in the window, with real clicks and keys: locked start buttons
// hold, the back key closes the panel on top, a notice opens over the panel that asked for it,
// and the layout follows the window when it is resized.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SharedPreferences.h"
#include "scenes/FullGameValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;

struct FlowWaits {
    double screen = 20;  // for the first screen, the window's start included
    double step = 10;    // for what a click or a key shows
    double held = 2;     // how long nothing may happen after a press that must do nothing
    double run = 30;     // from a start button to the run's HUD, the level's intro included
};
constexpr FlowWaits kWait{};

const scenes::FullGameValues::Screen& kScreen = scenes::kScene.screen;
const scenes::FullGameValues::CampaignScreens& kMenus = scenes::kScene.campaignScreens;
const scenes::FullGameValues::SaveMe& kNotice = scenes::kScene.saveMe;

scenes::ScreenBox LevelButton(int n) {
    scenes::ScreenBox box = kScreen.firstLevelButton;
    box.y -= static_cast<float>(n - 1) * kScreen.buttonStep;
    return box;
}

bool HomeShown(const Shot& s) { return FillPixels(s, LevelButton(1), kScreen.buttonColor) > 2000; }
bool RunShown(const Shot& s) { return FillPixels(s, kScreen.pauseButton, kScreen.buttonColor) > 1000; }
bool QuitShown(const Shot& s) { return FillPixels(s, kScreen.quitYes, kScreen.buttonColor) > 2000; }
bool LevelSelectShown(const Shot& s) {
    return FillPixels(s, Inside(kMenus.firstTile, kMenus.tilePlay), kScreen.buttonColor) > 2000;
}
bool NoticeShown(const Shot& s) { return FillPixels(s, kNotice.noticeNo, kScreen.buttonColor) > 2000; }

// Succeeds once the window shows its home screen; says why when it never does.
::testing::AssertionResult AtHome(LiveGame& game) {
    if (!game.ready()) return ::testing::AssertionFailure() << game.problem();
    bool shown = false;
    game.WaitUntil(HomeShown, kWait.screen, &shown);
    return shown ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no home screen";
}

void SaveLevelOneWon(const std::filesystem::path& data) {
    SaveProgress(data, [] {
        SharedPreferences::SetLevelsComplete(1);
        SharedPreferences::SetLevel2Unlocked(true);
        SharedPreferences::SetLevel_1CurrCheckPoint(3);
        SharedPreferences::SetLevel2IntroVideoShown();
    });
}

// A player who has won nothing sees level 2 locked on the home screen and its press does
// nothing; once level 1 is won the same button starts level 2.
TEST(WindowFlow, AHomeStartButtonHoldsItsLockUntilTheLevelBeforeIsWon) {
    bool shown = false;
    {
        LiveGame game({"--scene", "FullGame", "--fixed-dt", "0.0166667", "--seconds", "60"});
        ASSERT_TRUE(game.ready()) << game.problem();
        const Shot home = game.WaitUntil(HomeShown, kWait.screen, &shown);
        ASSERT_TRUE(shown) << "no home screen";
        EXPECT_GT(ColourPixels(home, LevelButton(2), kScreen.lockedButtonColor), 2000) << "level 2 is not drawn locked";
        EXPECT_GT(TextPixels(home, LevelButton(2)), 40) << "level 2's lock says nothing";
        game.Click(LevelButton(2));
        const Shot after = game.WaitUntil(RunShown, kWait.held, &shown);
        SavePng(after, TestOutputFolder() / "locked-level-2-pressed.png");
        EXPECT_FALSE(shown) << "a locked level started";
        EXPECT_TRUE(HomeShown(after)) << "the home screen went away";
    }
    LiveGame game({"--scene", "FullGame", "--fixed-dt", "0.0166667", "--seconds", "60"}, SaveLevelOneWon);
    ASSERT_TRUE(AtHome(game));
    game.Click(LevelButton(2));
    // Its first checkpoint's message comes in place of the home screen.
    const Shot started = game.WaitUntil([](const Shot& s) { return !HomeShown(s); }, kWait.run, &shown);
    SavePng(started, TestOutputFolder() / "level-2-started.png");
    EXPECT_TRUE(shown) << "level 2 did not start once level 1 was won";
}

// Escape closes the level select, and only then, on the bare home screen, asks whether to
// leave; Escape again puts the question away.
TEST(WindowFlow, TheBackKeyClosesThePanelOnTopAndOnlyTheHomeScreenAsksToLeave) {
    LiveGame game({"--scene", "FullGame", "--fixed-dt", "0.0166667", "--seconds", "60"});
    ASSERT_TRUE(AtHome(game));
    bool shown = false;
    game.Click(kMenus.openLevelSelect);
    game.WaitUntil(LevelSelectShown, kWait.step, &shown);
    ASSERT_TRUE(shown) << "the level select did not open";

    game.PressKey("Escape");
    game.WaitUntil([](const Shot& s) { return !LevelSelectShown(s); }, kWait.step, &shown);
    EXPECT_TRUE(shown) << "Escape left the level select open";
    game.WaitUntil(QuitShown, kWait.held, &shown);
    EXPECT_FALSE(shown) << "the quit question came with the level select's closing";

    game.PressKey("Escape");
    const Shot asked = game.WaitUntil(QuitShown, kWait.step, &shown);
    SavePng(asked, TestOutputFolder() / "quit-question.png");
    ASSERT_TRUE(shown) << "Escape on the home screen did not ask to leave";
    game.PressKey("Escape");
    const Shot back = game.WaitUntil([](const Shot& s) { return !QuitShown(s); }, kWait.step, &shown);
    EXPECT_TRUE(shown) << "Escape did not put the quit question away";
    EXPECT_TRUE(HomeShown(back));
}

// An option the gems cannot pay shows the notice at once, over the options; "No" goes back to
// them, and the run starts only with a choice, under no notice. The pause panel then covers the
// run with its own backing.
TEST(WindowFlow, ANoticeOpensOverThePanelThatAskedAndTheRunStartsOnlyAfterAChoice) {
    const scenes::FullGameValues::HudPieces& pieces = scenes::kScene.hudPieces;
    const scenes::ScreenBox bone = kMenus.firstOption;
    scenes::ScreenBox dash = kMenus.firstOption;
    dash.x += kMenus.optionStep.x;
    const auto optionsShown = [&](const Shot& s) { return ColourPixels(s, bone, kMenus.freeOptionColor) > 2000; };

    LiveGame game({"--scene", "FullGame", "--fixed-dt", "0.0166667", "--seconds", "120"}, SaveAtTheEscape);
    ASSERT_TRUE(AtHome(game));
    bool shown = false;
    game.Click(kMenus.openLevelSelect);
    game.WaitUntil(LevelSelectShown, kWait.step, &shown);
    ASSERT_TRUE(shown) << "the level select did not open";
    game.Click(Inside(kMenus.firstTile, kMenus.tilePlay));
    game.WaitUntil(optionsShown, kWait.step, &shown);
    ASSERT_TRUE(shown) << "level 1's Play did not open the escape's options";

    game.Click(dash);
    const Shot notice = game.WaitUntil(NoticeShown, kWait.step, &shown);
    SavePng(notice, TestOutputFolder() / "notice-over-options.png");
    ASSERT_TRUE(shown) << "the notice did not show over the options";
    EXPECT_GT(TextPixels(notice, kNotice.noticeMessage), 100) << "the notice shows no message";
    game.Click(kNotice.noticeNo);
    const Shot back = game.WaitUntil([](const Shot& s) { return !NoticeShown(s); }, kWait.step, &shown);
    EXPECT_TRUE(shown) << "No left the notice up";
    EXPECT_TRUE(optionsShown(back)) << "No did not go back to the options";
    EXPECT_FALSE(RunShown(back)) << "the run started without a choice";

    game.Click(bone);
    const scenes::ScreenBox infoOk = Inside(pieces.infoPanel, pieces.infoOk);
    game.WaitUntil([&](const Shot& s) { return TextPixels(s, infoOk) > 40; }, kWait.step, &shown);
    ASSERT_TRUE(shown) << "the bone did not start the escape's start text";
    game.Click(infoOk);
    const Shot running = game.WaitUntil(RunShown, kWait.step, &shown);
    ASSERT_TRUE(shown) << "the run did not start after the choice";
    EXPECT_FALSE(NoticeShown(running)) << "a notice stands over the run";

    game.PressKey("Escape");
    const Shot paused = game.WaitUntil(
        [](const Shot& s) { return FillPixels(s, kScreen.resumeButton, kScreen.buttonColor) > 2000; }, kWait.step,
        &shown);
    SavePng(paused, TestOutputFolder() / "pause-panel.png");
    EXPECT_TRUE(shown) << "Escape during the run did not pause it";
}

// A window dragged to another size lays the screens out again: the title whole, the start
// buttons in the middle of the window.
TEST(WindowFlow, AResizedWindowLaysTheScreensOutAgainCentred) {
    LiveGame game({"--scene", "FullGame", "--fixed-dt", "0.0166667", "--seconds", "60"});
    ASSERT_TRUE(AtHome(game));
    bool shown = false;
    const struct {
        int width, height;
        const char* file;
    } sizes[] = {{900, 700, "resized-900x700.png"}, {960, 540, "resized-960x540.png"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.file);
        ASSERT_TRUE(game.Resize(size.width, size.height));
        const float scale = std::min(size.width / kScreen.referenceSize.x, size.height / kScreen.referenceSize.y);
        const float left = 0.5f * (static_cast<float>(size.width) - scale * kScreen.referenceSize.x);
        const auto placed = [&](const scenes::ScreenBox& box) {
            return scenes::ScreenBox{left + box.x * scale, box.y * scale, box.width * scale, box.height * scale};
        };
        const scenes::ScreenBox title = placed(kScreen.title);
        const scenes::ScreenBox level = placed(LevelButton(1));
        const Shot shot = game.WaitUntil(
            [&](const Shot& s) {
                return s.width == size.width && FillPixels(s, level, kScreen.buttonColor) > 0.6f * level.width * level.height;
            },
            kWait.step, &shown);
        SavePng(shot, TestOutputFolder() / size.file);
        ASSERT_TRUE(shown) << "the start button is not where the centred layout puts it (window " << shot.width
                           << "x" << shot.height << ")";
        EXPECT_GT(TextPixels(shot, title), 200) << "no title where the centred layout puts it";
        // Up to the home counters, which stand above the title.
        const scenes::ScreenBox counters = placed(scenes::kScene.menus.koloText);
        const scenes::ScreenBox aboveTitle{title.x, title.y + title.height, title.width,
                                           counters.y - title.y - title.height};
        EXPECT_EQ(TextPixels(shot, aboveTitle), 0) << "the title is cut off at the top";
        const scenes::ScreenBox leftMargin{0, 0, left, static_cast<float>(size.height)};
        EXPECT_EQ(FillPixels(shot, leftMargin, kScreen.buttonColor), 0) << "buttons stand off the centred layout";
    }
}

}  // namespace
}  // namespace tovrin::frontend
