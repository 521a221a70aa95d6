// Movies in the window: each shows as its card (name, indicator, "tap to skip") for its whole
// length, never as a black screen, and a key skips it without reaching the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/MovieCard.h"
#include "game/core/SharedPreferences.h"
#include "scenes/FullGameValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;

// The card's parts on the test window, which is the reference size.
scenes::ScreenBox CardBar(const Shot& shot) {
    const float w = static_cast<float>(shot.width);
    const float h = static_cast<float>(shot.height);
    // One pixel in from each edge, so the rounding of the drawn box does not matter.
    return {kMovieCard.barLeft * w + 1, kMovieCard.barBottom * h + 1, (kMovieCard.barRight - kMovieCard.barLeft) * w - 2,
            kMovieCard.barHeight * h - 2};
}
scenes::ScreenBox CardTitle(const Shot& shot) {
    const float h = static_cast<float>(shot.height);
    return {0, (kMovieCard.titleMiddle - kMovieCard.titleSize) * h, static_cast<float>(shot.width),
            2 * kMovieCard.titleSize * h};
}
double FilledFraction(const Shot& shot) {
    const scenes::ScreenBox bar = CardBar(shot);
    return FillPixels(shot, bar, kMovieCard.barFill) / static_cast<double>(BoxPixels(shot, bar).size());
}

// A folder past its first launch and nothing else, so level 1's intro plays after the start tap.
void FreshFolder(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    SaveProgress(data, [] { SharedPreferences::SetGameOpeningFirstTime(true); });
}

struct CardCase {
    const char* name;
    const char* at;
    double filledFrom;  // the indicator's share, at that moment of the movie
    double filledTo;
};

class WindowMovieShots : public testing::TestWithParam<CardCase> {};

// Fixed frames on a fresh folder: the splash's 3 s from the first frame, then the home screen,
// the automatic player's tap and level 1's 4 s intro from about 3.6 s.
TEST_P(WindowMovieShots, EveryMomentOfAMovieShowsItsCardNeverABlackScreen) {
    const CardCase& c = GetParam();
    std::vector<std::string> options{"--autoplay", "--seconds", "12"};
    options.insert(options.end(), kFixedFrames.begin(), kFixedFrames.end());
    const Shot shot = ShotOf(options, c.at, {FreshFolder, {}, TestOutputFolder() / (std::string(c.name) + ".png")});
    ASSERT_FALSE(shot.empty()) << "no picture";
    EXPECT_GT(TextPixels(shot, CardTitle(shot)), 300) << "no name on the card";
    const double filled = FilledFraction(shot);
    EXPECT_GE(filled, c.filledFrom);
    EXPECT_LE(filled, c.filledTo);
}

INSTANTIATE_TEST_SUITE_P(Moments, WindowMovieShots,
                         testing::Values(CardCase{"SplashAtOneSecond", "1", 0.29, 0.36},
                                         CardCase{"SplashNearItsEnd", "2.9", 0.9, 0.99},
                                         CardCase{"IntroStarting", "3.8", 0.0, 0.15},
                                         CardCase{"IntroNearItsEnd", "7.4", 0.85, 0.99}),
                         [](const testing::TestParamInfo<CardCase>& info) { return info.param.name; });

struct LiveWaits {
    double card = 20;    // for the splash card, the window's start included
    double screen = 10;  // for the home screen after the skip
    double ranOn = 1.5;  // a card not skipped fills on by half of its 3 s in this time
};
constexpr LiveWaits kWait{};

class WindowMovieSkip : public testing::TestWithParam<const char*> {};

// On the wall clock the splash lasts 3 s; Escape or Space ends it at once, and the game, which
// quits on an Escape during the splash, never sees the key: the home screen comes and stays.
TEST_P(WindowMovieSkip, AKeySkipsTheSplashCardWithoutReachingTheGame) {
    LiveGame game({"--seconds", "60"});
    ASSERT_TRUE(game.ready()) << game.problem();
    bool shown = false;
    const Shot card = game.WaitUntil([&](const Shot& s) { return TextPixels(s, CardTitle(s)) > 300; }, kWait.card, &shown);
    ASSERT_TRUE(shown) << "no splash card";
    const double pressedAt = FilledFraction(card);
    ASSERT_LT(pressedAt, 0.5) << "the card was found too late to skip";
    ASSERT_TRUE(game.PressKey(GetParam()));
    // Played on, the card would fill by a sixth of its length in every half second.
    bool ranOn = false;
    game.WaitUntil([&](const Shot& s) { return TextPixels(s, CardTitle(s)) > 300 && FilledFraction(s) > pressedAt + 0.3; },
                   kWait.ranOn, &ranOn);
    EXPECT_FALSE(ranOn) << "the card went on after the key";
    const scenes::ScreenBox levels = scenes::kScene.campaignScreens.openLevelSelect;
    game.WaitUntil([&](const Shot& s) { return TextPixels(s, levels) > 40; }, kWait.screen, &shown);
    EXPECT_TRUE(shown) << "the home screen did not come after the skip";
    const Shot later = game.WaitUntil([](const Shot&) { return false; }, 1.0);
    EXPECT_GT(TextPixels(later, levels), 40) << "the game went away after the skip";
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowMovieSkip, testing::Values("Escape", "space"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "space" ? "Space" : info.param;
                         });

}  // namespace
}  // namespace tovrin::frontend
