// The free-runner mode: the look of the player's clock, the tutorial first on a fresh
// install, the reward choice, and the run it begins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/checkpoints/EscapeCheckPointOptionsManager.h"
#include "game/checkpoints/FreeRunnerCheckPoint.h"
#include "game/core/GameManagerListeners.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/levels/FreeRunnerManager.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/tutorial/TrainingManager.h"
#include "game/world/DayNightManager.h"
#include "game/world/PigeonAnimationManager.h"
#include "platform/Localization.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin {
namespace {

using TimeOfDay = DayNightManager::TimeOfDay;

// Counts the run-started announcements of the manager it is itself. It joins its own listener list
// in Start, so a run begun before the first frame would go uncounted.
class RunStartCounter : public tovrin_test::TestRunManager, public IRunStartedListener {
public:
    void Start() override { AddRunStartedListener(this); }
    void OnRunStarted() override { ++runStarts; }
    int runStarts = 0;
};

// Puts the manager, the look, the tutorial, the check point and the free runner on one controller
// object, as they work together in a run. The tests then drive the mode through SetEnvironment,
// BeginRun and RestartEscape, in that order, and read the results from the parts held here.
class FreeRunnerTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        auto* controller = Make(std::string(objects::kGameController));
        controller->tag(std::string(tags::kGameController));
        manager = controller->AddComponent<RunStartCounter>();
        looks = controller->AddComponent<DayNightManager>();
        training = controller->AddComponent<TrainingManager>();
        checkPoint = controller->AddComponent<FreeRunnerCheckPoint>();
        freeRunner = controller->AddComponent<FreeRunnerManager>();
        manager->currentLevel = freeRunner;
        freeRunner->dayPigeon = Make("DayPigeon")->AddComponent<PigeonAnimationManager>();
        freeRunner->nightPigeon = Make("NightPigeon")->AddComponent<PigeonAnimationManager>();
        spawner = Make("Drops")->AddComponent<PowerUpSpawner>();
        checkPoint->countText = Make("Count")->AddComponent<engine::Text>();
        checkPoint->targetText = Make("Target")->AddComponent<engine::Text>();
        checkPoint->iconImage = Make("Icon")->AddComponent<engine::Image>();
        checkPoint->beginHiddenImage = Make("Hint")->AddComponent<engine::Image>();
        checkPoint->checkPointObject = Make("CheckPointDisplay");
        auto* optionsObject = Make("Options");
        checkPoint->optionsPanel = optionsObject->AddComponent<EscapeCheckPointOptionsManager>();
        // The options start hidden, so finding them active later shows that the run opened them.
        optionsObject->SetActive(false);
        auto* templates = Make("Templates");
        // An inactive parent keeps the six pick-ups below it out of play; they serve only as
        // templates to be chosen from.
        templates->SetActive(false);
        // Each row ties one reward to the two fields that must change together, its pick-up and
        // its icon. Every kind gets objects of its own, so a test can tell by identity alone which
        // reward was taken.
        const struct {
            engine::Ref<PowerUp> FreeRunnerCheckPoint::*pickUp;
            std::shared_ptr<engine::Sprite> FreeRunnerCheckPoint::*icon;
            const char* name;
        } kinds[] = {{&FreeRunnerCheckPoint::bonePowerUp, &FreeRunnerCheckPoint::boneIcon, "Bone"},
                     {&FreeRunnerCheckPoint::dashPotionPowerUp, &FreeRunnerCheckPoint::dashPotionIcon, "Dash"},
                     {&FreeRunnerCheckPoint::eggPowerUp, &FreeRunnerCheckPoint::eggIcon, "Egg"},
                     {&FreeRunnerCheckPoint::featherPowerUp, &FreeRunnerCheckPoint::featherIcon, "Feather"},
                     {&FreeRunnerCheckPoint::firePowerUp, &FreeRunnerCheckPoint::fireIcon, "Fire"},
                     {&FreeRunnerCheckPoint::lightningPowerUp, &FreeRunnerCheckPoint::lightningIcon, "Lightning"}};
        for (const auto& k : kinds) {
            checkPoint->*k.pickUp = Make(k.name, templates)->AddComponent<PowerUp>();
            checkPoint->*k.icon = engine::Sprite::Create(k.name, {}, {});
        }
        EndBuild();
        // The first frame runs the Start methods, among them the one that puts the counter on the
        // run-started list.
        Step();
    }
    // The clock override and the time scale are static and outlive the scene. The reward choice
    // leaves the time scale at 0, which would otherwise carry over into the next test.
    void TearDown() override {
        engine::Application::SetLocalNowOverride(std::nullopt);
        engine::Time::timeScale(1);
    }
    // Fixes the player's local clock. It must be called before BeginRun to decide the look, since
    // a later change has no effect on the run under way.
    static void At(int hour, int minute) {
        engine::LocalDateTime now;
        now.year = 2026;
        now.hour = hour;
        now.minute = minute;
        engine::Application::SetLocalNowOverride(now);
    }
    // Marks the tutorial as finished in the saved state; without this call before BeginRun, the
    // mode starts the tutorial in place of the reward choice.
    void TutorialDone() { PersistentManager::GetInstance()->MarkTrainingFinished(); }

    test::StoreSandbox sandbox;
    RunStartCounter* manager = nullptr;
    DayNightManager* looks = nullptr;
    TrainingManager* training = nullptr;
    FreeRunnerCheckPoint* checkPoint = nullptr;
    FreeRunnerManager* freeRunner = nullptr;
    PowerUpSpawner* spawner = nullptr;
};

struct ClockCase {
    int hour, minute;
    TimeOfDay look;
};

class FreeRunnerClockTest : public FreeRunnerTest, public testing::WithParamInterface<ClockCase> {};

// Day from 07:00 to 17:59; the look is read once and kept for the run.
TEST_P(FreeRunnerClockTest, TheLookFollowsThePlayersClockAndStaysForTheRun) {
    const ClockCase& c = GetParam();
    TutorialDone();
    At(c.hour, c.minute);
    freeRunner->SetEnvironment(2);
    freeRunner->BeginRun(spawner);
    EXPECT_EQ(looks->appliedPhase(), c.look);
    const bool day = c.look == TimeOfDay::Day;
    EXPECT_EQ(freeRunner->dayPigeon->IsFlying(), day);
    EXPECT_EQ(freeRunner->nightPigeon->IsFlying(), !day);
    // Moves the clock to the opposite half of the day, 20:00 for a day case and 12:00 for a night
    // case, so that a second reading of the clock during the restart or the second after it would
    // show as a changed look.
    At(day ? 20 : 12, 0);
    freeRunner->RestartEscape(PowerUp::BONE);
    StepSeconds(1);
    EXPECT_EQ(looks->appliedPhase(), c.look);
    EXPECT_EQ(freeRunner->CurrentTimeOfDay(), TimeOfDay::Day) << "the mode answers day whatever it shows";
}

// The pairs 6:59 and 7:00, 17:59 and 18:00 pin both limits to the minute, while 23:59 and 0:00
// show that the night runs across midnight.
INSTANTIATE_TEST_SUITE_P(Clock, FreeRunnerClockTest,
                         testing::Values(ClockCase{0, 0, TimeOfDay::Night}, ClockCase{6, 59, TimeOfDay::Night},
                                         ClockCase{7, 0, TimeOfDay::Day}, ClockCase{17, 59, TimeOfDay::Day},
                                         ClockCase{18, 0, TimeOfDay::Night}, ClockCase{23, 59, TimeOfDay::Night}));

// BeginRun goes only as far as the choice: it opens the panel and freezes scaled time, and the run
// start is held back until RestartEscape brings the chosen reward.
TEST_F(FreeRunnerTest, WithTheTutorialDoneTheRewardChoiceOpensAndNothingBeginsYet) {
    TutorialDone();
    freeRunner->SetEnvironment(1);
    freeRunner->BeginRun(spawner);
    EXPECT_TRUE(checkPoint->optionsPanel->gameObject()->activeSelf());
    EXPECT_FALSE(checkPoint->checkPointObject->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(manager->runStarts, 0);
}

TEST_F(FreeRunnerTest, AFirstFreeRunWithoutTheTutorialRunsTheTutorialInThatEnvironment) {
    At(20, 0);
    freeRunner->SetEnvironment(3);
    freeRunner->BeginRun(spawner);
    EXPECT_EQ(looks->appliedPhase(), TimeOfDay::Night) << "the look comes before the tutorial";
    EXPECT_TRUE(training->startedFromFreeRunner);
    EXPECT_EQ(training->freeRunnerLevel, 3);
    // The tutorial announces a run start itself, so the count is 1 although no reward has been
    // chosen.
    EXPECT_EQ(manager->runStarts, 1);
    EXPECT_FALSE(checkPoint->optionsPanel->gameObject()->activeSelf());
}

TEST_F(FreeRunnerTest, TheChosenRewardBeginsARunWithoutCountsOrGoal) {
    TutorialDone();
    freeRunner->SetEnvironment(2);
    freeRunner->BeginRun(spawner);
    // RestartEscape does the whole second half of the start: it takes over the pick-up and its
    // icon, closes the panel, hides the count, the target and the hint image, and announces the
    // run once.
    freeRunner->RestartEscape(PowerUp::FIRE);
    EXPECT_EQ(checkPoint->powerUpTemplate.get(), checkPoint->firePowerUp.get());
    EXPECT_EQ(checkPoint->GetIcon(), checkPoint->fireIcon);
    EXPECT_EQ(checkPoint->iconImage->sprite(), checkPoint->fireIcon);
    EXPECT_FALSE(checkPoint->optionsPanel->gameObject()->activeSelf());
    EXPECT_FALSE(checkPoint->countText->enabled());
    EXPECT_FALSE(checkPoint->targetText->enabled());
    EXPECT_FALSE(checkPoint->beginHiddenImage->enabled());
    EXPECT_EQ(checkPoint->GetLevel(), freeRunner);
    EXPECT_EQ(manager->runStarts, 1);
    // Five seconds of running would show in the count if this mode measured a distance as it goes.
    StepSeconds(5);
    EXPECT_EQ(checkPoint->CurrentCount(), 0);
}

TEST_F(FreeRunnerTest, ARewardWithoutAPickUpKeepsThePreviousAndStillBegins) {
    TutorialDone();
    freeRunner->BeginRun(spawner);
    checkPoint->SelectReward(PowerUp::EGG);
    // None of these three numbers has a pick-up among the six set up above. Each is tried with the
    // egg chosen before, so both the template and the icon must still be the egg's after every
    // call.
    for (int kind : {static_cast<int>(PowerUp::STEAM), static_cast<int>(PowerUp::SHIELD), 42}) {
        checkPoint->SelectReward(kind);
        EXPECT_EQ(checkPoint->powerUpTemplate.get(), checkPoint->eggPowerUp.get()) << kind;
        EXPECT_EQ(checkPoint->GetIcon(), checkPoint->eggIcon) << kind;
    }
    // The refused reward must not block the start, or the player would be left in the frozen
    // choice; the run begins with the egg.
    freeRunner->RestartEscape(PowerUp::STEAM);
    EXPECT_EQ(checkPoint->powerUpTemplate.get(), checkPoint->eggPowerUp.get());
    EXPECT_EQ(manager->runStarts, 1);
}

TEST_F(FreeRunnerTest, TheModeAnswersAsItsEnvironment) {
    freeRunner->SetEnvironment(3);
    EXPECT_EQ(freeRunner->LevelNumber(), 3);
    EXPECT_EQ(freeRunner->AnalyticsName(), "FreeRunner");
    EXPECT_FALSE(freeRunner->IsCompleted());
    // SetUp hands no check point to the mode, it only places both on the same controller, and no
    // run has to begin before the answer is right.
    EXPECT_EQ(freeRunner->CurrentCheckPoint(), checkPoint);
    EXPECT_EQ(checkPoint->GetDescription(), platform::Localization::GetTranslation("FreeRunnerReward"));
}

}  // namespace
}  // namespace tovrin
