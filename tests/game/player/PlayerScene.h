/*
 * Builds the scene that the runner's tests share and gives them short calls to drive and read it.
 * SetUp creates the objects between BeginBuild and EndBuild, connects the movement's references by
 * hand, lets a subclass adjust the result through Customize, and then takes the first step. After
 * that a test calls StartRun, sends swipes or manual input, and steps. Swipes reach the movement
 * through the run manager, and the two recorders keep what the movement reports back. The
 * component pointers are null until SetUp has run.
 */
#pragma once
// A small run for the runner's tests: a ground box, the runner with its controller,
// animator and movement, a chaser, the camera shaker, the glide button, and the surface
// and underground worlds. Frames are one physics step long (0.02 s).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "game/camera/CameraShake.h"
#include "game/core/Tags.h"
#include "game/player/LaneLayout.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SimpleTouchAreaButton.h"
#include "game/player/SwipeDetector.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/world/ChaserMover.h"
#include "game/world/Mover.h"
#include "game/world/UndergroundKoloSpawner.h"
#include "tests/support/RecordingPowerUps.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin_test {

// Ends the run the way the level driver does: once, taking the runner off the swipe list.
class RecordingRunManager : public TestRunManager {
public:
    void GameOver(bool caught) override {
        // A second end while the first is in force is dropped, so the list can't grow past one
        // entry until the flag is cleared.
        if (gameOverInForce) return;
        gameOverInForce = true;
        gameOvers.push_back(caught);
        // The reference is filled in only near the end of SetUp, so it is checked before use.
        if (tovrin::PlayerMovement* m = movement.get()) {
            m->StopListeningForSwipes();
            m->runOver = true;
        }
    }

    // Holds the argument of each accepted game over: false for a crash, true for a capture.
    std::vector<bool> gameOvers;
    bool gameOverInForce = false;
    engine::Ref<tovrin::PlayerMovement> movement;
};

class PlayerScene : public tovrin_test::SceneFixture {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kRunSpeed = 40.0f;

    // The frame length and the input source are in place before SetUp, so they already hold for
    // its first step. The input member has its initializer run before this body, so a valid
    // pointer is added here.
    PlayerScene() {
        SetFrameLength(kStep);
        engine::InputSystem::Get().AddSource(input);
    }

    void SetUp() override {
        BeginBuild();
        auto* controllerObject = Make("GameController");
        controllerObject->tag(tovrin::tags::kGameController);
        runManager = controllerObject->AddComponent<RecordingRunManager>();
        powerUps = controllerObject->AddComponent<RecordingPowerUps>();

        auto* ground = Make("Ground");
        // The box is 1 unit high with its centre at -0.5, so its top is at y = 0. The height
        // checks in the tests count from there.
        ground->AddComponent<engine::BoxCollider>(engine::Vector3{400, 1, 400}, engine::Vector3{0, -0.5f, 0});

        surfaceWorld = Make("SurfaceWorld")->AddComponent<tovrin::Mover>();
        runManager->mActiveWorld = surfaceWorld->gameObject();
        auto* underground = Make("UndergroundWorld");
        undergroundWorld = underground->AddComponent<tovrin::Mover>();
        // The underground world and its spawner start switched off, so a test that finds them
        // active knows the dive woke them.
        underground->SetActive(false);
        auto* kolo = Make("UndergroundKolo");
        undergroundKolo = kolo->AddComponent<tovrin::UndergroundKoloSpawner>();
        kolo->SetActive(false);

        swipeDetector = Make("TouchInput")->AddComponent<tovrin::SwipeDetector>();
        // Fixed here so that tests which move a touch know how far it must go to count as a swipe.
        swipeDetector->minSwipeDistance = 50;
        swipeDetector->axisRatio = 1;

        chaser = Make("Farmer")->AddComponent<tovrin::ChaserMover>();
        shaker = Make("MainCamera")->AddComponent<tovrin::CameraShake>();

        auto* buttonObject = Make("GlideButton");
        glideButton = buttonObject->AddComponent<engine::Button>();
        glideArea = buttonObject->AddComponent<tovrin::SimpleTouchAreaButton>();
        // Starts hidden, so a glide button that is showing must have been brought up during the
        // test.
        buttonObject->SetActive(false);

        runner = Make("Tovrin");
        runner->tag(tovrin::tags::kTovrin);
        auto* body = runner->AddComponent<engine::CharacterController>();
        body->center({0, 1, 0});
        animator = runner->AddComponent<engine::Animator>(tovrin::TovrinAnimationManager::CharacterController());
        runner->AddComponent<tovrin::TovrinAnimationManager>();
        auto* slide = Make("SlideCollider", runner);
        slideCollider = slide->AddComponent<engine::BoxCollider>(engine::Vector3{1, 1, 1}, engine::Vector3{0, 1.5f, 0});
        slideCollider->isTrigger(true);

        movement = runner->AddComponent<tovrin::PlayerMovement>();
        movement->moveScale = 1;
        movement->laneChangeSpeed = 1 / kStep;  // reaches the lane centre in one step
        // A round number that keeps expected drift easy to work out: a smoothed tilt of 0.12 gives
        // 1.2 units per second.
        movement->glideSideSpeed = 10;
        movement->tiltSmoothing = 5;
        movement->cameraShake = shaker;
        movement->slideCollider = slideCollider;
        movement->glideButton = glideButton;
        movement->undergroundMover = undergroundWorld;
        movement->undergroundKoloSpawner = undergroundKolo;
        movement->chaser = chaser;
        // Lets GameOver reach the movement. Without it the run would be recorded as over while
        // swipes still came through.
        runManager->movement = movement;
        // Comes after all the wiring, so an override can read or replace anything set above, and
        // before EndBuild, so its objects are part of the scene when it wakes.
        Customize();
        EndBuild();
        Step();  // starts
    }

    // Scene changes a test needs before the scene wakes.
    virtual void Customize() {}

    // The state and the speed are set before the notifications, so listeners that read them find
    // the new run's values.
    void StartRun() {
        runManager->EnterState(tovrin::GameManager::RUNNING);
        runManager->runSpeed = kRunSpeed;
        runManager->NotifyRunStarted();
        runManager->NotifySpeedChanged();
    }

    // Goes past the touch detector and hands the direction straight to the listeners. It takes no
    // step, so tests can check a swipe's immediate effect apart from the movement that follows.
    void Swipe(tovrin::SwipeDirection direction) { runManager->NotifySwipe(direction); }

    float Y() const { return runner->transform()->position().y; }
    float X() const { return runner->transform()->position().x; }

    void StepUntilAirborne(int limit = 50) {
        // A height above 1 counts as being in the air. After the limit, 1 s by default, the helper
        // returns without a failure, so a test that depends on the height should check it.
        for (int i = 0; i < limit && Y() <= 1; ++i) Step();
    }
    // Stops on the first frame whose physics step found the ground.
    void StepUntilLanded(int limit = 200) {
        // Takes no step at all if the runner is already down. The default limit is 4 s, and here
        // too reaching it raises no failure.
        for (int i = 0; i < limit && Y() > 1; ++i) Step();
    }

    // Shared with the input system, which was given the same object as a source, so presses made
    // through this pointer are what the scene reads.
    std::shared_ptr<engine::ManualInput> input = std::make_shared<engine::ManualInput>();
    RecordingRunManager* runManager = nullptr;
    RecordingPowerUps* powerUps = nullptr;
    tovrin::Mover* surfaceWorld = nullptr;
    tovrin::Mover* undergroundWorld = nullptr;
    tovrin::UndergroundKoloSpawner* undergroundKolo = nullptr;
    tovrin::SwipeDetector* swipeDetector = nullptr;
    tovrin::ChaserMover* chaser = nullptr;
    tovrin::CameraShake* shaker = nullptr;
    engine::Button* glideButton = nullptr;
    tovrin::SimpleTouchAreaButton* glideArea = nullptr;
    engine::GameObject* runner = nullptr;
    engine::Animator* animator = nullptr;
    engine::BoxCollider* slideCollider = nullptr;
    tovrin::PlayerMovement* movement = nullptr;
};

}  // namespace tovrin_test
