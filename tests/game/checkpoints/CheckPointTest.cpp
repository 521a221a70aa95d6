/*
 * Checks the count, target and icon display that CheckPoint gives its kinds, and then the options
 * and pause handling that EscapeCheckPoint adds. The shared part is reached through
 * PlainCheckPoint, wired in SetUp to an image and two texts. Tests set currentCount directly and
 * call a display method, since changing the field does not by itself rewrite the text.
 */
#include "game/checkpoints/CheckPoint.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

// Supplies the overrides with the least they can do, so that what the tests see comes from
// CheckPoint itself.
class PlainCheckPoint : public CheckPoint {
public:
    void Begin() override {}
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }
};

class CheckPointTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        checkPoint = Make("CheckPoint")->AddComponent<PlainCheckPoint>();
        image = Make("Icon")->AddComponent<engine::Image>();
        count = Make("Count")->AddComponent<engine::Text>();
        target = Make("Target")->AddComponent<engine::Text>();
        checkPoint->iconImage = image;
        checkPoint->countText = count;
        checkPoint->targetText = target;
        checkPoint->icon = engine::Sprite::Create("BoneIcon", {0, 0, 64, 64});
        EndBuild();
    }

    PlainCheckPoint* checkPoint = nullptr;
    engine::Image* image = nullptr;
    engine::Text* count = nullptr;
    engine::Text* target = nullptr;
};

TEST_F(CheckPointTest, WithoutASceneTargetTheGoalIs25) {
    EXPECT_EQ(checkPoint->targetCount, 25);
    EXPECT_EQ(checkPoint->currentCount, 0);
    EXPECT_FALSE(checkPoint->isReached);
    // The count is still 0 of 25 here: marking does not depend on the target having been met.
    checkPoint->MarkReached();
    EXPECT_TRUE(checkPoint->isReached);
}

// The count is printed as it stands, in plain digits, also once a kind has let it pass the target.
TEST_F(CheckPointTest, RefreshIconShowsTheIconAndTheCountAsItIs) {
    // 1234 would show a thousands separator, and 31 lies past the default target of 25, where a
    // capped display would stop at 25.
    for (const int value : {0, 7, 25, 1234, 31}) {
        checkPoint->currentCount = value;
        checkPoint->RefreshIcon();
        EXPECT_EQ(count->text(), std::to_string(value));
    }
    EXPECT_EQ(image->sprite(), checkPoint->icon);
}

TEST_F(CheckPointTest, ResetIconDisplayUndoesATintOrFade) {
    // Each channel differs from 1, so a reset that restored the alpha alone, or the tint alone,
    // would fail.
    image->color({0.2f, 0.5f, 0.1f, 0.3f});
    checkPoint->currentCount = 3;
    checkPoint->ResetIconDisplay();
    const engine::Color c = image->color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_EQ(count->text(), "3");
}

TEST_F(CheckPointTest, HiddenCountTextsAreStillWrittenButNotDrawn) {
    checkPoint->HideCountTexts();
    EXPECT_FALSE(count->isActiveAndEnabled());
    EXPECT_FALSE(target->isActiveAndEnabled());
    // Hiding must not cut the text off from updates, or it would show an old count when switched
    // on again.
    checkPoint->currentCount = 12;
    checkPoint->RefreshIcon();
    EXPECT_EQ(count->text(), "12");
}

// There is nothing to compare: passing means that the null checks let both calls return.
TEST_F(CheckPointTest, MissingDisplayReferencesAreSkipped) {
    checkPoint->iconImage = nullptr;
    checkPoint->countText = nullptr;
    checkPoint->targetText = nullptr;
    checkPoint->ResetIconDisplay();
    checkPoint->HideCountTexts();
    SUCCEED();
}

TEST_F(CheckPointTest, TheEscapeOpensAndClosesItsOptionsAndTakesItsTarget) {
    BeginBuild();
    auto* escape = Make("Escape")->AddComponent<EscapeCheckPoint>();
    engine::GameObject* shown = Make("Shown");
    engine::GameObject* panel = Make("Options");
    // Starts closed, so that ShowOptions has something to change; it also hides checkPointObject,
    // and the two trade places.
    panel->SetActive(false);
    escape->checkPointObject = shown;
    escape->optionsPanel = panel->AddComponent<EscapeCheckPointOptionsManager>();
    // Borrows the fixture's target text, which shows that SetTarget updates the number on screen
    // as well as the field.
    escape->targetText = target;
    EndBuild();

    escape->ShowOptions();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    escape->SetTarget(700);
    EXPECT_EQ(escape->targetCount, 700);
    EXPECT_EQ(target->text(), "700");
    // One call both closes the panel and records the choice, which ChosenKind then returns
    // unchanged.
    escape->SelectOption(9);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(escape->ChosenKind(), 9);
    escape->PauseProgress();
    EXPECT_TRUE(escape->IsPaused());
    escape->ResumeProgress();
    EXPECT_FALSE(escape->IsPaused());
}

}  // namespace
}  // namespace tovrin
