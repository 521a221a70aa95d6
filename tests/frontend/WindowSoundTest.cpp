// The game heard in a real window: SDL's disk driver writes what the mixer plays to a file of
// raw float stereo samples at 48 kHz, and the test reads it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/SharedPreferences.h"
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
    double seconds() const { return static_cast<double>(samples.size()) / (2.0 * kRate); }
};

// Twenty seconds of automatic play with fixed frames, on a data folder prepared beforehand.
Heard Listen(const fs::path& dir) {
    Heard heard;
    const fs::path raw = dir / "sound.raw";
    {
        PrivateXServer x;
        if (x.display().empty()) return heard;
        std::vector<std::string> env = GameEnvironment(x.display());
        env.erase(std::remove(env.begin(), env.end(), std::string("SDL_AUDIODRIVER=dummy")), env.end());
        env.push_back("SDL_AUDIODRIVER=disk");
        env.push_back("SDL_DISKAUDIOFILE=" + raw.string());
        const pid_t game = Spawn({TOVRIN_EXECUTABLE, "--autoplay", "--fixed-dt", "0.016667", "--seconds", "20", "--seed",
                                  "7", "--data-dir", (dir / "data").string()},
                                 env);
        heard.ran = game > 0 && WaitFor(game, kLimits.gameSeconds) == 0;
    }
    std::ifstream in(raw, std::ios::binary);
    in.seekg(0, std::ios::end);
    const auto bytes = static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg()));
    in.seekg(0);
    heard.samples.resize(bytes / sizeof(float));
    in.read(reinterpret_cast<char*>(heard.samples.data()), static_cast<std::streamsize>(heard.samples.size() * sizeof(float)));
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
    EXPECT_GT(heard.LevelAt(0.2), -40.0) << "the menu music at home";
    // The run, from its start a few seconds in to the end: music and effects throughout.
    for (double at = 4; at + 1 < heard.seconds() - 1; at += 2) EXPECT_GT(heard.LevelAt(at), -40.0) << at << " s";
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

}  // namespace
}  // namespace tovrin::frontend
