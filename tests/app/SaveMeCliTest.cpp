// The save-me as the executable plays it: an automatic player paying gems from a data folder
// that holds six.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/settings/PlayerPrefs.h"
#include "platform/ProtectedPrefs.h"
#include "platform/SecretKeysFile.h"
#include "tests/app/GameOnFolder.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin {
namespace {

namespace fs = std::filesystem;

// Runs the game on the folder; the last line of its output.
std::string Play(const fs::path& dataDir, const std::string& options) {
    return tovrin_test::LastLineOfGame(dataDir, options);
}

// Reads or writes the folder's stored gems the way the game does, under its own keys.
int StoredGems(const fs::path& dataDir, int store = -1) {
    engine::PlayerPrefs::ResetForTests();
    engine::PlayerPrefs::Open(dataDir);
    const auto keys = platform::SecretKeysFile::Load(dataDir);
    EXPECT_TRUE(keys && platform::ProtectedPrefs::InstallSecretKeys(*keys));
    if (store >= 0) platform::ProtectedPrefs::SetInt("TotalGems", store);
    EXPECT_TRUE(platform::ProtectedPrefs::HasValidInt("TotalGems"));
    const int gems = platform::ProtectedPrefs::GetInt("TotalGems");
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::ResetForTests();
    platform::ProtectedPrefs::ResetForTests();
    return gems;
}

TEST(SaveMeCli, SixStoredGemsPayTwoSaveMesAndTheRunThenEnds) {
    engine::test::TempFolder folder;
    const fs::path dataDir = folder.Path() / "data";
    tovrin_test::StoreTutorialDone(dataDir);
    StoredGems(dataDir, 6);

    // Long enough for the third crash: the checkpoint's drops from the Kolo meter let the runner
    // break its way through for a while.
    const std::string last =
        Play(dataDir, "--autoplay --autoplay-revive gems --autoplay-skill 0 --seconds 120 --seed 7 --summary-json");
    const auto summary = nlohmann::json::parse(last, nullptr, false);
    ASSERT_FALSE(summary.is_discarded()) << last;
    EXPECT_EQ(summary.value("revives", -1), 2);
    EXPECT_EQ(summary.value("gemsSpent", -1), 6);
    // What is left is what was picked up on the way.
    const int pickedUp = summary.value("gems", -1);
    EXPECT_EQ(summary.value("totalGems", -1), pickedUp);
    EXPECT_GE(summary.value("runs", 0), 2) << "the run short of gems never ended";
    EXPECT_EQ(summary.value("checkpointsPassed", -1), 0);
    EXPECT_EQ(StoredGems(dataDir), pickedUp);
}

}  // namespace
}  // namespace tovrin
