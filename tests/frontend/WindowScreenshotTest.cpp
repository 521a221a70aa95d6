// The game in a real window: a private Xvfb server, Mesa's software renderer, and the
// screenshot the game saves of its own window, checked pixel by pixel.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <stb/stb_image.h>

#include "game/core/SharedPreferences.h"
#include "scenes/FullGameScene.h"
#include "scenes/FullGameValues.h"
#include "scenes/looks/FigureValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;

TEST(WindowScreenshot, ARunShowsTheSceneWithTheRunnerInTheLowerHalf) {
    namespace fs = std::filesystem;
    std::string dirTemplate = (fs::temp_directory_path() / "tovrin-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(dirTemplate.data()), nullptr);
    const fs::path dir = dirTemplate;
    const fs::path png = dir / "out.png";
    SaveReturningPlayer(dir / "data");

    int exitCode = 0;
    {
        PrivateXServer x;
        ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (tools/install-deps installs it)";
        pid_t game = Spawn({TOVRIN_EXECUTABLE, "--autoplay", "--seconds", "5", "--screenshot", png.string(), "--at",
                            "4", "--data-dir", (dir / "data").string()},
                           GameEnvironment(x.display()));
        ASSERT_GT(game, 0);
        exitCode = WaitFor(game, kLimits.gameSeconds);
    }
    EXPECT_EQ(exitCode, 0);

    int w = 0;
    int h = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no screenshot at " << png;
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);

    // The runner's figure: its shirt in the lower half, its head's skin just above the shirt.
    const scenes::FigureLook& figure = scenes::kFigures.runner;
    const engine::Color shirt = figure.paints[scenes::FigureValues::kShirt];
    const engine::Color skin = figure.paints[scenes::FigureValues::kSkin];
    const float shirtHue = ToHsv(shirt.r, shirt.g, shirt.b).h;
    const float skinHue = ToHsv(skin.r, skin.g, skin.b).h;
    auto at = [&](int x, int y) {
        const unsigned char* p =
            pixels + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x));
        return ToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    std::vector<unsigned> seen;
    int runnerLower = 0;
    int runnerUpper = 0;
    int shirtTop = h;
    int shirtLeft = w;
    int shirtRight = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p =
                pixels + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x));
            seen.push_back((static_cast<unsigned>(p[0]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[2]);
            const Hsv c = at(x, y);
            if (HueDistance(c.h, shirtHue) < 20 && c.s > 0.5f && c.v > 0.25f) {
                (y >= h / 2 ? runnerLower : runnerUpper)++;
                if (y >= h / 2) {
                    shirtTop = std::min(shirtTop, y);
                    shirtLeft = std::min(shirtLeft, x);
                    shirtRight = std::max(shirtRight, x);
                }
            }
        }
    }
    int headSkin = 0;
    constexpr int kHeadRows = 40;  // the head is drawn about this tall in the running view
    for (int y = std::max(0, shirtTop - kHeadRows); y < shirtTop; ++y) {
        for (int x = std::max(0, shirtLeft); x <= shirtRight; ++x) {
            const Hsv c = at(x, y);
            headSkin += HueDistance(c.h, skinHue) < 12 && c.s > 0.3f && c.v > 0.3f;
        }
    }
    stbi_image_free(pixels);
    std::sort(seen.begin(), seen.end());
    auto distinct = std::unique(seen.begin(), seen.end()) - seen.begin();

    EXPECT_GT(distinct, 50) << "the picture is nearly one flat colour";
    EXPECT_GT(runnerLower, 300) << "the runner's shirt is missing from the lower half";
    EXPECT_LT(runnerUpper, runnerLower / 10) << "the runner shows up where it should not";
    EXPECT_GT(headSkin, 60) << "no head just above the runner's shirt";

    std::error_code ec;
    fs::remove_all(dir, ec);
}

double MeanBrightness(const Shot& shot) {
    double sum = 0;
    for (unsigned char c : shot.rgb) sum += c;
    return shot.rgb.empty() ? 0 : sum / static_cast<double>(shot.rgb.size());
}

// Pixels of the pigeons' violet in the upper and the lower half.
std::pair<int, int> PigeonPixels(const Shot& shot) {
    const float pigeonHue = ToHsv(0.55f, 0.35f, 0.85f).h;
    int upper = 0;
    int lower = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* p = shot.At(x, y);
            const Hsv c = ToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            if (HueDistance(c.h, pigeonHue) < 15 && c.s > 0.3f && c.v > 0.2f) (y < shot.height / 2 ? upper : lower)++;
        }
    }
    return {upper, lower};
}

TEST(WindowScreenshot, TheNightLookIsDarkerUnderAnotherSkyAndThePigeonFliesAbove) {
    const Shot day = TakeShot(scenes::kFullGameScene, "3");
    const Shot night = TakeShot(scenes::kFullGameNightScene, "3");
    ASSERT_FALSE(day.rgb.empty()) << "no day screenshot (tools/install-deps installs Xvfb)";
    ASSERT_FALSE(night.rgb.empty()) << "no night screenshot";

    EXPECT_LT(MeanBrightness(night), 0.8 * MeanBrightness(day));
    // A corner of sky that neither the sun, the moon nor a star covers.
    const unsigned char* daySky = day.At(4, 4);
    const unsigned char* nightSky = night.At(4, 4);
    EXPECT_GT(daySky[2], nightSky[2] + 100) << "the night sky is not the day's";

    for (const Shot* shot : {&day, &night}) {
        const auto [upper, lower] = PigeonPixels(*shot);
        EXPECT_GT(upper, 100) << "the flying pigeon is missing from the sky";
        EXPECT_LT(lower, upper / 10) << "the pigeon's colour shows below the horizon";
    }
}

// Pixels of the Kolo bar's colour inside the meter's box on the HUD.
int KoloBarPixels(const Shot& shot) {
    return FillPixels(shot, scenes::kScene.economy.meter, scenes::kScene.economy.barFill);
}

// The seeded autoplay fills its meter for the third time at 39 s and the bar stays full for two
// seconds (fixed frames make the run repeat); at launch nothing is in the meter.
TEST(WindowScreenshot, TheKoloBarShowsInItsHudBoxOnceCoinsAreCollected) {
    const Shot launch = TakeShot(scenes::kFullGameScene, "0.5");
    const Shot playing = TakeShot(scenes::kFullGameScene, "39.5", "40.5", kFixedFrames);
    ASSERT_FALSE(launch.rgb.empty()) << "no screenshot at launch (tools/install-deps installs Xvfb)";
    ASSERT_FALSE(playing.rgb.empty()) << "no screenshot during the run";
    EXPECT_EQ(KoloBarPixels(launch), 0) << "the bar shows before any coin";
    EXPECT_GT(KoloBarPixels(playing), 200) << "the collected coins do not show in the bar";
}

// Seconds into a launch where the player who loses at once (seed 7) sees its results counted
// up and has not yet tapped to play again, which it does a second after they show. Later ones
// are for a loaded machine, whose long frames the game clamps and so falls behind the clock.
constexpr const char* kResultsShotsAt[] = {"14.8", "15.6", "17", "19"};

// The in-run screen in the window: shots at launch (nobody plays), twice during a played
// run, and on the results of a run the player loses at once.
Shot TakeScreenShot(const std::vector<std::string>& options, const std::string& at) {
    std::vector<std::string> all{"--scene", scenes::kFullGameScene, "--seconds", "30"};
    all.insert(all.end(), options.begin(), options.end());
    return ShotOf(std::move(all), at);
}

TEST(WindowScreenshot, TheScreenShowsTheStartButtonsTheCountingHudAndTheResults) {
    const scenes::FullGameValues::Screen& screen = scenes::kScene.screen;
    const Shot home = TakeScreenShot({}, "1");
    const Shot run = TakeScreenShot({"--autoplay"}, "6");
    const Shot later = TakeScreenShot({"--autoplay"}, "8");
    Shot results;
    for (const char* at : kResultsShotsAt) {
        results = TakeScreenShot({"--autoplay", "--autoplay-skill", "0"}, at);
        if (results.width > 0 && TextPixels(results, screen.restartTouchArea) > 40) break;
    }
    for (const Shot* shot : {&home, &run, &later, static_cast<const Shot*>(&results)}) {
        ASSERT_EQ(shot->width, 540) << "no screenshot (tools/install-deps installs Xvfb)";
    }

    for (int n = 0; n < 3; ++n) {
        const float step = screen.buttonStep * static_cast<float>(n);
        scenes::ScreenBox level = screen.firstLevelButton;
        scenes::ScreenBox freeRun = screen.firstFreeRunButton;
        level.y -= step;
        freeRun.y -= step;
        EXPECT_GT(TextPixels(home, level), 40) << "level " << n + 1 << "'s start button has no caption";
        EXPECT_GT(TextPixels(home, freeRun), 40) << "free run " << n + 1 << "'s start button has no caption";
    }
    EXPECT_EQ(TextPixels(home, screen.distanceText), 0) << "the HUD shows on the home screen";

    for (const Shot* shot : {&run, &later}) {
        EXPECT_GT(TextPixels(*shot, screen.distanceText), 10) << "the distance box holds no number";
        EXPECT_GT(TextPixels(*shot, screen.koloText), 10) << "the Kolo box holds no number";
    }
    EXPECT_GT(DifferingPixels(run, later, screen.distanceText), 20) << "the distance did not change in 2 s";

    // A busy machine plays fewer frames, and the distance counts one a frame: the score may be
    // a single short digit.
    EXPECT_GT(TextPixels(results, screen.resultScore), 10) << "the results show no score";
    EXPECT_GT(TextPixels(results, screen.restartTouchArea), 40) << "the play-again area has no caption";
}

// Pixels of a countdown widget's colour inside its box on the HUD.
int CountdownPixels(const Shot& shot, scenes::Countdown which) {
    return FillPixels(shot, scenes::CountdownBox(scenes::kScene.hud, which),
                      scenes::kCountdownColors[static_cast<int>(which)]);
}

// With seed 7 and fixed frames the automatic player takes a shield in its twenty-sixth
// second; the shield lasts ten seconds.
TEST(WindowScreenshot, ARunningPowerUpShowsItsCountdownInItsHudPlace) {
    const Shot during = TakeShot(scenes::kFullGameScene, "28", "29", kFixedFrames);
    const Shot after = TakeShot(scenes::kFullGameScene, "40", "41", kFixedFrames);
    ASSERT_FALSE(during.rgb.empty()) << "no screenshot during the shield (tools/install-deps installs Xvfb)";
    ASSERT_FALSE(after.rgb.empty()) << "no screenshot after the shield";
    EXPECT_GT(CountdownPixels(during, scenes::Countdown::SHIELD), 400) << "the shield's countdown is not in its place";
    EXPECT_LT(CountdownPixels(after, scenes::Countdown::SHIELD), 20) << "the shield's countdown outlived the shield";
}

// Level-1 progress 1 and three stored bones.
void SaveBoneUnlocked(const std::filesystem::path& data) {
    SaveProgress(data, [] {
        SharedPreferences::SetLevel_1CurrCheckPoint(1);
        SharedPreferences::SetTotalBonesPurchased(3);
    });
}

// With the bone unlocked its widget stands in its place from the run's start, its count in the
// box over its right edge; the other four special kinds are locked and hidden.
TEST(WindowScreenshot, TheBoneButtonShowsItsCountOnceLevelOneHasProgress) {
    const Shot shot = TakeShot(scenes::kFullGameScene, "5", "6", kFixedFrames, {SaveBoneUnlocked});
    ASSERT_FALSE(shot.rgb.empty()) << "no screenshot during the run (tools/install-deps installs Xvfb)";
    const scenes::FullGameValues::Hud& hud = scenes::kScene.hud;
    const scenes::ScreenBox bone = scenes::CountdownBox(hud, scenes::Countdown::BONE);
    const scenes::ScreenBox count{bone.x + hud.specialCount.x, bone.y + hud.specialCount.y, hud.specialCount.width,
                                  hud.specialCount.height};
    const engine::Color& boneColour = scenes::kCountdownColors[static_cast<int>(scenes::Countdown::BONE)];
    EXPECT_GT(ColourPixels(shot, bone, boneColour), 300) << "the bone's button is not in its place";
    EXPECT_GT(TextPixels(shot, count), 5) << "the bone's button shows no count";
    for (auto locked : {scenes::Countdown::DASH, scenes::Countdown::FEATHER, scenes::Countdown::FIRE,
                        scenes::Countdown::LIGHTNING}) {
        EXPECT_LT(CountdownPixels(shot, locked), 20) << "a locked kind's button shows: " << static_cast<int>(locked);
    }
}

// Pixels of a colour of the scene's look in the lower half of the picture, below the HUD.
int LowerHalfPixels(const Shot& shot, const engine::Color& color) {
    const Hsv want = ToHsv(color.r, color.g, color.b);
    const float minSaturation = 0.6f * want.s;  // lit and fogged, a colour pales
    int n = 0;
    for (int y = shot.height / 2; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* p = shot.At(x, y);
            const Hsv c = ToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            if (HueDistance(c.h, want.h) < 12 && c.s > minSaturation && c.v > 0.2f) ++n;
        }
    }
    return n;
}

// With seed 3 and fixed frames the automatic player takes an egg at 22.7 s (seed 7 meets none
// in its first two minutes); the dive lasts the egg's ten seconds, and the run goes on past the
// fortieth. The headless game with the same options plays the same run: its summary's EGG
// count finds the time again when the track's sequence changes.
TEST(WindowScreenshot, AnEggDiveShowsTheTunnelCamerasViewAndTheTrackAgainAfterSurfacing) {
    std::vector<std::string> options = kFixedFrames;
    options.insert(options.end(), {"--seed", "3"});
    const Shot diving = TakeShot(scenes::kFullGameScene, "24.2", "25.2", options);
    const Shot surfaced = TakeShot(scenes::kFullGameScene, "38", "39", options);
    ASSERT_FALSE(diving.rgb.empty()) << "no screenshot during the dive (tools/install-deps installs Xvfb)";
    ASSERT_FALSE(surfaced.rgb.empty()) << "no screenshot after the dive";
    const int half = diving.width * diving.height / 2;
    const engine::Color& tunnel = scenes::kScene.look.tunnelWall;
    EXPECT_GT(LowerHalfPixels(diving, tunnel), half / 2) << "the tunnel camera's view does not fill the screen";
    EXPECT_LT(LowerHalfPixels(surfaced, tunnel), half / 100) << "the tunnel still shows after surfacing";
    EXPECT_GT(LowerHalfPixels(surfaced, scenes::kScene.look.track), half / 4) << "the track is not back";
}

// With seed 7 and fixed frames the player who never answers crashes between its ninth and
// tenth second; a second later the save-me panel shows for about two seconds of these frames.
TEST(WindowScreenshot, ACrashShowsTheSaveMePanelAndItsVideoButtonRevives) {
    const scenes::FullGameValues::SaveMe& saveMe = scenes::kScene.saveMe;
    std::vector<std::string> loser{"--autoplay-skill", "0"};
    loser.insert(loser.end(), kFixedFrames.begin(), kFixedFrames.end());
    std::vector<std::string> watcher = loser;
    watcher.insert(watcher.end(), {"--autoplay-revive", "video"});
    const Shot offer = TakeShot(scenes::kFullGameScene, "11", "12", loser);
    const Shot revived = TakeShot(scenes::kFullGameScene, "14", "15", watcher);
    const Shot later = TakeShot(scenes::kFullGameScene, "15", "16", watcher);
    ASSERT_FALSE(offer.rgb.empty()) << "no screenshot of the offer (tools/install-deps installs Xvfb)";
    ASSERT_FALSE(revived.rgb.empty() || later.rgb.empty()) << "no screenshot after the video";

    EXPECT_GT(FillPixels(offer, saveMe.gemButton, saveMe.gemButtonColor), 2000) << "no gem button";
    EXPECT_GT(TextPixels(offer, saveMe.gemButton), 40) << "the gem button shows no price";
    EXPECT_GT(FillPixels(offer, saveMe.videoButton, saveMe.videoButtonColor), 2000) << "no video button";
    EXPECT_GT(DifferingPixels(offer, revived, saveMe.slider), 200) << "no slider where the offer counts down";

    // The video was watched: the panel is gone and the distance counts again.
    EXPECT_LT(FillPixels(revived, saveMe.gemButton, saveMe.gemButtonColor), 20) << "the panel stayed up";
    EXPECT_GT(DifferingPixels(revived, later, scenes::kScene.screen.distanceText), 20) << "the run did not go on";
}

}  // namespace
}  // namespace tovrin::frontend
