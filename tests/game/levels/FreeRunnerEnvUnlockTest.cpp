/*
 * Builds one free-runner environment tile in a small scene and checks which of its two children is
 * active, the select button or the text that tells how to unlock it. The table-driven test stores
 * progress and purchases first and then builds the tile, so it covers the choice made at start-up.
 * The other test builds a closed tile, stores the purchase and calls Refresh, so it covers the
 * change while the tile is shown. Both reach the saved state through PersistentManager, which must
 * therefore exist before a tile does.
 */
#include "game/levels/FreeRunnerEnvUnlock.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PersistentManager.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

struct TileCase {
    int envIndex;
    int levelsComplete;
    bool env2Bought;
    bool env3Bought;
    bool selectable;
};

class FreeRunnerEnvUnlockRefreshTest : public tovrin_test::SceneFixture {
protected:
    test::StoreSandbox sandbox;
};

class FreeRunnerEnvUnlockTest : public FreeRunnerEnvUnlockRefreshTest, public testing::WithParamInterface<TileCase> {};

// The campaign opens environment n once n levels are won; environments 2 and 3 can be bought
// instead, and a bought one is selectable at once.
TEST_P(FreeRunnerEnvUnlockTest, ExactlyOneOfTheSelectButtonAndTheUnlockTextShows) {
    const TileCase& c = GetParam();
    BeginBuild();
    auto* saved = Make("Persistent")->AddComponent<PersistentManager>();
    EndBuild();
    saved->SetLevelsComplete(c.levelsComplete);
    saved->SetFreeRunnerLevel2Unlocked(c.env2Bought);
    saved->SetFreeRunnerLevel3Unlocked(c.env3Bought);
    BeginBuild();
    // The tile belongs to a second build so that the three values above are already stored when it
    // wakes; no Refresh is called here, so a tile built earlier would be judged on the old values.
    auto* tile = Make("Tile")->AddComponent<FreeRunnerEnvUnlock>();
    tile->ENV_INDEX = c.envIndex;
    tile->mSelectButton = Make("Select", tile->gameObject())->AddComponent<engine::Button>();
    tile->mUnlockLevelText = Make("HowToUnlock", tile->gameObject())->AddComponent<engine::Text>();
    EndBuild();
    EXPECT_EQ(tile->mSelectButton->gameObject()->activeSelf(), c.selectable);
    EXPECT_EQ(tile->mUnlockLevelText->gameObject()->activeSelf(), !c.selectable);
}

// A purchase opens only its own environment: {3, 2, true, false, false} has environment 2 bought
// and two levels won, yet tile 3 stays closed, being one win short and not bought itself.
INSTANTIATE_TEST_SUITE_P(Tiles, FreeRunnerEnvUnlockTest,
                         testing::Values(TileCase{1, 0, false, false, false}, TileCase{1, 1, false, false, true},
                                         TileCase{2, 1, false, false, false}, TileCase{2, 2, false, false, true},
                                         TileCase{2, 0, true, false, true}, TileCase{3, 0, false, true, true},
                                         TileCase{3, 2, true, false, false}, TileCase{3, 3, false, false, true}));

// The purchase stores its flag and then asks the shown tile to look again.
TEST_F(FreeRunnerEnvUnlockRefreshTest, ABoughtEnvironmentShowsItsSelectButtonOnRefresh) {
    BeginBuild();
    Make("Persistent")->AddComponent<PersistentManager>();
    auto* tile = Make("Tile")->AddComponent<FreeRunnerEnvUnlock>();
    tile->ENV_INDEX = 3;
    tile->mSelectButton = Make("Select", tile->gameObject())->AddComponent<engine::Button>();
    tile->mUnlockLevelText = Make("HowToUnlock", tile->gameObject())->AddComponent<engine::Text>();
    EndBuild();
    // Nothing has been won or bought yet, so this proves the later change comes from the purchase
    // and the refresh.
    EXPECT_FALSE(tile->mSelectButton->gameObject()->activeSelf());
    PersistentManager::GetInstance()->SetFreeRunnerLevel3Unlocked(true);
    tile->Refresh();
    EXPECT_TRUE(tile->mSelectButton->gameObject()->activeSelf());
    EXPECT_FALSE(tile->mUnlockLevelText->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tovrin
