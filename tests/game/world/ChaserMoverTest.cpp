/*
 * Checks how a chaser travels with the run speed, how its timed close window opens and ends, and
 * when it breaks obstacles. The fixture builds one chaser and a run manager, and the tests drive
 * them by notifying the manager, stepping frames and reading back positions or an animator
 * trigger. Speeds go in through NotifySpeed and come back out as distance through TravelPerSecond.
 * The last test uses a different scene, where the level driver destroys two of three chasers and
 * then sends its run events.
 */
#include "game/world/ChaserMover.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tags.h"
#include "game/levels/Level1GameManager.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleAnimationManager.h"
#include "tests/support/TestRunManager.h"
#include "tests/game/track/TrackScene.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using tovrin::ChaserMover;

// Nothing here leads out of Standing on the Destroy trigger, so once set the trigger stays set and
// BrokenOnContact can still read it after the step.
std::shared_ptr<const engine::AnimatorController> BreakableStates() {
    auto c = std::make_shared<engine::AnimatorController>("Breakable");
    c->AddTrigger("Destroy");
    c->AddState("Standing", 1.0f, true);
    return c;
}

// The chaser with its reach and a body, and a run manager to tell it of the run. One fixed
// step per frame.
class ChaserMoverTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        SetFrameLength(0.02);
        BeginBuild();
        GameObject* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        runManager = controller->AddComponent<tovrin_test::TestRunManager>();
        GameObject* farmer = Make("Farmer");
        farmer->tag(tovrin::tags::kChaser);
        farmer->AddComponent<engine::BoxCollider>(Vector3{8, 8, 8})->isTrigger(true);
        body = farmer->AddComponent<engine::Rigidbody>();
        body->isKinematic(true);
        chaser = farmer->AddComponent<ChaserMover>();
        // Set by hand because the fixture never announces a run start; without it the speed tests
        // would measure a standing chaser.
        chaser->isMoving = true;
        EndBuild();
        Step();
    }

    float Z() const { return chaser->transform()->position().z; }
    // Fifty frames of 0.02 s make one second of game time. The result is signed along world z, so
    // a chaser running forward unrotated gives a positive number.
    float TravelPerSecond() {
        const float before = Z();
        Step(50);
        return Z() - before;
    }
    void NotifySpeed(float speed) {
        // The speed must be stored first: the notification carries no value, so whatever the
        // manager holds at that moment is what goes out.
        runManager->runSpeed = speed;
        runManager->NotifySpeedChanged();
    }

    // An obstacle away from the chaser; `part` puts the collider on a child of that tag.
    GameObject* MakeObstacle(const std::string& tag, bool onPart) {
        BeginBuild();
        GameObject* root = Make("Rock");
        root->transform()->position({0, 0, 200});
        // With onPart the root keeps the plain Obstacle tag and has no collider, so the contact
        // comes from the child while the animator to be triggered sits on the root. The chaser has
        // to get from the touched part to that animator.
        root->tag(onPart ? "Obstacle" : tag);
        root->AddComponent<engine::Animator>(BreakableStates());
        root->AddComponent<tovrin::ObstacleAnimationManager>();
        root->AddComponent<tovrin::Obstacle>();
        GameObject* touching = root;
        if (onPart) {
            touching = Make("Part", root);
            touching->tag(tag);
        }
        touching->AddComponent<engine::BoxCollider>(Vector3{4, 4, 4})->isTrigger(true);
        EndBuild();
        Step();
        return root;
    }
    // Moves the obstacle into the chaser's reach and reports whether it played its destroy.
    bool BrokenOnContact(GameObject* rock) {
        // The obstacle comes to the chaser, not the reverse, so this works with a chaser that has
        // no speed. The obstacle stays there afterwards, which is why the callers make a fresh one
        // per contact.
        rock->transform()->position(chaser->transform()->position());
        Step();
        return rock->GetComponent<engine::Animator>()->IsTriggerSet("Destroy");
    }

    tovrin_test::TestRunManager* runManager = nullptr;
    engine::Rigidbody* body = nullptr;
    ChaserMover* chaser = nullptr;
};

TEST_F(ChaserMoverTest, TheCloseWindowLastsFiveSecondsOfGameTimeAndIsNotLengthened) {
    SetFrameLength(0.05);
    EXPECT_FALSE(chaser->IsClose());
    const double start = engine::Time::time();
    chaser->BeginCloseWindow();
    EXPECT_TRUE(chaser->IsClose());
    while (engine::Time::time() < start + 3 - 1e-6) Step();
    // Three seconds in, a window that restarted would now run until 8 s instead of 5 s.
    chaser->BeginCloseWindow();
    engine::Time::timeScale(0);
    Step(200);  // ten real seconds of pause
    EXPECT_TRUE(chaser->IsClose()) << "a pause holds the window";
    engine::Time::timeScale(1);
    while (engine::Time::time() < start + 4.9) Step();
    EXPECT_TRUE(chaser->IsClose());
    // Four frames of 0.05 s carry the clock from about 4.9 s to about 5.1 s, just past the end of
    // the window.
    Step(4);
    EXPECT_FALSE(chaser->IsClose()) << "closed at 5 s, the bump at 3 s did not lengthen it";
    chaser->BeginCloseWindow();
    EXPECT_TRUE(chaser->IsClose()) << "a new window after the last one closed";
}

TEST_F(ChaserMoverTest, ItRunsOnAtItsLastSpeedWhenTheRunSpeedFallsToZero) {
    NotifySpeed(40);
    EXPECT_NEAR(TravelPerSecond(), 40, 1e-3);
    // The zero is dropped rather than stored: the travel stays at 40 and GetSpeed still answers
    // 40.
    NotifySpeed(0);
    EXPECT_NEAR(TravelPerSecond(), 40, 1e-3);
    EXPECT_EQ(chaser->GetSpeed(), 40);
}

TEST_F(ChaserMoverTest, ItRunsAlongItsOwnForwardAxis) {
    // A quarter turn about y points the forward axis along world x, so one second at speed 10 ends
    // at x = 10 with z unchanged.
    chaser->transform()->rotation(engine::Quaternion::Euler(0, 90, 0));
    NotifySpeed(10);
    Step(50);
    EXPECT_NEAR(chaser->transform()->position().x, 10, 1e-3);
    EXPECT_NEAR(Z(), 0, 1e-3);
}

TEST_F(ChaserMoverTest, WithoutMotionItStandsAndItsBodyIsHeldStillEveryStep) {
    chaser->isMoving = false;
    NotifySpeed(40);
    for (int i = 0; i < 5; ++i) {
        // The push is repeated before each step, so clearing the velocity just once, for example
        // when motion is switched off, would fail from the second pass on.
        body->velocity({0, 0, 9});
        Step();
        EXPECT_EQ(body->velocity(), Vector3::zero());
    }
    EXPECT_EQ(Z(), 0);
}

TEST_F(ChaserMoverTest, OnlyOnceTheRunIsOverDoesItBreakTheObstaclesItMeets) {
    struct Case {
        const char* tag;
        bool onPart;
        bool broken;
    };
    // The tag decides, not the mere contact: the last two rows are touched after the run as well
    // and must stay whole.
    const Case cases[] = {
        {"Obstacle", false, true},
        {"FallingObstacles", true, true},
        {"RunningObstacle", false, false},
        {"Kolo", false, false},
    };
    for (const Case& c : cases) {
        // The expected result is false for all rows here, including those that break later, so the
        // broken column is not used until the run is over.
        EXPECT_FALSE(BrokenOnContact(MakeObstacle(c.tag, c.onPart))) << "during the run: " << c.tag;
    }
    runManager->NotifyRunEnded();
    ASSERT_TRUE(chaser->IsRunOver());
    for (const Case& c : cases) {
        EXPECT_EQ(BrokenOnContact(MakeObstacle(c.tag, c.onPart)), c.broken) << "after the run: " << c.tag;
    }
}

// The level driver keeps the chosen level's chaser and destroys the other two.
class ChaserAtLevelStartTest : public tovrin_test::TrackScene {};

TEST_F(ChaserAtLevelStartTest, TheDestroyedChasersAreNoLongerTold) {
    BeginBuild();
    MakeTrackServices(false);
    ChaserMover* chasers[3] = {};
    GameObject* chaserObjects[3] = {};
    for (int i = 0; i < 3; ++i) {
        chaserObjects[i] = Make("Chaser" + std::to_string(i + 1));
        chasers[i] = chaserObjects[i]->AddComponent<ChaserMover>();
    }
    EndBuild();
    Step();
    tovrin::Level1GameManager* levelDriver = driver;
    levelDriver->mLevels = {level};
    levelDriver->mLevel1Chaser = chaserObjects[0];
    levelDriver->mLevel2Chaser = chaserObjects[1];
    levelDriver->mLevel3Chaser = chaserObjects[2];
    // The raw pointers in chasers dangle once their objects are destroyed. These references test
    // false instead, which is what the assertions after the step rely on.
    engine::Ref<ChaserMover> kept = chasers[0];
    engine::Ref<ChaserMover> dog = chasers[1];
    engine::Ref<ChaserMover> hyena = chasers[2];

    // Naming the class in the call bypasses virtual dispatch, so the level driver's own StartLevel
    // runs even if the driver object overrides it.
    levelDriver->Level1GameManager::StartLevel(1);
    Step();
    ASSERT_FALSE(dog);
    ASSERT_FALSE(hyena);
    // The walks would reach freed chasers here if they were still listed.
    driver->runSpeed = 55;
    driver->NotifyRunStarted();
    driver->NotifySpeedChanged();
    driver->NotifyRunEnded();
    ASSERT_TRUE(kept);
    // The kept chaser shows that the events really went out: it has taken the speed of 55 and
    // knows the run is over.
    EXPECT_EQ(kept->GetSpeed(), 55);
    EXPECT_TRUE(kept->IsRunOver());
}

}  // namespace
