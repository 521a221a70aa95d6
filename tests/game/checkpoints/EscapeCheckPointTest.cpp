/*
 * Checks the escape checkpoint, which counts the distance run in cubits until a target is reached.
 * BeginEscape goes through the whole start: options shown, target and chaser set, a free choice
 * made, the level begun and the start text closed. Tests then move time forward in small frames
 * and compare the count with the seconds passed. The others cover what stops the count, what a
 * run's end stores, and which of the two distances the panels read: the running one while the run
 * lasts, the stored one after it has ended or been quit.
 */
#include "game/checkpoints/EscapeCheckPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "game/core/GameManagerListeners.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/hud/InformationPanelManager.h"
#include "game/powerups/PowerUp.h"
#include "platform/Localization.h"
#include "platform/PhraseFormat.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/RecordingLevel.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin {
namespace {

// Counts the wins and the banners the escape asks for.
class CountingRunManager : public tovrin_test::TestRunManager, public INotificationListener {
public:
    void Start() override { AddNotificationListener(this); }
    // Counts the call and still passes it on, so the manager behaves as it would without the
    // counter.
    void CompleteLevel() override {
        ++completions;
        TestRunManager::CompleteLevel();
    }
    void OnNotification(const std::string& text, const std::shared_ptr<engine::Sprite>&) override {
        banners.push_back(text);
    }
    int completions = 0;
    std::vector<std::string> banners;
};

class EscapeCheckPointTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        platform::Localization::Reset();
        // Frames that divide the count's tenth at time scales 1 and 2 alike.
        SetFrameLength(0.01);
        // With frames of 0.01 a tenth of a second is ten frames at time scale 1 and five at scale
        // 2, so the count never falls between two frames.
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        auto* controller = Make(std::string(objects::kGameController));
        controller->tag(std::string(tags::kGameController));
        manager = controller->AddComponent<CountingRunManager>();
        level = controller->AddComponent<tovrin_test::RecordingLevel>();
        manager->currentLevel = level;
        escape = controller->AddComponent<EscapeCheckPoint>();
        escape->countText = Make("Count")->AddComponent<engine::Text>();
        escape->targetText = Make("Target")->AddComponent<engine::Text>();
        escape->checkPointObject = Make("CheckPointDisplay");
        auto* complete = Make("Complete");
        escape->completeButton = complete->AddComponent<engine::Button>();
        // The button starts hidden, so CompleteShown turns true only through the checkpoint.
        complete->SetActive(false);
        auto* infoObject = Make("Info");
        info = infoObject->AddComponent<InformationPanelManager>();
        info->messageText = Make("Message", infoObject)->AddComponent<engine::Text>();
        infoObject->SetActive(false);
        escape->infoPanel = info;
        auto* optionsObject = Make("Options");
        escape->optionsPanel = optionsObject->AddComponent<EscapeCheckPointOptionsManager>();
        optionsObject->SetActive(false);
        // Every kind gets an object of its own, so comparing pointers later is enough to tell
        // which power-up was chosen.
        for (auto [field, name] : {std::pair{&escape->bonePowerUp, "Bone"}, std::pair{&escape->dashPotionPowerUp, "Dash"},
                                   std::pair{&escape->eggPowerUp, "Egg"}, std::pair{&escape->featherPowerUp, "Feather"},
                                   std::pair{&escape->firePowerUp, "Fire"},
                                   std::pair{&escape->lightningPowerUp, "Lightning"}}) {
            *field = Make(name)->AddComponent<PowerUp>();
        }
        EndBuild();
        Step();
    }
    void TearDown() override { platform::Localization::Reset(); }

    // The level's start, the player's free choice (which gives time back), the level's
    // begin, the start text closed: the count runs.
    void BeginEscape(int target, int levelNumber = 1) {
        level->number = levelNumber;
        escape->ShowOptions();
        escape->SetTarget(target);
        escape->SetChaserNameKey("Farmer");
        // Option 1 costs nothing, so no gems need to be stored. The handler and SelectOption are
        // both called here because the level in this scene is a recording one, and the choice is
        // handed to the checkpoint directly.
        escape->optionsPanel->onKoloMeterPowerupSelected(1);
        escape->SelectOption(PowerUp::BONE);
        escape->SetLevel(level);
        escape->Begin();
        // The start text stops game time, so without this the count would stay at 0 however long a
        // test steps.
        info->onOkClicked();
    }
    static PersistentManager& Saved() { return *PersistentManager::GetInstance(); }
    // The button's visibility is the sign that the target has been reached, while the run itself
    // may still go on.
    bool CompleteShown() const { return escape->completeButton->gameObject()->activeSelf(); }

    test::StoreSandbox sandbox;
    CountingRunManager* manager = nullptr;
    tovrin_test::RecordingLevel* level = nullptr;
    EscapeCheckPoint* escape = nullptr;
    InformationPanelManager* info = nullptr;
};

// The first cubit comes at 1.0 second and one more each tenth after it, so 1.55 seconds give 1 + 5
// = 6. Number 499 falls at 50.8 seconds and number 500 at 50.9. Most checks sit halfway between
// two cubits, where small rounding in the summed frame times cannot change the result.
TEST_F(EscapeCheckPointTest, TheCountWaitsASecondThenRunsOneCubitPerTenthToExactlyTheTarget) {
    BeginEscape(500);
    StepSeconds(0.95);
    EXPECT_EQ(escape->CurrentCount(), 0);
    StepSeconds(0.1);  // 1.05 s
    EXPECT_EQ(escape->CurrentCount(), 1);
    StepSeconds(0.5);  // 1.55 s
    EXPECT_EQ(escape->CurrentCount(), 6);
    EXPECT_EQ(escape->countText->text(), "6");
    EXPECT_FALSE(CompleteShown());
    StepSeconds(49.3);  // 50.85 s
    EXPECT_EQ(escape->CurrentCount(), 499);
    EXPECT_TRUE(manager->banners.empty());
    StepSeconds(0.1);
    EXPECT_EQ(escape->CurrentCount(), 500);
    StepSeconds(10);
    EXPECT_EQ(escape->CurrentCount(), 500) << "it stops at the target";
    EXPECT_EQ(escape->countText->text(), "500");
    EXPECT_EQ(manager->banners, std::vector<std::string>{escape->GetTitle()});
    EXPECT_EQ(escape->GetTitle(), platform::FormatPhrase(platform::Localization::GetTranslation("RunCubits"), {"500"}));
    EXPECT_TRUE(CompleteShown());
    EXPECT_EQ(escape->targetText->text(), "500");
    EXPECT_EQ(manager->completions, 0) << "the run goes on until it ends or the button is pressed";
}

// The count is in game time: twice as fast in the dash's time scale, frozen at 0.
TEST_F(EscapeCheckPointTest, TheCountFollowsTheTimeScale) {
    BeginEscape(500);
    StepSeconds(2.0);
    EXPECT_EQ(escape->CurrentCount(), 11);
    engine::Time::timeScale(2);
    StepSeconds(1.0);
    EXPECT_EQ(escape->CurrentCount(), 31);
    engine::Time::timeScale(0);
    StepSeconds(3.0);
    EXPECT_EQ(escape->CurrentCount(), 31);
    // The scale is static, so it is put back for whatever runs next.
    engine::Time::timeScale(1);
}

// Starts by hand and not through BeginEscape, which would close the text before it could be read.
// The three seconds under the open text do not use up the first second of waiting: after closing,
// it takes 1.05 seconds to get to 1.
TEST_F(EscapeCheckPointTest, TheStartTextNamesTheDistanceAndTheChaserAndHoldsTheCountWhileOpen) {
    level->number = 1;
    escape->SetTarget(1500);
    escape->SetChaserNameKey("Farmer");
    escape->SetLevel(level);
    escape->Begin();
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->messageText->text(),
              platform::FormatPhrase(platform::Localization::GetTranslation("ScaffoldingEscapeCheckpoint"),
                                     {"1500", platform::Localization::GetTranslation("Farmer")}));
    StepSeconds(3.0);
    EXPECT_EQ(escape->CurrentCount(), 0) << "time stands while the text is open";
    info->onOkClicked();
    StepSeconds(1.05);
    EXPECT_EQ(escape->CurrentCount(), 1);
}

class EscapePictureTest : public EscapeCheckPointTest, public testing::WithParamInterface<int> {};

TEST_P(EscapePictureTest, AnEscapeOfLevelThreeShowsTheNightPictureOthersTheDay) {
    const int number = GetParam();
    // SetUp leaves the picture unwired because the other tests do not look at it. Both sprites are
    // made here so that choosing the wrong one fails the comparison.
    info->iconImage = Make("Picture", info->gameObject())->AddComponent<engine::Image>();
    info->daySprite = engine::Sprite::Create("Day", {}, {});
    info->nightSprite = engine::Sprite::Create("Night", {}, {});
    level->number = number;
    escape->SetLevel(level);
    escape->Begin();
    EXPECT_EQ(info->iconImage->sprite(), number == 3 ? info->nightSprite : info->daySprite);
}

INSTANTIATE_TEST_SUITE_P(Levels, EscapePictureTest, testing::Values(1, 2, 3));

// A crash holds the count through the offer; a revive goes on at once at one cubit a step.
TEST_F(EscapeCheckPointTest, ACrashFreezesTheCountAndAReviveContinuesFromIt) {
    BeginEscape(500);
    StepSeconds(12.95);
    ASSERT_EQ(escape->CurrentCount(), 120);
    escape->PauseProgress();
    StepSeconds(5.0);
    EXPECT_EQ(escape->CurrentCount(), 120);
    escape->ResumeProgress();
    StepSeconds(0.1);
    EXPECT_EQ(escape->CurrentCount(), 121);
}

// At the end of the run the distance moves from currentCount to the saved data, and CurrentCount
// then reads it there. The second end is a real check: currentCount is 0 by then, so storing it
// again would replace the 120 with 0.
TEST_F(EscapeCheckPointTest, AFinalGameOverStoresTheDistanceAndLeavesTheLevelOpen) {
    BeginEscape(500);
    StepSeconds(12.95);
    escape->PauseProgress();
    manager->NotifyRunEnded();
    EXPECT_EQ(Saved().GetDistanceRunOnEscape(), 120);
    EXPECT_EQ(escape->currentCount, 0);
    EXPECT_EQ(escape->CurrentCount(), 120) << "the panels read the stored distance";
    EXPECT_EQ(manager->completions, 0);
    manager->NotifyRunEnded();
    EXPECT_EQ(Saved().GetDistanceRunOnEscape(), 120) << "it heard its one run end and left the list";
}

// A target of 30 is reached after 3.9 seconds, so 5 seconds are enough. Reaching it shows the
// button, and the run's end is what completes the level.
TEST_F(EscapeCheckPointTest, ARunEndingAfterTheDistanceCompletesTheLevelOnce) {
    BeginEscape(30);
    StepSeconds(5);
    ASSERT_TRUE(CompleteShown());
    manager->NotifyRunEnded();
    EXPECT_EQ(manager->completions, 1);
    EXPECT_EQ(Saved().GetDistanceRunOnEscape(), 30);
}

// Reached mid-run, the panels show this run's distance, not the stored one of an earlier try.
TEST_F(EscapeCheckPointTest, WhileTheRunGoesOnThePanelsReadThisRunsDistance) {
    // The stored 42 is higher than anything this run can count to, so reading the wrong source
    // could not pass unnoticed.
    Saved().SetDistanceRunOnEscape(42);
    BeginEscape(30);
    StepSeconds(5);
    EXPECT_EQ(escape->CurrentCount(), 30);
}

// Quitting differs from a run's end: the 11 cubits stay in currentCount and are not stored, so the
// earlier 42 remains what the panels show.
TEST_F(EscapeCheckPointTest, QuittingStopsTheCountAndThePanelsReadTheStoredDistance) {
    Saved().SetDistanceRunOnEscape(42);
    BeginEscape(500);
    StepSeconds(2.0);
    manager->NotifyRunQuit();
    StepSeconds(2.0);
    EXPECT_EQ(escape->currentCount, 11);
    EXPECT_EQ(escape->CurrentCount(), 42);
}

// No frame is stepped and the start text is not closed, so the banner and the button must both
// come from Begin itself. The target does not have to be passed, only matched, and 0 matches at
// once.
TEST_F(EscapeCheckPointTest, ATargetOfNothingIsReachedAtTheFirstStep) {
    escape->SetTarget(0);
    escape->SetLevel(level);
    escape->Begin();
    EXPECT_EQ(manager->banners.size(), 1u);
    EXPECT_TRUE(CompleteShown());
}

// SelectOption hides the panel again but is not what gives time back. That belongs to the options
// panel's own handler, which is not called here, so the test puts the scale back itself.
TEST_F(EscapeCheckPointTest, ShowingTheOptionsHidesTheCheckpointAndFreezesTheGame) {
    escape->ShowOptions();
    EXPECT_FALSE(escape->checkPointObject->activeSelf());
    EXPECT_TRUE(escape->optionsPanel->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    escape->SelectOption(PowerUp::EGG);
    EXPECT_FALSE(escape->optionsPanel->gameObject()->activeSelf());
    engine::Time::timeScale(1);
}

// The order of the rows is part of the test. The last three kinds cannot be chosen, so they must
// leave the lightning set by the row before them; moved elsewhere, they would expect a different
// power-up.
TEST_F(EscapeCheckPointTest, EachChoosableKindSetsItsDropAndOtherKindsKeepThePrevious) {
    const struct {
        int kind;
        engine::Ref<PowerUp> EscapeCheckPoint::*expected;
    } cases[] = {{PowerUp::BONE, &EscapeCheckPoint::bonePowerUp},
                 {PowerUp::DASH_POTION, &EscapeCheckPoint::dashPotionPowerUp},
                 {PowerUp::EGG, &EscapeCheckPoint::eggPowerUp},
                 {PowerUp::FEATHER, &EscapeCheckPoint::featherPowerUp},
                 {PowerUp::FIRE, &EscapeCheckPoint::firePowerUp},
                 {PowerUp::LIGHTNING, &EscapeCheckPoint::lightningPowerUp},
                 {PowerUp::STEAM, &EscapeCheckPoint::lightningPowerUp},
                 {PowerUp::SHIELD, &EscapeCheckPoint::lightningPowerUp},
                 {99, &EscapeCheckPoint::lightningPowerUp}};
    for (const auto& c : cases) {
        escape->SelectOption(c.kind);
        // The expected field is a pointer to member, read from the checkpoint for each row, and
        // the comparison is by identity and not by content.
        EXPECT_EQ(escape->powerUpTemplate.get(), (escape->*c.expected).get()) << c.kind;
    }
}

// The text is the same whatever the target and is available before the escape begins, when nothing
// has been reached yet.
TEST_F(EscapeCheckPointTest, ItsDescriptionIsTheUnlockPhrase) {
    EXPECT_EQ(escape->GetDescription(), platform::Localization::GetTranslation("UnlocksNextLevel"));
    EXPECT_FALSE(escape->isReached);
}

}  // namespace
}  // namespace tovrin
