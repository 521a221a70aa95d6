// Missions as the executable plays them: the default set armed at every run start and
// completed by real pick-ups, one log line per completion, nothing kept between launches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/missions/MissionLibrary.h"
#include "game/missions/MissionSet.h"
#include "platform/SecretKeysFile.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin {
namespace {

namespace fs = std::filesystem;

struct Launch {
    nlohmann::json summary;
    std::string errors;  // standard error
    std::string log;     // tovrin.log
};

// Launches the game once and gathers its three outputs. The key variable is taken out of the
// environment, and the captured output lies beside the data folder under that folder's name, so
// two data folders with the same parent do not overwrite each other's files.
Launch Play(const fs::path& dataDir, const std::string& options) {
    const fs::path out = dataDir.parent_path() / (dataDir.filename().string() + ".out");
    const fs::path err = dataDir.parent_path() / (dataDir.filename().string() + ".err");
    const std::string command = "env -u " + std::string(platform::SecretKeysFile::kEnvironmentVariable) + " " +
                                TOVRIN_EXECUTABLE + " --headless --summary-json --data-dir " + dataDir.string() + " " +
                                options + " >" + out.string() + " 2>" + err.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string text = engine::test::ReadBytes(out);
    const auto end = text.find_last_not_of('\n');
    // Finds the last line that is not empty. For "a\n{}\n" the end is at 3 and the newline before
    // it at 1, so the text from 2 on is kept; its trailing newline does no harm, as JSON allows
    // white space there.
    const auto start = end == std::string::npos ? std::string::npos : text.rfind('\n', end);
    text = end == std::string::npos ? "" : text.substr(start == std::string::npos ? 0 : start + 1);
    Launch launch{nlohmann::json::parse(text, nullptr, false), engine::test::ReadBytes(err),
                  engine::test::ReadBytes(dataDir / "tovrin.log")};
    fs::remove(out);
    fs::remove(err);
    return launch;
}

// Counts occurrences, not lines: a line holding the fragment twice counts as two.
int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// Used both to work out how many missions a run arms and as the text that gets cut in half. The
// first test passes no --missions, so its sum holds only while the game's default set matches this
// file.
const fs::path kGameMissions = fs::path(TOVRIN_TEST_DATA_DIR) / ".." / ".." / "data" / "missions.json";

TEST(MissionsCli, TenMinutesOfAutoplayCompleteMissionsWithOneLinePerCompletionAndTheSameSummaryTwice) {
    engine::test::TempFolder first, second;
    const std::string options = "--autoplay --seconds 600 --seed 7";
    Launch a = Play(first.Path(), options);
    ASSERT_TRUE(a.summary.is_object());
    int completed = 0;
    // The summary maps each mission id to how often it was completed; the sum is what the message
    // counts must equal.
    for (const auto& [id, times] : a.summary["missionsCompleted"].items()) completed += times.get<int>();
    EXPECT_GT(completed, 0) << a.summary.dump();
    EXPECT_EQ(Count(a.errors, "Mission Completed"), completed);
    EXPECT_EQ(Count(a.log, "Mission Completed"), completed);
    // A fresh folder plays the tutorial's course first, which starts a run of its own.
    const auto missions = static_cast<long long>(MissionLibrary::Read(kGameMissions).current->missions.size());
    // With 3 runs in the summary and 5 missions in the set, (3 + 1) * 5 = 20 must have been armed.
    EXPECT_EQ(a.summary["missionsArmed"].get<long long>(), (a.summary["runs"].get<long long>() + 1) * missions);

    // The first letter is left out so that both "Mission" and "mission" are found.
    EXPECT_EQ(Count(engine::test::ReadBytes(first.Path() / "settings.json"), "ission"), 0);
    Launch again = Play(first.Path(), "--autoplay --seconds 1 --seed 7");
    // The same folder is used again, so completions kept from the long session would show up here.
    // A missing field reads as null, which does not equal an empty object and fails as well.
    EXPECT_EQ(again.summary["missionsCompleted"], nlohmann::json::object());

    Launch b = Play(second.Path(), options);
    // The real time taken differs from launch to launch. Every other field must match, since the
    // seed and the length are the same and both folders started fresh.
    a.summary.erase("wallSeconds");
    b.summary.erase("wallSeconds");
    EXPECT_EQ(a.summary, b.summary);
}

TEST(MissionsCli, AMissionFileCutInHalfGivesOneLineAndNoMissions) {
    engine::test::TempFolder folder;
    const std::string whole = engine::test::ReadBytes(kGameMissions);
    // Lies beside the data folder and not in it, so the test has to remove it itself.
    const fs::path half = folder.Path().parent_path() / (folder.Path().filename().string() + "-half.json");
    engine::test::WriteBytes(half, whole.substr(0, whole.size() / 2));
    Launch launch = Play(folder.Path(), "--autoplay --seconds 60 --seed 7 --missions " + half.string());
    fs::remove(half);
    EXPECT_EQ(Count(launch.errors, "MissionLibrary"), 1) << launch.errors;
    EXPECT_EQ(launch.summary["missionsCompleted"], nlohmann::json::object());
    // Play has already required exit code 0, so the broken file costs the missions but not the
    // session.
    EXPECT_EQ(launch.summary["missionsArmed"], 0);
}

}  // namespace
}  // namespace tovrin
