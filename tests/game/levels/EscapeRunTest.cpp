// The escape played through the real level driver and level 1: the choice, the count, the
// save-me offer, the win by the button or by the run's end, and what is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/EscapeCheckPoint.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/levels/CompleteLevelButton.h"
#include "game/levels/Level1GameManager.h"
#include "game/levels/LevelOne.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/tutorial/TrainingManager.h"
#include "game/world/DayNightManager.h"
#include "game/world/Mover.h"
#include "game/world/PigeonController.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

// Fills the two entries before the escape, so that stored index 2 leads to the escape. These
// entries are never played, and Begin does nothing.
class PlainCheckPoint : public CheckPoint {
public:
    void Begin() override {}
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }
};

// Counts the announcements rather than setting a flag, so a run that ends twice shows as 2.
class RunEnds : public engine::Component, public IRunEndedListener {
public:
    void OnRunEnded() override { ++count; }
    int count = 0;
};

class EscapeRunTest : public tovrin_test::SceneFixture {
protected:
    // Level 1 at its escape, the tutorial and the intro behind the player, `gems` in hand.
    void Build(int distance, int gems = 0) {
        BeginBuild();
        auto* saved = Make("Persistent")->AddComponent<PersistentManager>();
        saved->clearAll = true;
        saved->prePopulate = true;
        saved->prePopulateValues.level1CheckPoint = 2;
        saved->prePopulateValues.trainingFinished = true;
        saved->prePopulateValues.totalGems = gems;
        EndBuild();
        SharedPreferences::SetLevel1IntroVideoShown();

        BeginBuild();
        auto* controller = Make(std::string(objects::kGameController));
        controller->tag(tags::kGameController);
        driver = controller->AddComponent<Level1GameManager>();
        level = controller->AddComponent<LevelOne>();
        controller->AddComponent<TrainingManager>();
        controller->AddComponent<DayNightManager>()->pigeonController = controller->AddComponent<PigeonController>();
        world = Make("World")->AddComponent<Mover>();
        driver->mLevel1World = driver->mLevel2World = driver->mLevel3World = world->gameObject();
        driver->mObstacleSpawner = Make("ObstacleSpawner")->AddComponent<ObstacleSpawner>();
        driver->powerUpSpawner = Make("Drops")->AddComponent<PowerUpSpawner>();
        driver->mLevels = {level};
        level->escapeDistance = distance;
        level->obstacleSpawner = driver->mObstacleSpawner;
        level->specialObstacle = Make("Special")->AddComponent<Obstacle>();
        for (int i = 0; i < 2; ++i) level->checkPoints.emplace_back(Make("Collect")->AddComponent<PlainCheckPoint>());
        escape = Make("Escape")->AddComponent<EscapeCheckPoint>();
        level->checkPoints.emplace_back(escape);
        auto* options = Make("Options");
        escape->optionsPanel = panel = options->AddComponent<EscapeCheckPointOptionsManager>();
        // The panel starts hidden, so the check after StartLevel shows that the level opened it.
        options->SetActive(false);
        auto* templates = Make("Templates");
        // The bone's parent is inactive, which keeps the template itself out of play in the scene.
        templates->SetActive(false);
        escape->bonePowerUp = Make("Bone", templates)->AddComponent<PowerUp>();
        auto* buttonObject = Make("CompleteButton");
        escape->completeButton = buttonObject->AddComponent<engine::Button>();
        complete = buttonObject->AddComponent<CompleteLevelButton>();
        // Hidden at the start; a test that later finds the button active knows that the escape
        // showed it on reaching the distance.
        buttonObject->SetActive(false);
        ends = Make("RunEnds")->AddComponent<RunEnds>();
        EndBuild();
        Step();
        driver->AddRunEndedListener(ends);
        world->gameObject()->SetActive(true);

        driver->StartLevel(1);
        ASSERT_TRUE(escape->OptionsShown());
        // The choice closes the options and sets the run going, which the two checks below confirm
        // before any test relies on it.
        panel->onKoloMeterPowerupSelected(1);
        ASSERT_FALSE(escape->OptionsShown());
        ASSERT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    }
    // Dereferences the instance unchecked, so it may be used only once Build has created the
    // manager.
    static PersistentManager& Saved() { return *PersistentManager::GetInstance(); }
    // Adds to the run's own Kolo; the saved total changes when the run ends.
    void PickUpKolo(int n) {
        for (int i = 0; i < n; ++i) driver->AddKolo();
    }

    test::StoreSandbox sandbox;
    Level1GameManager* driver = nullptr;
    LevelOne* level = nullptr;
    Mover* world = nullptr;
    EscapeCheckPoint* escape = nullptr;
    EscapeCheckPointOptionsManager* panel = nullptr;
    CompleteLevelButton* complete = nullptr;
    RunEnds* ends = nullptr;
};

TEST_F(EscapeRunTest, ACrashHoldsTheCountThroughTheOfferAndARevivePicksItUp) {
    Build(500, 2);
    StepSeconds(12.95);
    ASSERT_EQ(escape->CurrentCount(), 120);
    driver->GameOver(false);
    // Time passes while the offer stands, yet the count stays at 120.
    StepSeconds(1.5);
    EXPECT_EQ(escape->CurrentCount(), 120);
    driver->OnGameOverSaveGem();
    // Confirms that the revive, for which the run was given two gems, was accepted; otherwise the
    // count below would stand still for the wrong reason.
    ASSERT_FALSE(driver->IsDead());
    StepSeconds(0.12);
    EXPECT_EQ(escape->CurrentCount(), 121) << "one cubit at the very next step";
}

TEST_F(EscapeRunTest, AFinalGameOverShortOfTheDistanceStoresItAndTheLevelStaysOpen) {
    Build(500);
    StepSeconds(12.95);
    driver->GameOver(false);
    // Long enough for the offer to run out unanswered, which makes the game over final. At 120 of
    // 500 the distance is stored but the level is not won.
    StepSeconds(5);
    ASSERT_TRUE(driver->HasRunEnded());
    EXPECT_EQ(Saved().GetDistanceRunOnEscape(), 120);
    EXPECT_EQ(escape->CurrentCount(), 120);
    EXPECT_EQ(escape->targetCount, 500);
    EXPECT_EQ(Saved().GetLevelsComplete(), 0);
    EXPECT_FALSE(Saved().IsLevel2Unlocked());
    EXPECT_EQ(ends->count, 1);
}

// Past the distance a crash's final game over wins the level from the escape's run-end:
// the run's Kolo reach the saved total once, and the run ends once.
TEST_F(EscapeRunTest, ACrashAfterTheDistanceWinsTheLevelAndCreditsTheKoloOnce) {
    Build(30);
    PickUpKolo(7);
    StepSeconds(5);
    ASSERT_TRUE(complete->gameObject()->activeSelf());
    // Read after the pickups and before the run ends, so the 7 Kolo must arrive through the
    // ending. A second credit would show as 14.
    const int kolo = Saved().GetTotalKolos();
    driver->GameOver(false);
    StepSeconds(5);
    EXPECT_EQ(Saved().GetLevelsComplete(), 1);
    EXPECT_TRUE(Saved().IsLevel2Unlocked());
    // The stored index goes from 2, the escape, to 3, the level's count.
    EXPECT_EQ(Saved().GetLevel1CheckPoint(), 3);
    EXPECT_EQ(Saved().GetTotalKolos(), kolo + 7);
    // A win by way of the crash leaves the distance stored, whereas the button's press clears it
    // to 0.
    EXPECT_EQ(Saved().GetDistanceRunOnEscape(), 30);
    EXPECT_EQ(ends->count, 1);
    EXPECT_FALSE(complete->gameObject()->activeSelf());
}

TEST_F(EscapeRunTest, TheCompleteButtonWinsTheLevelAndClearsTheStoredDistance) {
    Build(30);
    PickUpKolo(3);
    const int kolo = Saved().GetTotalKolos();
    StepSeconds(5);
    // The press alone ends the run: the state, the saved values and the single run end are checked
    // without another frame.
    complete->onClick();
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
    EXPECT_EQ(Saved().GetLevelsComplete(), 1);
    EXPECT_EQ(Saved().GetDistanceRunOnEscape(), 0);
    EXPECT_EQ(Saved().GetTotalKolos(), kolo + 3);
    EXPECT_EQ(ends->count, 1);
    EXPECT_FALSE(complete->gameObject()->activeSelf());
}

// A press during the save-me offer ends the run at once; the offer's countdown must not
// end it a second time.
TEST_F(EscapeRunTest, ThePressDuringASaveMeOfferEndsTheRunOnce) {
    Build(30);
    PickUpKolo(4);
    const int kolo = Saved().GetTotalKolos();
    StepSeconds(5);
    driver->GameOver(false);
    StepSeconds(1.3);
    // Makes sure that the press falls within the offer, before its countdown has finished the run.
    ASSERT_TRUE(driver->IsDead());
    complete->onClick();
    // Runs well past the time the offer had left. If its countdown were still alive, the run would
    // end again and the 4 Kolo could be credited twice.
    StepSeconds(5);
    EXPECT_EQ(ends->count, 1);
    EXPECT_EQ(Saved().GetLevelsComplete(), 1);
    EXPECT_EQ(Saved().GetTotalKolos(), kolo + 4);
    EXPECT_EQ(Saved().GetDistanceRunOnEscape(), 0);
}

}  // namespace
}  // namespace tovrin
