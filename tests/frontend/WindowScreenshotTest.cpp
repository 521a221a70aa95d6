// The game in a real window: a private Xvfb server, Mesa's software renderer, and the
// screenshot the game saves of its own window, checked pixel by pixel.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "game/core/SharedPreferences.h"
#include "platform/InstallStores.h"
#include "scenes/FullGameScene.h"
#include "scenes/FullGameValues.h"

extern char** environ;

namespace tovrin::frontend {
namespace {

struct RunLimits {
    int xvfbStartMs;
    int gameSeconds;  // well above what the run takes, so only a hang trips it
};
constexpr RunLimits kLimits{10000, 90};

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string key = entry.substr(0, entry.find('='));
        bool overridden = std::any_of(extraEnv.begin(), extraEnv.end(),
                                      [&](const std::string& x) { return x.rfind(key + "=", 0) == 0; });
        if (!overridden) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// Waits up to `seconds` for the process; its exit code, or -1 when it had to be killed.
int WaitFor(pid_t pid, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An X server of its own on a display number it picks itself, so parallel runs and a
// developer's desktop never collide.
class PrivateXServer {
public:
    PrivateXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                      "-noreset"},
                     {});
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimits.xvfbStartMs);
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            if (poll(&p, 1, 100) <= 0) continue;
            char c;
            if (read(fds[0], &c, 1) != 1) break;
            if (c == '\n') {
                display_ = ":" + number;
                break;
            }
            number.push_back(c);
        }
        close(fds[0]);
    }
    ~PrivateXServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            WaitFor(pid_, 5);
        }
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The sanitizers still watch the game's memory, but not for leaks at exit: libdbus, which
// SDL loads to hold off the screen saver, keeps buffers to the end of the process, and
// its frames carry no pointers a suppression could match.
std::string GameSanitizerOptions() {
    const char* inherited = std::getenv("ASAN_OPTIONS");
    std::string options = (inherited && *inherited) ? std::string(inherited) + ":" : std::string();
    return "ASAN_OPTIONS=" + options + "detect_leaks=0";
}

struct Hsv {
    float h, s, v;
};

Hsv ToHsv(float r, float g, float b) {
    float mx = std::max({r, g, b});
    float mn = std::min({r, g, b});
    float d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == r)
            h = 60 * std::fmod((g - b) / d + 6, 6.0f);
        else if (mx == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}

float HueDistance(float a, float b) {
    float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

// A player who has seen level 1's intro and done the tutorial: the shots' times count from a
// run that starts at the tap, as they did before the campaign had either.
void SaveReturningPlayer(const std::filesystem::path& data) {
    const pid_t child = fork();
    if (child == 0) {
        engine::Debug::SetStderrEnabled(false);
        if (!platform::InstallStores(data)) _exit(1);
        SharedPreferences::SetLevel1IntroVideoShown();
        SharedPreferences::SetTrainingFinished();
        engine::PlayerPrefs::Save();
        platform::CloseStores();
        _exit(0);
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    EXPECT_TRUE(child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the progress was not saved";
}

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
                           {"DISPLAY=" + x.display(), "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
                            "WAYLAND_DISPLAY=", GameSanitizerOptions()});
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

    const engine::Color runner = scenes::kFullGameRunnerColor;
    const float runnerHue = ToHsv(runner.r, runner.g, runner.b).h;
    std::vector<unsigned> seen;
    int runnerLower = 0;
    int runnerUpper = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p =
                pixels + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x));
            seen.push_back((static_cast<unsigned>(p[0]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[2]);
            Hsv c = ToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            if (HueDistance(c.h, runnerHue) < 20 && c.s > 0.5f && c.v > 0.25f)
                (y >= h / 2 ? runnerLower : runnerUpper)++;
        }
    }
    stbi_image_free(pixels);
    std::sort(seen.begin(), seen.end());
    auto distinct = std::unique(seen.begin(), seen.end()) - seen.begin();

    EXPECT_GT(distinct, 50) << "the picture is nearly one flat colour";
    EXPECT_GT(runnerLower, 300) << "the runner's colour is missing from the lower half";
    EXPECT_LT(runnerUpper, runnerLower / 10) << "the runner shows up where it should not";

    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A screenshot of the game's window in the given scene, as 8-bit RGB rows; empty on failure.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const {
        return rgb.data() + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    }
};

// Writes saved progress into a data folder before the game starts on it.
using PrepareData = std::function<void(const std::filesystem::path&)>;


// Runs the game in a private X server with these options and reads the picture it saved.
Shot ShotOf(std::vector<std::string> options, const std::string& at, const PrepareData& prepare = {}) {
    namespace fs = std::filesystem;
    std::string dirTemplate = (fs::temp_directory_path() / "tovrin-shot-XXXXXX").string();
    Shot shot;
    if (!mkdtemp(dirTemplate.data())) return shot;
    const fs::path dir = dirTemplate;
    SaveReturningPlayer(dir / "data");
    if (prepare) prepare(dir / "data");
    const fs::path png = dir / "out.png";
    {
        PrivateXServer x;
        if (x.display().empty()) return shot;
        std::vector<std::string> args{TOVRIN_EXECUTABLE, "--seed", "7", "--screenshot", png.string(),
                                      "--at", at, "--data-dir", (dir / "data").string()};
        args.insert(args.end(), options.begin(), options.end());
        pid_t game = Spawn(args,
                           {"DISPLAY=" + x.display(), "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy",
                            "WAYLAND_DISPLAY=", GameSanitizerOptions()});
        if (game <= 0 || WaitFor(game, kLimits.gameSeconds) != 0) return shot;
    }
    int channels = 0;
    if (unsigned char* pixels = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3)) {
        shot.rgb.assign(pixels, pixels + 3 * static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
        stbi_image_free(pixels);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return shot;
}

Shot TakeShot(const std::string& scene, const std::string& at, const std::string& seconds = "8",
              const std::vector<std::string>& extra = {}, const PrepareData& prepare = {}) {
    std::vector<std::string> options{"--autoplay", "--scene", scene, "--seconds", seconds};
    options.insert(options.end(), extra.begin(), extra.end());
    return ShotOf(std::move(options), at, prepare);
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

// Pixels of a fill colour's hue inside a HUD box (reference units, bottom-up as the canvas lays them).
int FillPixels(const Shot& shot, const scenes::ScreenBox& box, const engine::Color& fill) {
    const scenes::FullGameValues& values = scenes::kScene;
    const float scale = std::min(static_cast<float>(shot.width) / values.screen.referenceSize.x,
                                 static_cast<float>(shot.height) / values.screen.referenceSize.y);
    const float hue = ToHsv(fill.r, fill.g, fill.b).h;
    const int left = static_cast<int>(box.x * scale);
    const int right = std::min(shot.width, static_cast<int>((box.x + box.width) * scale));
    const int top = std::max(0, shot.height - static_cast<int>((box.y + box.height) * scale));
    const int bottom = std::min(shot.height, shot.height - static_cast<int>(box.y * scale));
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const unsigned char* p = shot.At(x, y);
            const Hsv c = ToHsv(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            if (HueDistance(c.h, hue) < 12 && c.s > 0.6f && c.v > 0.5f) ++count;
        }
    }
    return count;
}

// Pixels of the Kolo bar's colour inside the meter's box on the HUD.
int KoloBarPixels(const Shot& shot) {
    return FillPixels(shot, scenes::kScene.economy.meter, scenes::kScene.economy.barFill);
}

// Frames of a fixed length: the window then plays exactly as the headless game does.
const std::vector<std::string> kFixedFrames{"--fixed-dt", "0.0333333"};

// The seeded autoplay is filling its meter again by its twenty-fourth second (fixed frames make
// the run repeat); at launch nothing is in the meter.
TEST(WindowScreenshot, TheKoloBarShowsInItsHudBoxOnceCoinsAreCollected) {
    const Shot launch = TakeShot(scenes::kFullGameScene, "0.5");
    const Shot playing = TakeShot(scenes::kFullGameScene, "24", "25", kFixedFrames);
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
    std::vector<std::string> all{"--seconds", "30"};
    all.insert(all.end(), options.begin(), options.end());
    return ShotOf(std::move(all), at);
}

// The pixels of a screen box (reference units; the test window is the reference size),
// top row first as the picture holds them.
std::vector<const unsigned char*> BoxPixels(const Shot& shot, const scenes::ScreenBox& box) {
    std::vector<const unsigned char*> out;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            const int row = shot.height - 1 - y;
            if (x >= 0 && x < shot.width && row >= 0 && row < shot.height) out.push_back(shot.At(x, row));
        }
    }
    return out;
}

// Near-white pixels: the screen's texts are white over darker boxes.
int TextPixels(const Shot& shot, const scenes::ScreenBox& box) {
    int n = 0;
    for (const unsigned char* p : BoxPixels(shot, box)) n += p[0] > 225 && p[1] > 225 && p[2] > 225;
    return n;
}

int DifferingPixels(const Shot& a, const Shot& b, const scenes::ScreenBox& box) {
    const auto pa = BoxPixels(a, box);
    const auto pb = BoxPixels(b, box);
    int n = 0;
    for (std::size_t i = 0; i < std::min(pa.size(), pb.size()); ++i) n += std::memcmp(pa[i], pb[i], 3) != 0;
    return n;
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

// Level-1 progress 1 and three stored bones, written by a child process: the folder's lock
// stays with whoever opened the stores until it exits, and the game must get it.
void SaveBoneUnlocked(const std::filesystem::path& data) {
    const pid_t child = fork();
    if (child == 0) {
        engine::Debug::SetStderrEnabled(false);
        if (!platform::InstallStores(data)) _exit(1);
        SharedPreferences::SetLevel_1CurrCheckPoint(1);
        SharedPreferences::SetTotalBonesPurchased(3);
        platform::CloseStores();
        _exit(0);
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    EXPECT_TRUE(child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the progress was not saved";
}

// Pixels within a few steps of a colour inside a HUD box; for the pale hues FillPixels passes over.
int ColourPixels(const Shot& shot, const scenes::ScreenBox& box, const engine::Color& colour) {
    int n = 0;
    for (const unsigned char* p : BoxPixels(shot, box)) {
        n += std::abs(p[0] - colour.r * 255) < 20 && std::abs(p[1] - colour.g * 255) < 20 &&
             std::abs(p[2] - colour.b * 255) < 20;
    }
    return n;
}

// With the bone unlocked its widget stands in its place from the run's start, its count in the
// box over its right edge; the other four special kinds are locked and hidden.
TEST(WindowScreenshot, TheBoneButtonShowsItsCountOnceLevelOneHasProgress) {
    const Shot shot = TakeShot(scenes::kFullGameScene, "5", "6", kFixedFrames, SaveBoneUnlocked);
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

// With seed 7 and fixed frames the automatic player takes an egg just before its twenty-fifth
// second; its dive lasts the egg's ten seconds, and the run goes on past the fortieth.
TEST(WindowScreenshot, AnEggDiveShowsTheTunnelCamerasViewAndTheTrackAgainAfterSurfacing) {
    const Shot diving = TakeShot(scenes::kFullGameScene, "26.4", "27.4", kFixedFrames);
    const Shot surfaced = TakeShot(scenes::kFullGameScene, "40", "41", kFixedFrames);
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
