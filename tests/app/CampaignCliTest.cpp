// The campaign as the executable plays it: an automatic player choosing the escape's
// power-up, running the distance and pressing the complete button; and free runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/settings/PlayerPrefs.h"
#include "platform/ProtectedPrefs.h"
#include "platform/SecretKeysFile.h"
#include "tests/app/GameOnFolder.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/SaveAndFlush.h"

namespace tovrin {
namespace {

namespace fs = std::filesystem;

// Runs the game on the folder; the parsed summary on its last line.
nlohmann::json Play(const fs::path& dataDir, const std::string& options) {
    return nlohmann::json::parse(tovrin_test::LastLineOfGame(dataDir, options), nullptr, false);
}

struct Stored {
    const char* key;
    bool isProtected;
    int value;
};

// Opens the folder's stored settings under its own keys; writes the given values, then reads
// the asked ones back.
std::vector<int> Settings(const fs::path& dataDir, const std::vector<Stored>& writes,
                          const std::vector<std::pair<const char*, bool>>& reads = {}) {
    engine::PlayerPrefs::ResetForTests();
    engine::PlayerPrefs::Open(dataDir);
    const auto keys = platform::SecretKeysFile::Load(dataDir);
    EXPECT_TRUE(keys && platform::ProtectedPrefs::InstallSecretKeys(*keys));
    for (const Stored& w : writes) {
        if (w.isProtected) {
            platform::ProtectedPrefs::SetInt(w.key, w.value);
        } else {
            engine::PlayerPrefs::SetInt(w.key, w.value);
        }
    }
    ::tovrin_test::SaveAndFlush();
    std::vector<int> values;
    for (const auto& [key, isProtected] : reads) {
        values.push_back(isProtected ? platform::ProtectedPrefs::GetInt(key) : engine::PlayerPrefs::GetInt(key));
    }
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::ResetForTests();
    platform::ProtectedPrefs::ResetForTests();
    return values;
}

class CampaignCli : public testing::Test {
protected:
    void SetUp() override {
        dataDir = folder.Path() / "data";
        Play(dataDir, "--seconds 0.1");  // the first launch makes the keys and the settings
    }
    engine::test::TempFolder folder;
    fs::path dataDir;
};

// Level 1 at its escape: the start text and OK, the bone, 500 cubits, the button, and level 2 opens.
TEST_F(CampaignCli, LevelOnesEscapeIsRunAndTheButtonWinsTheLevel) {
    Settings(dataDir, {{"Level_1CurrCheckPoint", true, 2}, {"TrainingFinished", true, 1},
                       {"Level1IntroVideoShown", false, 1}, {"TotalGems", true, 40}});
    const auto summary =
        Play(dataDir, "--autoplay --autoplay-option 1 --autoplay-revive gems --seconds 240 --seed 7 --summary-json");
    ASSERT_FALSE(summary.is_discarded());
    EXPECT_GE(summary.value("levelsWon", 0), 1) << summary.dump();
    EXPECT_EQ(summary.value("escapeBest", 0), 500);
    const auto stored = Settings(dataDir, {}, {{"LevelsComplete", true}, {"Level2Unlocked", true},
                                               {"DistanceRunOnEscape", true}, {"Level_1CurrCheckPoint", true}});
    EXPECT_GE(stored[0], 1);
    EXPECT_EQ(stored[1], 1);
    EXPECT_EQ(stored[2], 0) << "the button clears the stored escape distance";
    EXPECT_EQ(stored[3], 3);
    // The escape's start text held the run until the player put it away.
    const std::string log = engine::test::ReadBytes(dataDir / "tovrin.log");
    EXPECT_EQ(log.find("starts without its text"), std::string::npos);
}

// With level 1 won, environment 1 is open: free runs only, nothing of the campaign moves.
TEST_F(CampaignCli, FreeRunsPlayTheOpenEnvironmentAndLeaveTheCampaignAlone) {
    Settings(dataDir, {{"Level_1CurrCheckPoint", true, 3}, {"LevelsComplete", true, 1}, {"Level2Unlocked", true, 1},
                       {"TrainingFinished", true, 1}, {"TotalGems", true, 10}});
    const auto summary = Play(dataDir, "--autoplay --autoplay-free-run 1 --autoplay-skill 0.4 --seconds 120 --seed 7 --summary-json");
    ASSERT_FALSE(summary.is_discarded());
    EXPECT_GE(summary.value("runs", 0), 2) << summary.dump();
    EXPECT_EQ(summary.value("levelsWon", -1), 0);
    EXPECT_EQ(summary.value("escapeBest", -1), 0);
    EXPECT_EQ(summary.value("checkpointsPassed", -1), 0);
    // Every run plays environment 1's world and no checkpoint of the campaign.
    for (const auto& level : summary["level"]) EXPECT_EQ(level, 1) << summary.dump();
    for (const auto& checkpoint : summary["checkpoint"]) EXPECT_TRUE(checkpoint.is_null()) << summary.dump();
    const auto stored = Settings(dataDir, {}, {{"LevelsComplete", true}, {"Leve2_1CurrCheckPoint", true}});
    EXPECT_EQ(stored[0], 1);
    EXPECT_EQ(stored[1], 0);
}

// Bought environments play their own world's obstacles, and their runs end on them.
TEST_F(CampaignCli, BoughtEnvironmentsPlayFreeRunsOnObstaclesOfTheirOwn) {
    for (int environment : {2, 3}) {
        SCOPED_TRACE("environment " + std::to_string(environment));
        const fs::path folder = dataDir / ("env" + std::to_string(environment));
        Play(folder, "--seconds 0.1");
        Settings(folder, {{"FreeRunnerLevel2Unlocked", true, 1}, {"FreeRunnerLevel3Unlocked", true, 1},
                          {"TrainingFinished", true, 1}});
        const auto summary =
            Play(folder, "--autoplay --autoplay-free-run " + std::to_string(environment) + " --seconds 300 --seed 7 --summary-json");
        ASSERT_FALSE(summary.is_discarded());
        EXPECT_GE(summary.value("runs", 0), 2) << summary.dump();
        for (const auto& level : summary["level"]) EXPECT_EQ(level, environment) << summary.dump();
        const auto& byLevel = summary["obstaclesByLevel"];
        ASSERT_EQ(byLevel.size(), 1u) << summary.dump();
        EXPECT_GT(byLevel.value(std::to_string(environment), 0), 20) << summary.dump();
    }
}

// A locked environment cannot be chosen: the automatic player is refused at once.
TEST_F(CampaignCli, AFreeRunInALockedEnvironmentIsRefusedWithOneLine) {
    const fs::path err = dataDir.parent_path() / "locked.err";
    const std::string command = std::string(TOVRIN_EXECUTABLE) + " --headless --data-dir " + dataDir.string() +
                                " --autoplay --autoplay-free-run 2 --seconds 30 >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(engine::test::ReadBytes(err), "tovrin: free run 2 is locked on this data folder\n");
    fs::remove(err);
}

// One bone short of the target: the first bone passes the checkpoint, and the player leaves
// that run from the pause panel at once, so the next run plays the dash potions.
TEST_F(CampaignCli, ARunThatPassesItsCollectCheckpointIsLeftForTheNext) {
    Settings(dataDir, {{"BonesCollected", true, 24}, {"TrainingFinished", true, 1}, {"Level1IntroVideoShown", false, 1},
                       {"TrainingLebomboCheckPoint", false, 1}, {"TrainingDashPotionCheckPoint", false, 1}});
    const auto summary = Play(dataDir, "--autoplay --seconds 120 --seed 7 --summary-json");
    ASSERT_FALSE(summary.is_discarded());
    const auto& checkpoints = summary["checkpoint"];
    ASSERT_GE(checkpoints.size(), 2u) << summary.dump();
    EXPECT_EQ(checkpoints[0], 0);
    EXPECT_EQ(checkpoints[1], 1) << summary.dump();
    EXPECT_EQ(summary.value("checkpointsPassed", 0), 1);
    const auto stored = Settings(dataDir, {}, {{"BonesCollected", true}, {"Level_1CurrCheckPoint", true}});
    EXPECT_EQ(stored[0], 25);
    EXPECT_EQ(stored[1], 1);
}

}  // namespace
}  // namespace tovrin
