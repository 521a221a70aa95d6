// The campaign as the executable plays it on a data folder: the first play's intro once, and
// the level the saved progress stands at.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "game/core/SharedPreferences.h"
#include "platform/InstallStores.h"
#include "platform/SecretKeysFile.h"
#include "scenes/FullGameValues.h"
#include "tests/app/GameOnFolder.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin {
namespace {

namespace fs = std::filesystem;

// Two minutes of automatic play on the folder; the summary of the last line.
nlohmann::json Play(const fs::path& dataDir, const std::string& more = "") {
    // The extra text is glued straight onto the fixed options, so it has to start with a space, as
    // " --autoplay-free-run 1" does. The last argument turns parse exceptions off: an empty or
    // broken last line gives a discarded value, which callers must test for before reading any
    // field.
    return nlohmann::json::parse(
        tovrin_test::LastLineOfGame(dataDir, "--autoplay --seconds 120 --seed 7 --summary-json" + more), nullptr,
        false);
}

// Counts over everything the log holds. The second launch in the next test uses the same folder,
// so a total still at 1 there means the first launch's line was kept and no new one was added.
int IntroPlays(const fs::path& dataDir) {
    const std::string log = engine::test::ReadBytes(dataDir / "tovrin.log");
    int n = 0;
    for (auto at = log.find("playing tovrinLevel1Intro.m4v"); at != std::string::npos;
         at = log.find("playing tovrinLevel1Intro.m4v", at + 1)) {
        ++n;
    }
    return n;
}

TEST(CampaignProgressCli, AFreshFolderPlaysTheIntroOnceThenRunsOfTheFirstCheckpoint) {
    engine::test::TempFolder folder;
    const fs::path dataDir = folder.Path() / "data";
    // The data folder does not exist yet; only its parent does. The game has to create it, which
    // is what makes this launch a first one.
    const nlohmann::json first = Play(dataDir);
    // Stops the test here because value() throws on anything that is not a JSON object.
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(IntroPlays(dataDir), 1);
    // The movies block and take no frames: the splash, the first launch's game intro, then the
    // level's intro.
    EXPECT_EQ(first["movies"], nlohmann::json({{"tovrinGameIntro.m4v", 1}, {"tovrinLevel1Intro.m4v", 1},
                                               {"tovrinSplash.m4v", 1}}));
    // Throughout these tests the fallback given to value() is an answer that fails the check, so a
    // missing field cannot pass: false where true is wanted, true for firstLaunch in the second
    // launch, -1 where 0 is wanted.
    EXPECT_TRUE(first.value("firstLaunch", false));
    // The first-run course comes first; it is no run of the summary.
    EXPECT_TRUE(first.value("tutorialDone", false));
    EXPECT_GE(first.value("tutorialPlaces", 0), static_cast<int>(std::size(scenes::kTrainingCourse)));
    // The loops below pass without checking anything when their arrays are empty, so at least one
    // run is required first.
    ASSERT_GE(first.value("runs", 0), 1);
    for (const auto& level : first["level"]) EXPECT_EQ(level, 1);
    for (const auto& checkPoint : first["checkpoint"]) EXPECT_EQ(checkPoint, 0);
    EXPECT_GT(first.value("analyticsEvents", 0), 0);

    const nlohmann::json second = Play(dataDir);
    ASSERT_FALSE(second.is_discarded());
    EXPECT_EQ(IntroPlays(dataDir), 1) << "the second launch skips the intro";
    EXPECT_EQ(second["movies"], nlohmann::json({{"tovrinSplash.m4v", 1}}));
    EXPECT_FALSE(second.value("firstLaunch", true)) << "the first launch is asked once";
    EXPECT_EQ(second.value("tutorialPlaces", -1), 0) << "and the course";
    EXPECT_GE(second.value("runs", 0), 1);
}

TEST(CampaignProgressCli, ACourseStartedFromAFreeRunHandsBackToThatFreeRun) {
    engine::test::TempFolder folder;
    const fs::path dataDir = folder.Path() / "data";
    // Only the completed level is saved, not the tutorial, so the course is still due although the
    // options ask for a free run.
    tovrin_test::SaveProgress(dataDir, [] { SharedPreferences::SetLevelsComplete(1); });
    const nlohmann::json summary = Play(dataDir, " --autoplay-free-run 1");
    ASSERT_FALSE(summary.is_discarded());
    EXPECT_TRUE(summary.value("tutorialDone", false));
    EXPECT_GT(summary.value("tutorialPlaces", 0), 0);
    ASSERT_GE(summary.value("runs", 0), 1);
    for (const auto& level : summary["level"]) EXPECT_EQ(level, 1);
    // A free run reports null as its checkpoint, while the campaign runs of the first test report
    // 0. This tells that the game went back to the free run and not into the campaign's level 1.
    for (const auto& checkPoint : summary["checkpoint"]) EXPECT_TRUE(checkPoint.is_null());
}

TEST(CampaignProgressCli, TwoCompletedLevelsPlayLevelThreeByNight) {
    engine::test::TempFolder folder;
    const fs::path dataDir = folder.Path() / "data";
    // With two levels complete the campaign stands at the third, so every run below must report
    // level 3.
    tovrin_test::SaveProgress(dataDir, [] {
        SharedPreferences::SetLevelsComplete(2);
        SharedPreferences::SetLevel2Unlocked(true);
        SharedPreferences::SetLevel3Unlocked(true);
    });
    const nlohmann::json summary = Play(dataDir);
    ASSERT_FALSE(summary.is_discarded());
    ASSERT_GE(summary.value("runs", 0), 1);
    for (const auto& level : summary["level"]) EXPECT_EQ(level, 3);
    for (const auto& look : summary["look"]) EXPECT_EQ(look, "night");
}

}  // namespace
}  // namespace tovrin
