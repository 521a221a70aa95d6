/*
 * Exercises LevelOne over saved progress: how completing checkpoints moves the stored index, what
 * marks the level as completed, and what starting it does to the lighting and the pigeons. The
 * tests begin at Build, which first makes a PersistentManager holding the wanted progress and then
 * the level that reads it. They then drive the level directly and check both its own answers and
 * the state left in the objects around it.
 */
#include "game/levels/LevelOne.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderSettings.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"
#include "tests/support/TestRunManager.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class LevelOneTest : public tovrin_test::SceneFixture {
protected:
    // The manager gets a build batch of its own so that the saved values are in place before the
    // level is created. The Step at the end lets the level start, so the caller receives one that
    // already reports storedIndex.
    LevelOne* Build(int storedIndex, int levelsComplete = 0) {
        BeginBuild();
        auto* saved = Make("Persistent")->AddComponent<PersistentManager>();
        saved->clearAll = true;
        saved->prePopulate = true;
        saved->prePopulateValues.level1CheckPoint = storedIndex;
        saved->prePopulateValues.levelsComplete = levelsComplete;
        EndBuild();
        BeginBuild();
        auto* level = Make("GameController")->AddComponent<LevelOne>();
        EndBuild();
        Step();
        return level;
    }

    test::StoreSandbox sandbox;
};

// A completed checkpoint moves the stored index on by one, never past the level's count;
// an index already past it (damaged or from a longer level) is left alone.
struct IndexCase {
    int stored;
    int afterCompletion;
};

class CheckpointIndexTest : public LevelOneTest, public testing::WithParamInterface<IndexCase> {};

TEST_P(CheckpointIndexTest, CompletionStoresTheNextIndexUpToTheCount) {
    const IndexCase& c = GetParam();
    LevelOne* level = Build(c.stored);
    ASSERT_EQ(level->GetCurrentIndex(), c.stored);
    level->CheckpointCompleted();
    level->CheckpointCompleted();  // the run manager's win after the checkpoint's own
    const int expected = c.afterCompletion;
    EXPECT_EQ(level->GetCurrentIndex(), expected);
    // The stored value is checked as well, so a level that moved only its own index would fail.
    EXPECT_EQ(SharedPreferences::GetLevel_1CurrCheckPoint(), expected);
}

// Two completions take 0 to 2. From 2 the first reaches 3 and the second changes nothing, while 3
// and 5 stay put from the start.
INSTANTIATE_TEST_SUITE_P(Indexes, CheckpointIndexTest,
                         testing::Values(IndexCase{0, 2}, IndexCase{2, 3}, IndexCase{3, 3}, IndexCase{5, 5}));

TEST_F(LevelOneTest, WinningStoresTheLevelAsCompletedAndUnlocksLevelTwo) {
    LevelOne* level = Build(2);
    EXPECT_FALSE(level->IsCompleted());
    level->LevelCompleted();
    EXPECT_TRUE(level->IsCompleted());
    const PersistentManager* saved = PersistentManager::GetInstance();
    EXPECT_EQ(saved->GetLevelsComplete(), 1);
    EXPECT_TRUE(saved->IsLevel2Unlocked());
}

TEST_F(LevelOneTest, AnyCompletedLevelCountMarksItCompletedAtItsStart) {
    EXPECT_TRUE(Build(0, 2)->IsCompleted());
}

// Until its checkpoints carry looks, the level's own time of day picks the look, with the
// colours of level 1, and that look's pigeon takes off.
TEST_F(LevelOneTest, TheLevelStartAppliesItsLookAndSendsThatPigeonOff) {
    for (const auto phase : {DayNightManager::TimeOfDay::Day, DayNightManager::TimeOfDay::Night}) {
        const bool day = phase == DayNightManager::TimeOfDay::Day;
        LevelOne* level = Build(0);
        BeginBuild();
        engine::GameObject* controller = level->gameObject();
        controller->AddComponent<tovrin_test::TestRunManager>();
        auto* look = controller->AddComponent<DayNightManager>();
        look->pigeonController = controller->AddComponent<PigeonController>();
        look->dayAmbientColor = {1, 1, 0.8f, 1};
        look->nightAmbientColor = {0.1f, 0.1f, 0.3f, 1};
        auto* dayPigeon = Make("DayPigeon")->AddComponent<PigeonAnimationManager>();
        auto* nightPigeon = Make("NightPigeon")->AddComponent<PigeonAnimationManager>();
        // The look and the level must share the same pigeon objects, since the assertions follow
        // one pair through both.
        look->dayPigeon = level->dayPigeon = dayPigeon;
        look->nightPigeon = level->nightPigeon = nightPigeon;
        level->timeOfDay = phase;
        EndBuild();
        Step();

        level->StartLevel(nullptr);
        EXPECT_EQ(look->appliedPhase(), phase);
        // Blue alone is enough to tell the looks apart: 0.8 by day, 0.3 by night.
        EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight().b, day ? 0.8f : 0.3f) << "level 1's colours";
        EXPECT_EQ(dayPigeon->IsFlying(), day);
        EXPECT_EQ(nightPigeon->IsFlying(), !day);
        EXPECT_EQ(look->pigeonController->GetPigeon(), day ? dayPigeon : nightPigeon);
        engine::Destroy(controller);
        engine::Destroy(dayPigeon->gameObject());
        engine::Destroy(nightPigeon->gameObject());
        // Build makes a new manager on the next pass, so this one has to go along with the rest of
        // the scene.
        engine::Destroy(PersistentManager::GetInstance()->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace tovrin
