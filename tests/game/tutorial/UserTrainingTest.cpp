// The two one-time bone hints: which tap hides which, and what is stored.
#include "game/tutorial/UserTraining.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin_test {
namespace {

using namespace tovrin;

// The stored key names are spelled out here, so the tests also notice when a key changes, which
// would make hints that players have already finished come back.
constexpr const char* kTapKey = "BONE_TAP_TRAINING_COMPLETE";
constexpr const char* kDoubleTapKey = "BONE_DOUBLE_TAP_TRAINING_COMPLETE";

// Drives the hints through the run manager's bone and tap notifications, then looks at which texts
// are active and what was stored.
class UserTrainingTest : public SceneFixture {
protected:
    // The tap hint starts hidden in each test, and collecting a bone is what brings it up. The
    // double tap hint starts as the argument says. A value the hints should find in the store has
    // to be written before this call.
    void Build(bool doubleTapShown) {
        BeginBuild();
        auto* controller = Make(std::string(objects::kGameController));
        controller->tag(std::string(tags::kGameController));
        runManager = controller->AddComponent<TestRunManager>();
        auto* holder = Make("Hints");
        hints = holder->AddComponent<UserTraining>();
        hints->tapHintText = Make("TapHint", holder)->AddComponent<engine::Text>();
        hints->doubleTapHintText = Make("DoubleTapHint", holder)->AddComponent<engine::Text>();
        hints->tapHintText->gameObject()->SetActive(false);
        hints->doubleTapHintText->gameObject()->SetActive(doubleTapShown);
        EndBuild();
        Step();
    }
    bool TapShown() const { return hints->tapHintText->gameObject()->activeSelf(); }
    bool DoubleTapShown() const { return hints->doubleTapHintText->gameObject()->activeSelf(); }

    test::StoreSandbox sandbox;
    TestRunManager* runManager = nullptr;
    UserTraining* hints = nullptr;
};

TEST_F(UserTrainingTest, ADoubleTapWithBothHintsUpHidesBothAndStoresBoth) {
    Build(true);
    runManager->NotifyBoneCollected();
    // Fatal, because the tap below proves nothing unless the tap hint is really up.
    ASSERT_TRUE(TapShown());
    // One notification with a count of 2 settles both hints; no single tap has to come first.
    runManager->NotifyTap(2);
    EXPECT_FALSE(TapShown());
    EXPECT_FALSE(DoubleTapShown());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kTapKey, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kDoubleTapKey, 0), 1);
    // Done for good: the next bone shows no hint.
    runManager->NotifyBoneCollected();
    EXPECT_FALSE(TapShown());
}

// A count of 1 ends the tap hint only. The other hint stays on screen and its stored flag stays
// false.
TEST_F(UserTrainingTest, ASingleTapNeverHidesTheDoubleTapHint) {
    Build(true);
    runManager->NotifyBoneCollected();
    runManager->NotifyTap(1);
    EXPECT_FALSE(TapShown());
    EXPECT_TRUE(DoubleTapShown());
    EXPECT_FALSE(SharedPreferences::GetBoneDoubleTapTrainingComplete());
}

// No bone is collected here, so the tap meets a hidden hint. It must not count as learned, neither
// in the store nor in the component's own flag.
TEST_F(UserTrainingTest, ATapWhileTheTapHintIsHiddenStoresNothing) {
    Build(false);
    runManager->NotifyTap(1);
    EXPECT_FALSE(SharedPreferences::GetBoneTapTrainingComplete());
    EXPECT_FALSE(hints->boneTapHintDone);
}

// Done means a stored value of exactly 1, not just any value other than zero. With 2 in the store
// the flag stays false and the next bone still shows the hint.
TEST_F(UserTrainingTest, AStoredTwoCountsAsNotDone) {
    engine::PlayerPrefs::SetInt(kTapKey, 2);
    Build(false);
    EXPECT_FALSE(hints->boneTapHintDone);
    runManager->NotifyBoneCollected();
    EXPECT_TRUE(TapShown());
}

}  // namespace
}  // namespace tovrin_test
