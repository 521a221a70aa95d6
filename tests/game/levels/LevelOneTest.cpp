#include "game/levels/LevelOne.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class LevelOneTest : public testing_support::SceneFixture {
protected:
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
    EXPECT_EQ(SharedPreferences::GetLevel_1CurrCheckPoint(), expected);
}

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

}  // namespace
}  // namespace tovrin
