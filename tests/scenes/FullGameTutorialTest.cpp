// The first-run course in the real game scene on a fresh folder: its start, its places and
// lessons, the crash that rewinds one place, the breaks, a quit, and the hand-back to level 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/WorldAudioManager.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/core/Tags.h"
#include "game/hud/InformationPanelManager.h"
#include "game/levels/Level.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/KoloMeter.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/powerups/ThrowAble.h"
#include "game/track/ObjectPooler.h"
#include "game/tutorial/TrainingManager.h"
#include "game/tutorial/TrainingObstalce.h"
#include "platform/Localization.h"
#include "scenes/FullGameScene.h"
#include "scenes/FullGameValues.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using namespace tovrin;

// Seconds after a place: the sleeping spawn loop then wakes between the fade and the restart.
constexpr double kLateHit = 1.2;

class FullGameTutorialTest : public SceneFixture {
protected:
    // A fresh folder but for the level's intro, so level 1's start meets the course at once.
    void Launch() {
        SharedPreferences::SetGameOpeningFirstTime(true);
        SharedPreferences::SetLevel1IntroVideoShown();
        engine::Random::InitState(7);
        scenes::RegisterGameScenes();
        engine::InputSystem::Get().AddSource(finger);
        engineInstance->LoadSceneNow(scenes::kFullGameScene);
        Step();
        driver = dynamic_cast<Level1GameManager*>(GameManager::instance.get());
        ASSERT_NE(driver, nullptr);
        training = driver->GetComponent<TrainingManager>();
        ASSERT_NE(training, nullptr);
        runner = engine::GameObject::Find(objects::kTovrin);
        driver->StartLevel(1);
        Step();
    }

    bool Tap(std::string_view control) { return TapControl(*finger, control); }

    std::vector<TrainingObstalce*> Placed() const {
        std::vector<TrainingObstalce*> out;
        for (engine::GameObject* root : driver->gameObject()->scene()->GetRootGameObjects()) {
            auto* placed = root->GetComponent<TrainingObstalce>();
            if (placed && root->activeInHierarchy()) out.push_back(placed);
        }
        return out;
    }
    // Each placed obstacle answered, as a player who never misses.
    void Disarm() {
        for (TrainingObstalce* placed : Placed()) placed->hit = true;
    }
    // Counted in frames: an open panel holds game time.
    void StepDisarmed(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Disarm();
            Step();
        }
    }
    // The newest place, live again for the contact a test makes.
    TrainingObstalce* Armed() const {
        TrainingObstalce* newest = Newest();
        if (newest) newest->hit = false;
        return newest;
    }
    int LiveKolo() const {
        int count = 0;
        for (engine::GameObject* root : driver->gameObject()->scene()->GetRootGameObjects()) {
            if (root->name().starts_with(objects::kTrainingKolo) && root->activeSelf()) ++count;
        }
        return count;
    }
    std::string HintState() const {
        engine::GameObject* overlay = engine::GameObject::Find(objects::kTrainingHintOverlay);
        return overlay ? overlay->GetComponent<engine::Animator>()->GetCurrentStateName() : "";
    }
    const engine::Animator& RunnerAnimator() const { return *runner->GetComponent<engine::Animator>(); }
    InformationPanelManager* Panel() const { return InformationPanelManager::Instance(); }
    bool PanelOpen() const { return Panel() && Panel()->gameObject()->activeInHierarchy(); }
    engine::Collider& RunnerBody() const { return *runner->GetComponent<engine::Collider>(); }
    PowerUpSpawner* Drops() const { return driver->powerUpSpawner.get(); }
    KoloMeter* Meter() const { return driver->koloMeter.get(); }
    engine::GameObject* SpawnerObject() const { return training->spawnPoint->gameObject(); }
    // The newest place on the track.
    TrainingObstalce* Newest() const {
        const auto placed = Placed();
        return placed.empty() ? nullptr : placed.back();
    }
    // Steps until the course has made `index` places (the meter's panel put away).
    void PlayTo(int index) {
        while (training->StepIndex() < index) {
            if (PanelOpen()) Tap(objects::kInformationPanelOk);
            StepDisarmed(0.1);
        }
    }

    test::StoreSandbox sandbox;
    std::shared_ptr<engine::ManualInput> finger = std::make_shared<engine::ManualInput>();
    Level1GameManager* driver = nullptr;
    TrainingManager* training = nullptr;
    engine::GameObject* runner = nullptr;
};

TEST_F(FullGameTutorialTest, WithTrainingFinishedStoredLevelOneBeginsItsCheckpoint) {
    SharedPreferences::SetTrainingFinished();
    Launch();
    EXPECT_TRUE(training->IsTrainingDone());
    EXPECT_FALSE(training->IsRunning());
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(SpawnerObject()->activeSelf());
    ASSERT_NE(driver->GetCurrentLevel(), nullptr);
    EXPECT_NE(driver->GetCurrentLevel()->CurrentCheckPoint(), nullptr);
}

TEST_F(FullGameTutorialTest, AFreshFolderStartsTheCourseInsteadOfTheCheckpoint) {
    Launch();
    EXPECT_TRUE(training->IsRunning());
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    EXPECT_GT(driver->runSpeed, 0);
    EXPECT_TRUE(Drops()->IsPaused());
    EXPECT_FALSE(SpawnerObject()->activeSelf());
    EXPECT_TRUE(runner->GetComponent<PlayerMovement>()->edgeBumpHarmless);
    ASSERT_EQ(Placed().size(), 1u) << "the first place comes at once";
    EXPECT_EQ(training->StepIndex(), 1);
    EXPECT_EQ(HintState(), "JumpHint");
    // The course has no distance score.
    const int distance = driver->GetDistanceScore();
    StepDisarmed(1.0);
    EXPECT_EQ(driver->GetDistanceScore(), distance);

    // A second start runs no second loop: the next place still comes one interval after the first.
    training->StartTraining();
    EXPECT_EQ(training->StepIndex(), 1);
    StepDisarmed(scenes::kScene.tutorial.spawnInterval - 1.1);
    EXPECT_EQ(training->StepIndex(), 1);
    StepDisarmed(0.2);
    EXPECT_EQ(training->StepIndex(), 2);
}

TEST_F(FullGameTutorialTest, ThePlacesTeachTheJumpTheLaneTheMeterAndTheBone) {
    Launch();
    const float saved = Meter()->koloIncrement;
    // An up swipe at the jump's place stops its hint.
    driver->NotifySwipe(SwipeDirection::Up);
    Step();
    EXPECT_EQ(HintState(), "Hidden");

    PlayTo(2);
    EXPECT_EQ(HintState(), "LeftHint");
    EXPECT_EQ(Meter()->koloIncrement, 15);
    const int rainedAtStart = LiveKolo();
    StepDisarmed(1.05);
    EXPECT_GE(LiveKolo() - rainedAtStart, 2) << "a Kolo every half second";
    // Only a left swipe stops the lane hint.
    driver->NotifySwipe(SwipeDirection::Up);
    Step();
    EXPECT_EQ(HintState(), "LeftHint");
    driver->NotifySwipe(SwipeDirection::Left);
    Step();
    EXPECT_EQ(HintState(), "Hidden");

    // The meter's place: its panel holds the loop until OK.
    while (training->StepIndex() < 3) StepDisarmed(0.1);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Panel()->messageText->text(), platform::Localization::GetTranslation("ScaffoldingKoloMeter"));
    StepDisarmed(2 * scenes::kScene.tutorial.spawnInterval);
    EXPECT_EQ(training->StepIndex(), 3);
    ASSERT_TRUE(Tap(objects::kInformationPanelOk));

    // A bone pick-up gives the meter back its own rate and tells how to throw.
    driver->NotifyBoneCollected();
    EXPECT_EQ(Meter()->koloIncrement, saved);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Panel()->messageText->text(),
              platform::Localization::GetTranslation("ScaffoldingTapScreenToThrowLebombo"));
    ASSERT_TRUE(Tap(objects::kInformationPanelOk));
    SharedPreferences::SetBoneTapTrainingComplete(true);
}

TEST_F(FullGameTutorialTest, AHitAtTheSecondPlaceStopsFadesAndRewindsOnePlace) {
    Launch();
    auto* audio = WorldAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    PlayTo(2);
    StepDisarmed(kLateHit);
    ASSERT_GT(LiveKolo(), 0);
    const float speed = driver->runSpeed;
    TrainingObstalce* hitOne = Armed();
    ASSERT_NE(hitOne, nullptr);
    engine::Ref<TrainingObstalce> hitRef(hitOne);
    auto* movement = runner->GetComponent<PlayerMovement>();
    // The runner's sources, in the order the audio manager binds them.
    const auto playerSource = [&](WorldAudioManager::PlayerSource which) {
        return runner->GetComponents<engine::AudioSource>()[static_cast<std::size_t>(which)];
    };

    hitOne->OnCharacterOrProjectileContact(RunnerBody());
    // At once: the world and the runner stop.
    EXPECT_TRUE(training->IsCrashed());
    EXPECT_EQ(training->CrashCount(), 1);
    EXPECT_TRUE(playerSource(WorldAudioManager::kCrash)->isPlaying());
    EXPECT_FALSE(playerSource(WorldAudioManager::kRunLoop)->isPlaying());
    EXPECT_TRUE(RunnerAnimator().GetBool("Collision"));
    EXPECT_TRUE(RunnerAnimator().GetBool("IsDead"));
    EXPECT_FALSE(driver->IsDead()) << "the course's crash is no game over";
    EXPECT_TRUE(movement->trainingLock);
    EXPECT_EQ(driver->runSpeed, 0);
    EXPECT_TRUE(driver->mHoldSpeed);
    // Another contact meanwhile rewinds nothing more.
    for (TrainingObstalce* other : Placed()) other->OnCharacterOrProjectileContact(RunnerBody());
    EXPECT_EQ(training->CrashCount(), 1);

    StepSeconds(1.95);
    EXPECT_EQ(training->StepIndex(), 2);
    EXPECT_FALSE(engine::GameObject::Find(objects::kTrainingBlackPanel));
    StepSeconds(0.1);
    // At 2 s: black, the rained Kolo gone, one place back.
    engine::GameObject* black = engine::GameObject::Find(objects::kTrainingBlackPanel);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->GetComponent<engine::Animator>()->GetCurrentStateName(), "FadeBlack");
    EXPECT_EQ(LiveKolo(), 0);
    EXPECT_EQ(training->StepIndex(), 1);
    EXPECT_TRUE(hitRef);

    StepSeconds(0.5);
    // At 2.5 s: the hit obstacle gone, the runner and the world going again, the place again.
    EXPECT_FALSE(hitRef);
    EXPECT_FALSE(RunnerAnimator().GetBool("IsDead"));
    EXPECT_FALSE(movement->trainingLock);
    EXPECT_TRUE(playerSource(WorldAudioManager::kRunLoop)->isPlaying());
    EXPECT_EQ(driver->runSpeed, speed);
    EXPECT_FALSE(driver->mHoldSpeed);
    EXPECT_FALSE(training->IsCrashed());
    EXPECT_FALSE(engine::GameObject::Find(objects::kTrainingBlackPanel));
    EXPECT_EQ(training->StepIndex(), 2);
    EXPECT_EQ(HintState(), "LeftHint");
    EXPECT_EQ(Meter()->koloIncrement, 15);
}

TEST_F(FullGameTutorialTest, AHitAtTheThirdPlaceKeepsTheRainedKolo) {
    Launch();
    PlayTo(3);
    ASSERT_TRUE(Tap(objects::kInformationPanelOk));
    // Late enough that the loop wakes during the crash, so the rewound place comes at its end.
    StepDisarmed(kLateHit);
    Armed()->OnCharacterOrProjectileContact(RunnerBody());
    const int rained = LiveKolo();
    ASSERT_GT(rained, 0);
    StepSeconds(2.05);
    EXPECT_EQ(LiveKolo(), rained);
    EXPECT_EQ(training->StepIndex(), 2);
    StepSeconds(0.5);
    EXPECT_EQ(training->StepIndex(), 3);
    EXPECT_TRUE(PanelOpen()) << "the meter's place shows its panel again";
}

TEST_F(FullGameTutorialTest, GoneKoloAndAGoneObstacleAreSkippedByTheCrash) {
    Launch();
    PlayTo(2);
    StepDisarmed(1.0);
    TrainingObstalce* hitOne = Armed();
    hitOne->OnCharacterOrProjectileContact(RunnerBody());
    // Meanwhile a rained Kolo and the hit obstacle leave the scene.
    for (engine::GameObject* root : driver->gameObject()->scene()->GetRootGameObjects()) {
        if (root->name().starts_with(objects::kTrainingKolo)) {
            engine::Destroy(root);
            break;
        }
    }
    engine::Destroy(hitOne->gameObject());
    StepSeconds(2.6);
    EXPECT_FALSE(training->IsCrashed());
    EXPECT_EQ(training->StepIndex(), 2);
    EXPECT_EQ(log.Count("error"), 0);
}

TEST_F(FullGameTutorialTest, AShieldOrAProjectileBreaksTheObstacleWithoutACrash) {
    Launch();
    auto* powerUps = driver->GetComponent<PowerUpManager>();
    powerUps->SetShieldActive(true);
    TrainingObstalce* first = Armed();
    first->OnCharacterOrProjectileContact(RunnerBody());
    EXPECT_FALSE(training->IsCrashed());
    EXPECT_EQ(training->CrashCount(), 0);
    StepSeconds(2.4);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "switched off 2.5 s after the break";
    powerUps->SetShieldActive(false);

    PlayTo(2);
    TrainingObstalce* second = Armed();
    ThrowAble* bone = ObjectPooler::Instance()->bonePool().instances.front().get();
    bone->gameObject()->SetActive(true);
    second->OnCharacterOrProjectileContact(*bone->GetComponent<engine::Collider>());
    EXPECT_TRUE(second->hit);
    EXPECT_FALSE(bone->gameObject()->activeSelf());
    EXPECT_EQ(training->CrashCount(), 0);
}

TEST_F(FullGameTutorialTest, AQuitDuringACrashStopsIt) {
    Launch();
    PlayTo(2);
    Armed()->OnCharacterOrProjectileContact(RunnerBody());
    ASSERT_TRUE(training->IsCrashed());
    StepSeconds(1.0);
    driver->NotifyRunQuit();
    StepSeconds(3);
    EXPECT_EQ(training->StepIndex(), 2) << "no rewind after the quit";
    EXPECT_FALSE(training->IsCrashed());
    EXPECT_FALSE(Drops()->IsPaused());
}

TEST_F(FullGameTutorialTest, TheFinishStoresTheTutorialAndHandsTheRunToLevelOne) {
    Launch();
    const float saved = Meter()->koloIncrement;
    const int places = static_cast<int>(std::size(scenes::kTrainingCourse));
    while (training->IsRunning()) {
        if (PanelOpen()) Tap(objects::kInformationPanelOk);
        StepDisarmed(0.1);
        ASSERT_LT(engine::Time::frameCount(), 120 * 60) << "the course never ended";
    }
    EXPECT_EQ(training->PlacesMade(), places);
    EXPECT_TRUE(training->IsTrainingDone());
    EXPECT_FALSE(Drops()->IsPaused());
    EXPECT_TRUE(SpawnerObject()->activeSelf());
    EXPECT_EQ(Meter()->koloIncrement, saved);
    EXPECT_FALSE(engine::GameObject::Find(objects::kTrainingHintOverlay));
    EXPECT_FALSE(runner->GetComponent<PlayerMovement>()->edgeBumpHarmless);
    // On disk at once: a new launch would skip the course.
    sandbox.Relaunch();
    EXPECT_TRUE(SharedPreferences::GetTrainingFinished());
    ASSERT_NE(driver->GetCurrentLevel(), nullptr);
    EXPECT_EQ(driver->GetCurrentLevel()->LevelNumber(), 1);
    const CheckPoint* checkPoint = driver->GetCurrentLevel()->CurrentCheckPoint();
    ASSERT_NE(checkPoint, nullptr);
    EXPECT_EQ(checkPoint->checkpointIndex, 0);

    // A training obstacle still on the track is harmless now.
    for (TrainingObstalce* placed : Placed()) {
        placed->hit = false;
        placed->OnCharacterOrProjectileContact(RunnerBody());
    }
    StepSeconds(0.5);
    EXPECT_FALSE(training->IsCrashed());
    EXPECT_GT(driver->runSpeed, 0);
    EXPECT_TRUE(SpawnerObject()->activeSelf());
}

}  // namespace
}  // namespace tovrin_test
