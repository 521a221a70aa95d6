/*
 * Feeds mission files and JSON texts to the library and checks the sets that come back together
 * with the number of warnings. A bad entry costs one warning and only itself, while a file that
 * cannot be used costs one warning and leaves no sets at all. The tests read the current set
 * through a pointer that is there even after a failed read, so callers can use it without a null
 * check.
 */
#include "game/missions/MissionLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "game/missions/CollectMagnetMissionObjective.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionSet.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin_test {
namespace {

using tovrin::MissionLibrary;
using tovrin::MissionObjectiveType;
using tovrin::PowerUp;

// The argument is pasted raw between the brackets, so it may hold several entries parted by
// commas, or deliberately broken ones.
std::string OneSet(const std::string& missions) {
    return R"({"sets": [{"name": "only", "missions": [)" + missions + "]}]}";
}

class MissionLibraryTest : public ::testing::Test {
protected:
    // Captures the log for the length of one test; the loops below clear it on every pass so that
    // each count belongs to a single case.
    engine::LogCapture log;
};

TEST_F(MissionLibraryTest, TheGamesFileArmsASmallSetWithoutAComplaint) {
    const auto sets = MissionLibrary::Read(std::filesystem::path(TOVRIN_TEST_DATA_DIR) / ".." / ".." / "data" /
                                           "missions.json");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    ASSERT_NE(sets.current, nullptr);
    EXPECT_GE(sets.current->missions.size(), 3u);
    EXPECT_LE(sets.current->missions.size(), 4u);
}

TEST_F(MissionLibraryTest, EntriesBecomeMissionsOfTheirKindTargetAndObjective) {
    // The named set is the second, so a reader that just took the first would fail. Kinds may be
    // given by name or by number: 2 is read as SHIELD.
    const auto sets = MissionLibrary::Parse(R"({"currentSet": "second", "sets": [
        {"name": "first", "missions": [{"id": "a", "kind": "EGG", "target": 1}]},
        {"name": "second", "missions": [
            {"id": "bones", "description": "Pick up 3 bones", "kind": "BONE", "target": 3},
            {"id": "shields", "kind": 2, "target": 2},
            {"id": "any", "anyKind": true, "target": 7},
            {"id": "magnets", "magnet": {"amount": 4}}]}]})",
                                            "test");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    ASSERT_EQ(sets.all.size(), 2u);
    ASSERT_EQ(sets.current, sets.all[1]);
    const auto& m = sets.current->missions;
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0]->id, "bones");
    EXPECT_EQ(m[0]->description, "Pick up 3 bones");
    EXPECT_EQ(m[0]->missionObjectiveType, MissionObjectiveType::PICK_UP_POWER_UPS);
    EXPECT_EQ(m[0]->specificPowerUpToPickUp, PowerUp::BONE);
    EXPECT_EQ(m[0]->numberOfPowerUpsToPickUp, 3);
    EXPECT_EQ(m[1]->specificPowerUpToPickUp, PowerUp::SHIELD);
    EXPECT_TRUE(m[2]->pickUpAnyPowerUp);
    EXPECT_EQ(m[2]->numberOfPowerUpsToPickUp, 7);
    EXPECT_NE(m[3]->missionObjectiveType, MissionObjectiveType::PICK_UP_POWER_UPS);
    // The cast checks that the entry made a magnet objective and not merely some objective.
    const auto* magnet = dynamic_cast<tovrin::CollectMagnetMissionObjective*>(m[3]->objective.get());
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->amount, 4);
}

TEST_F(MissionLibraryTest, EachBadEntryIsPassedOverWithOneLineAndTheOthersStay) {
    // In order: an unknown kind name, a kind number out of range, no target, a target as text, a
    // fraction, a target of 2 to the 32nd that would become 0 if cut to 32 bits, no id, no kind, a
    // magnet without an amount, a magnet that is no object, and an entry that is no object.
    const char* bad[] = {
        R"({"id": "x", "kind": "ROCKET", "target": 3})",
        R"({"id": "x", "kind": 12, "target": 3})",
        R"({"id": "x", "kind": "BONE"})",
        R"({"id": "x", "kind": "BONE", "target": "3"})",
        R"({"id": "x", "kind": "BONE", "target": 2.5})",
        R"({"id": "x", "kind": "BONE", "target": 4294967296})",
        R"({"kind": "BONE", "target": 3})",
        R"({"id": "x", "target": 3})",
        R"({"id": "x", "magnet": {}})",
        R"({"id": "x", "magnet": 3})",
        R"("bones")",
    };
    // The bad entry stands before the good one, so the test also shows that reading goes on past
    // it.
    for (const char* entry : bad) {
        SCOPED_TRACE(entry);
        log.Clear();
        const auto sets =
            MissionLibrary::Parse(OneSet(std::string(entry) + R"(, {"id": "ok", "kind": "BONE", "target": 3})"), "test");
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
        ASSERT_EQ(sets.current->missions.size(), 1u);
        EXPECT_EQ(sets.current->missions[0]->id, "ok");
    }
}

// Loading accepts the kind silently; the refusal and its warning come at the run start, when the
// mission would be armed.
TEST_F(MissionLibraryTest, AKindWithNoEventIsLoadedAndLeftToActivationToRefuse) {
    const auto sets = MissionLibrary::Parse(OneSet(R"({"id": "steam", "kind": "STEAM", "target": 1})"), "test");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    ASSERT_EQ(sets.current->missions.size(), 1u);
    EXPECT_EQ(sets.current->missions[0]->specificPowerUpToPickUp, PowerUp::STEAM);
}

TEST_F(MissionLibraryTest, AFileItCannotUseGivesOneLineAndAnEmptyCurrentSet) {
    const std::string good = OneSet(R"({"id": "bones", "kind": "BONE", "target": 3})");
    const engine::test::TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    auto write = [&](const char* name, const std::string& text) {
        engine::test::WriteBytes(dir / name, text);
        return dir / name;
    };
    // The oversized file is valid JSON followed by 1 MiB of spaces, so its size alone is the
    // reason to refuse it. The last case passes the folder itself where a file is expected.
    const std::filesystem::path cases[] = {
        write("half.json", good.substr(0, good.size() / 2)),
        write("array.json", "[1, 2]"),
        write("nosets.json", R"({"sets": {}})"),
        write("big.json", good + std::string(1024 * 1024, ' ')),
        dir / "missing.json",
        dir,
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.string());
        log.Clear();
        const auto sets = MissionLibrary::Read(file);
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(sets.all.empty());
        ASSERT_NE(sets.current, nullptr);
        EXPECT_TRUE(sets.current->missions.empty());
    }
}

TEST_F(MissionLibraryTest, AnUnknownCurrentSetNameArmsTheFirstSetWithOneLine) {
    const auto sets = MissionLibrary::Parse(
        R"({"currentSet": "nope", "sets": [{"name": "a", "missions": []}, {"name": "b", "missions": []}]})", "test");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    // Compares pointers: the current set is the same object as the first in the list, not a copy.
    EXPECT_EQ(sets.current, sets.all.front());
}

}  // namespace
}  // namespace tovrin_test
