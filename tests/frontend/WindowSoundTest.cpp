// The game heard in a real window: SDL's disk driver writes what the mixer plays to a file of
// raw float stereo samples at 48 kHz, and the test reads it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/core/SharedPreferences.h"
#include "scenes/FullGameValues.h"
#include "tests/frontend/WindowShots.h"

namespace tovrin::frontend {
namespace {

using namespace shots;
namespace fs = std::filesystem;

constexpr int kRate = 48000;  // what the game asks of the card; the disk driver takes it as is

struct Heard {
    bool ran = false;
    std::vector<float> samples;  // interleaved stereo
    // Root mean square, in dBFS, of the second starting at `from` seconds of the file.
    double LevelAt(double from) const {
        const auto first = static_cast<std::size_t>(from * kRate) * 2;
        const std::size_t end = std::min(samples.size(), first + 2 * kRate);
        if (first >= end) return -200;
        double energy = 0;
        for (std::size_t i = first; i < end; ++i) energy += static_cast<double>(samples[i]) * samples[i];
        return 10 * std::log10(energy / static_cast<double>(end - first) + 1e-20);
    }
    // Root mean square as a fraction of full scale, from `from` to `to` seconds.
    double Amplitude(double from, double to) const {
        const auto first = static_cast<std::size_t>(from * kRate) * 2;
        const std::size_t end = std::min(samples.size(), static_cast<std::size_t>(to * kRate) * 2);
        double energy = 0;
        for (std::size_t i = first; i < end; ++i) energy += static_cast<double>(samples[i]) * samples[i];
        return end > first ? std::sqrt(energy / static_cast<double>(end - first)) : 0;
    }
    double seconds() const { return static_cast<double>(samples.size()) / (2.0 * kRate); }
    // When the first sound comes: the card plays silence while the scene loads.
    double FirstSound() const {
        const auto it = std::find_if(samples.begin(), samples.end(), [](float s) { return std::abs(s) > 1e-4f; });
        return static_cast<double>(it - samples.begin()) / (2.0 * kRate);
    }
};

std::vector<float> ReadSamples(const fs::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    in.seekg(0, std::ios::end);
    const auto bytes = static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg()));
    in.seekg(0);
    std::vector<float> samples(bytes / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// Twenty seconds of automatic play with fixed frames, on a data folder prepared beforehand.
Heard Listen(const fs::path& dir) {
    Heard heard;
    const fs::path raw = dir / "sound.raw";
    {
        PrivateXServer x;
        if (x.display().empty()) return heard;
        const std::vector<std::string> env =
            WithEnvironment(GameEnvironment(x.display()), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
        const pid_t game = Spawn({TOVRIN_EXECUTABLE, "--autoplay", "--fixed-dt", "0.016667", "--seconds", "20", "--seed",
                                  "7", "--data-dir", (dir / "data").string()},
                                 env);
        heard.ran = game > 0 && WaitFor(game, kLimits.gameSeconds) == 0;
    }
    heard.samples = ReadSamples(raw);
    return heard;
}

fs::path MakeDir() {
    std::string dirTemplate = (fs::temp_directory_path() / "tovrin-sound-XXXXXX").string();
    return mkdtemp(dirTemplate.data()) ? fs::path(dirTemplate) : fs::path();
}

TEST(WindowSound, TheHomeScreenAndTheRunAreHeardWithinFullScale) {
    const fs::path dir = MakeDir();
    ASSERT_FALSE(dir.empty());
    SaveReturningPlayer(dir / "data");
    const Heard heard = Listen(dir);
    ASSERT_TRUE(heard.ran) << "the game did not run (tools/install-deps installs Xvfb)";
    ASSERT_GT(heard.seconds(), 10.0) << "the disk driver wrote too little";
    float peak = 0;
    for (float s : heard.samples) peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, 1.0f);
    const double start = heard.FirstSound();
    ASSERT_LT(start, heard.seconds() - 8) << "nothing heard";
    EXPECT_GT(heard.LevelAt(start), -40.0) << "the menu music at home";
    // The run, from its start a few seconds in to the end: the game music and the effects throughout.
    for (double at = start + 4; at + 1 < heard.seconds() - 1; at += 2) EXPECT_GT(heard.LevelAt(at), -40.0) << at << " s";
    fs::remove_all(dir);
}

TEST(WindowSound, BothMutesStoredKeepTheGameSilentAndStayStored) {
    const fs::path dir = MakeDir();
    ASSERT_FALSE(dir.empty());
    SaveReturningPlayer(dir / "data");
    SaveProgress(dir / "data", [] {
        SharedPreferences::SetIsMusicMute(true);
        SharedPreferences::SetIsSFXMute(true);
    });
    const Heard heard = Listen(dir);
    ASSERT_TRUE(heard.ran) << "the game did not run (tools/install-deps installs Xvfb)";
    ASSERT_GT(heard.seconds(), 10.0);
    float peak = 0;
    for (float s : heard.samples) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 1e-6f) << "a muted game plays nothing";

    // Still stored for the launch after: read back by the game's own settings code.
    const fs::path readBack = dir / "mutes.txt";
    SaveProgress(dir / "data", [&] {
        std::ofstream(readBack) << SharedPreferences::GetIsMusicMute() << SharedPreferences::GetIsSFXMute();
    });
    std::string flags;
    std::ifstream(readBack) >> flags;
    EXPECT_EQ(flags, "11");
    fs::remove_all(dir);
}

// Whether the first level's start button, in its own colour, still shows: the home screen.
bool ShowsHome(const Shot& shot) {
    const scenes::ScreenBox& box = scenes::kScene.screen.firstLevelButton;
    const engine::Color& colour = scenes::kScene.screen.buttonColor;
    int matching = 0;
    int all = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); y += 4) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); x += 4) {
            if (x >= shot.width || y >= shot.height) continue;
            const unsigned char* p = shot.At(x, shot.height - 1 - y);
            ++all;
            matching += std::abs(p[0] / 255.0f - colour.r) < 0.12f && std::abs(p[1] / 255.0f - colour.g) < 0.12f &&
                        std::abs(p[2] / 255.0f - colour.b) < 0.12f;
        }
    }
    return all > 0 && matching * 4 > all;
}

// With effects muted the run is heard as its music alone; the pause (the back key) lowers it
// to the ducked level.
TEST(WindowSound, PausedTheRunsMusicDropsToAboutAThird) {
    using namespace std::chrono_literals;
    const fs::path dir = MakeDir();
    ASSERT_FALSE(dir.empty());
    Heard heard;
    double pressedAt = 0;  // seconds into the file
    {
        const fs::path raw = dir / "sound.raw";
        LiveGame game({"--autoplay", "--autoplay-skill", "1", "--fixed-dt", "0.016667", "--seconds", "60"},
                      [](const fs::path& data) { SaveProgress(data, [] { SharedPreferences::SetIsSFXMute(true); }); },
                      {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
        ASSERT_TRUE(game.ready()) << game.problem();
        bool home = false;
        game.WaitUntil([](const Shot& shot) { return !shot.empty() && ShowsHome(shot); }, 60, &home);
        ASSERT_TRUE(home) << "the home screen never showed";
        // The run is on once its HUD shows the pause button; a busy machine may take a while.
        const scenes::FullGameValues::Screen& screen = scenes::kScene.screen;
        const auto running = [&](const Shot& shot) {
            return !shot.empty() && FillPixels(shot, screen.pauseButton, screen.buttonColor) > 1000;
        };
        bool left = false;
        game.WaitUntil(running, 60, &left);
        ASSERT_TRUE(left) << "the run never started";
        std::this_thread::sleep_for(5s);
        // The driver writes as the card would play, so the file's length tells when the key went.
        std::error_code error;
        pressedAt = static_cast<double>(fs::file_size(raw, error)) / (2.0 * sizeof(float) * kRate);
        ASSERT_TRUE(game.PressKey("Escape"));
        bool paused = false;
        game.WaitUntil([&](const Shot& shot) { return !shot.empty() && FillPixels(shot, screen.resumeButton, screen.buttonColor) > 2000; },
                       10, &paused);
        ASSERT_TRUE(paused) << "Escape did not pause the run";
        std::this_thread::sleep_for(8s);
        heard.samples = ReadSamples(raw);
    }
    ASSERT_GT(heard.seconds(), pressedAt + 7);
    const double running = heard.Amplitude(pressedAt - 4, pressedAt - 0.5);
    const double paused = heard.Amplitude(pressedAt + 2, pressedAt + 6);
    ASSERT_GT(running, 0.01) << "the game music in the run";
    EXPECT_GE(paused / running, 0.2);
    EXPECT_LE(paused / running, 0.4);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tovrin::frontend
