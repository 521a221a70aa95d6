/*
 * Checks what farmers and other chasers do at the run start and when they catch the runner. The
 * first test builds a small scene of its own and replaces the farmer between two runs. The others
 * call Build for the runner, audio and run manager, then MakeCapturingChaser for a chaser, in that
 * order, because the chaser is given the runner's animation. Touch and Leave then move the current
 * chaser onto a target and away again, and the results are read from animator states and recorded
 * sounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/world/ChaserMover.h"
#include "game/world/FarmerAnimationManager.h"
#include "game/world/FarmerController.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Animator;
using engine::GameObject;
using engine::Vector3;
using tovrin::FarmerAnimationManager;
using tovrin::FarmerController;

class CountingFarmer : public FarmerAnimationManager {
public:
    void OnRunStarted() override {
        ++runStarts;
        // The real handler still runs after the count, so the tests can also check the trigger it
        // sets.
        FarmerAnimationManager::OnRunStarted();
    }
    int runStarts = 0;
};

// The run manager, the world audio with the three capture clips, the runner with its
// animation, and a chaser of the kind asked for, out of the runner's reach.
class FarmerScene : public tovrin_test::SceneFixture {
protected:
    // One physics step per frame, so every move in or out of reach is seen.
    FarmerScene() { SetFrameLength(0.02); }

    // Called by the tests themselves instead of from SetUp, because the run start test makes its
    // own smaller scene.
    void Build() {
        BeginBuild();
        GameObject* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        runManager = controller->AddComponent<tovrin_test::TestRunManager>();
        audio = Make("WorldAudio")->AddComponent<tovrin::WorldAudioManager>();
        const char* clips[] = {"FarmerCapture", "DogCapture", "HyenaCapture"};
        // The slot order matters: the capture test expects farmer, dog and hyena to play slots 0,
        // 1 and 2.
        for (std::size_t i = 0; i < 3; ++i) audio->captureClips[i] = engine::AudioClip::Create(clips[i], 1);

        runner = Make("Tovrin");
        runner->tag(tovrin::tags::kTovrin);
        // The runner's collider is solid and the chaser's is a trigger, so the two can overlap
        // without pushing each other apart.
        runner->AddComponent<engine::BoxCollider>(Vector3{4, 8, 4});
        runner->AddComponent<engine::Rigidbody>()->isKinematic(true);
        runnerAnimator = runner->AddComponent<Animator>(tovrin::TovrinAnimationManager::CharacterController());
        runnerAnimation = runner->AddComponent<tovrin::TovrinAnimationManager>();
        EndBuild();
        Step();
    }

    // A chaser with its grip, out of the runner's reach.
    FarmerController* MakeCapturingChaser(FarmerController::ChaserKind kind) {
        BeginBuild();
        // Replaces the chaser that Touch and Leave move, so they act on the latest one made. Build
        // must have run before, or the grip would get a null runner animation.
        farmer = MakeFarmer("Chaser", {0, 0, -60});
        auto* grip = farmer->AddComponent<FarmerController>();
        grip->chaserKind = kind;
        grip->tovrinAnimationManager = runnerAnimation;
        grip->captureSource = farmer->AddComponent<engine::AudioSource>();
        // Switched off before the build ends, so the source does not start by itself and the
        // capture clip is the one sound expected.
        grip->captureSource->playOnAwake(false);
        EndBuild();
        Step();
        return grip;
    }

    // Adds no FarmerAnimationManager, so a caller can put CountingFarmer on the object without a
    // second one beside it. Callers wrap it in BeginBuild and EndBuild.
    GameObject* MakeFarmer(const std::string& name, const Vector3& at) {
        GameObject* go = Make(name);
        go->tag(tovrin::tags::kChaser);
        go->transform()->position(at);
        go->AddComponent<engine::BoxCollider>(Vector3{8, 8, 8})->isTrigger(true);
        go->AddComponent<engine::Rigidbody>()->isKinematic(true);
        go->AddComponent<Animator>(FarmerAnimationManager::FarmerStates());
        go->AddComponent<tovrin::ChaserMover>()->isMoving = true;
        return go;
    }

    void Touch(GameObject* other) {
        // The chaser jumps straight onto the target and one physics step reports the contact. The
        // target does not move, so Leave needs to put back only the chaser.
        farmer->transform()->position(other->transform()->position());
        Step();
    }
    void Leave() {
        farmer->transform()->position({0, 0, -60});
        Step();
    }

    tovrin_test::TestRunManager* runManager = nullptr;
    tovrin::WorldAudioManager* audio = nullptr;
    GameObject* runner = nullptr;
    Animator* runnerAnimator = nullptr;
    tovrin::TovrinAnimationManager* runnerAnimation = nullptr;
    GameObject* farmer = nullptr;
    engine::AudioRecorder sounds;
};

TEST_F(FarmerScene, EveryRunStartSetsEachLiveFarmerOff) {
    BeginBuild();
    GameObject* controller = Make("GameController");
    runManager = controller->AddComponent<tovrin_test::TestRunManager>();
    auto* first = MakeFarmer("Farmer", {})->AddComponent<CountingFarmer>();
    EndBuild();
    Step();
    runManager->NotifyRunStarted();
    EXPECT_EQ(first->runStarts, 1);
    EXPECT_TRUE(first->GetComponent<Animator>()->IsTriggerSet(FarmerAnimationManager::kStartGame));

    // A restart brings a new farmer; the old one is gone with its scene.
    engine::Destroy(first->gameObject());
    BeginBuild();
    auto* second = MakeFarmer("Farmer", {})->AddComponent<CountingFarmer>();
    EndBuild();
    Step();
    runManager->NotifyRunStarted();
    // A count of one shows that the new farmer was registered, and only once, although the manager
    // had already announced a run before it existed.
    EXPECT_EQ(second->runStarts, 1);
    EXPECT_TRUE(second->GetComponent<Animator>()->IsTriggerSet(FarmerAnimationManager::kStartGame));
}

TEST_F(FarmerScene, EachChaserKindCarriesTheRunnerOffItsOwnWayOnTheFirstContactOnly) {
    using Kind = FarmerController::ChaserKind;
    struct Case {
        Kind kind;
        const char* runnerState;
        const char* clip;
    };
    // The hyena shares the runner's carried state with the dog but has its own clip, so state and
    // sound are checked separately.
    const Case cases[] = {
        {Kind::FARMER, "CarriedByFarmer", "FarmerCapture"},
        {Kind::DOG, "CarriedByDog", "DogCapture"},
        {Kind::HYENA, "CarriedByDog", "HyenaCapture"},
    };
    Build();
    // Has a collider and a body like the runner but not its tag. It stands at z = 40, clear of the
    // runner at the origin and of the chaser's place at -60.
    GameObject* stranger = Make("Stranger");
    stranger->transform()->position({0, 0, 40});
    stranger->AddComponent<engine::BoxCollider>(Vector3{4, 4, 4});
    stranger->AddComponent<engine::Rigidbody>()->isKinematic(true);
    for (const Case& c : cases) {
        // A catch is final for a chaser, so each kind gets a fresh one.
        FarmerController* farmerController = MakeCapturingChaser(c.kind);
        sounds.Clear();
        const std::string kind = c.clip;
        Touch(stranger);
        EXPECT_FALSE(farmerController->HasCaught()) << kind << ": only the runner is caught";
        Leave();

        Touch(runner);
        EXPECT_TRUE(farmerController->HasCaught()) << kind;
        EXPECT_TRUE(farmer->GetComponent<Animator>()->IsInState("CarryingAway")) << kind;
        EXPECT_TRUE(runnerAnimator->IsInState(c.runnerState)) << kind;
        EXPECT_FALSE(farmer->GetComponent<tovrin::ChaserMover>()->enabled()) << kind << ": the chaser stops";
        auto played = sounds.Played();
        // Asserted rather than expected, because the lines below read the first element and would
        // go out of bounds on an empty list.
        ASSERT_EQ(played.size(), 1u) << kind;
        EXPECT_EQ(played[0].clipName, c.clip);
        EXPECT_EQ(played[0].kind, engine::AudioRecorder::Kind::OneShot);
        EXPECT_FLOAT_EQ(played[0].volume, 0.5f);

        // Takes the runner out of the carried state, so a second catch would be visible. It also
        // matters for the next row: dog and hyena share a state, and the hyena's must not be left
        // over from the dog.
        runnerAnimator->Play("Run");
        Leave();
        Touch(runner);
        EXPECT_FALSE(runnerAnimator->IsInState(c.runnerState)) << kind << ": a second contact does nothing";
        EXPECT_EQ(sounds.Played().size(), 1u) << kind;
        Leave();
        engine::Destroy(farmer);
        Step();
    }
}

TEST_F(FarmerScene, WithSoundEffectsOffTheCaptureIsSilent) {
    Build();
    FarmerController* farmerController = MakeCapturingChaser(FarmerController::ChaserKind::FARMER);
    audio->SetSfxMuted(true);
    sounds.Clear();
    Touch(runner);
    EXPECT_TRUE(farmerController->HasCaught());
    // The catch itself still happens. The clip is not played at all, unlike a sound started on a
    // muted source, which would be recorded here.
    EXPECT_TRUE(sounds.Played().empty());
}

}  // namespace
