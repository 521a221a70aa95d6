/*
 * Checks when the camera rig is driven by its animator and when by CameraController, and how far a
 * single follow step moves it. The first tests raise run events on a TestRunManager and let game
 * time pass around the 2.5 s intro. The later ones place the rig and the runner by hand, set
 * lastTargetY and call Follow directly, so the result can be worked out from the limits and
 * heights chosen in SetUp. They count on the frame length still being 1/60 s.
 */
#include "game/camera/CameraController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraAnimationManager.h"
#include "game/camera/CameraShake.h"
#include "game/core/Tags.h"
#include "game/powerups/PowerUpManager.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using tovrin::CameraAnimationManager;
using tovrin::CameraController;
using tovrin_test::TestRunManager;

// Lets a test hold the egg on without the rest of the power-up machinery.
class EggSwitch : public tovrin::PowerUpManager {
public:
    void Egg(bool on) { eggActive = on; }
};

// The camera rig as the game scene has it: the following object with its animator, and
// the viewing camera below it carrying the shaker, so a shake never fights the follow.
class CameraControllerTest : public tovrin_test::SceneFixture {
protected:
    static constexpr float kFollowSpeed = 3.0f;  // 0.05 of the way per 1/60 s frame

    void SetUp() override {
        BeginBuild();
        auto* controllerObject = Make("GameController");
        controllerObject->tag(tovrin::tags::kGameController);
        runManager = controllerObject->AddComponent<TestRunManager>();
        egg = controllerObject->AddComponent<EggSwitch>();
        runner = Make("Tovrin");
        rig = Make("CameraRig");
        // Deliberately off the follow depth of -8, so the intro test can tell an untouched rig
        // from one that has begun to follow.
        rig->transform()->position({0, 6, -10});
        animator = rig->AddComponent<engine::Animator>(CameraAnimationManager::CameraController());
        rig->AddComponent<CameraAnimationManager>();
        camera = rig->AddComponent<CameraController>();
        camera->target = runner;
        camera->followSpeed = kFollowSpeed;
        camera->offset = {0, 0, -8};
        camera->lowerLimit = 1;
        camera->lowHeight = 4;
        camera->middleHeight = 6;
        camera->upperLimit = 5;
        camera->highOffset = 2;
        auto* view = Make("MainCamera", rig);
        view->tag(tovrin::tags::kMainCamera);
        view->AddComponent<engine::Camera>();
        view->AddComponent<tovrin::CameraShake>();
        EndBuild();
        Step();
    }

    Vector3 CameraPosition() const { return rig->transform()->position(); }

    TestRunManager* runManager = nullptr;
    EggSwitch* egg = nullptr;
    engine::GameObject* runner = nullptr;
    engine::GameObject* rig = nullptr;
    engine::Animator* animator = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, IntroOfTwoAndAHalfSecondsThenFollows) {
    EXPECT_TRUE(log.lines().empty());
    // A sideways position gives the follow something to do in x; with the runner at 0 the check
    // after the intro could not see it.
    runner->transform()->position({2, 0, 0});
    runManager->NotifyRunStarted();
    EXPECT_TRUE(animator->IsTriggerSet(CameraAnimationManager::kGameStart));
    // 2.45 s and then 0.1 s more bracket the 2.5 s mark without depending on the exact frame on
    // which it falls.
    StepSeconds(2.45);
    EXPECT_FALSE(camera->isFollowing);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(CameraPosition(), Vector3(0, 6, -10)) << "the animator has the camera during the intro";

    StepSeconds(0.1);
    EXPECT_TRUE(camera->isFollowing);
    EXPECT_FALSE(animator->enabled());
    EXPECT_GT(CameraPosition().x, 0.0f);
    // At 0.05 per frame, 180 frames leave 0.95^180, about 0.0001 of the distance, far inside the
    // 0.05 tolerance.
    StepSeconds(3);
    EXPECT_NEAR(CameraPosition().x, 2.0f, 0.05f);
    EXPECT_NEAR(CameraPosition().z, -8.0f, 0.05f) << "fixed depth";
}

TEST_F(CameraControllerTest, RunEndHandsTheCameraBackToItsAnimator) {
    runManager->NotifyRunStarted();
    StepSeconds(3);
    ASSERT_TRUE(camera->isFollowing);
    runManager->CompleteLevel();
    EXPECT_FALSE(camera->isFollowing);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->IsTriggerSet(CameraAnimationManager::kGameOver));
    // The handover happens within CompleteLevel, but the animator needs a frame to act on the
    // trigger and change state.
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Closing");
}

TEST_F(CameraControllerTest, RunEndingDuringTheIntroKeepsFollowingOff) {
    runManager->NotifyRunStarted();
    StepSeconds(1);
    runManager->CompleteLevel();
    // Four seconds after the start the 2.5 s mark is well past, so a wait left running by the
    // ended run would have switched following on.
    StepSeconds(3);
    EXPECT_FALSE(camera->isFollowing);
    EXPECT_TRUE(animator->enabled());

    // The next run gets its full intro again.
    runManager->NotifyRunStarted();
    StepSeconds(2.45);
    EXPECT_FALSE(camera->isFollowing);
    StepSeconds(0.1);
    EXPECT_TRUE(camera->isFollowing);
}

TEST_F(CameraControllerTest, SecondRunStartRestartsTheIntro) {
    runManager->NotifyRunStarted();
    StepSeconds(2);
    runManager->NotifyRunStarted();
    // Three seconds after the first start but one after the second: an intro that was not
    // restarted would be over by now.
    StepSeconds(1);
    EXPECT_FALSE(camera->isFollowing) << "2.5 s count from the latest start";
    StepSeconds(1.6);
    EXPECT_TRUE(camera->isFollowing);
}

// One follow step at 1/60 s with followSpeed 3: rate factors 10, 2 and 1 give 0.5, 0.1
// and 0.05. Bands: low 4 below 1, middle 6 up to 5, runner height + 2 from 5.
struct BandCase {
    const char* label;
    // Compared with h, this makes the runner rising, level or falling, which picks the rate and,
    // on the lower limit, the band as well.
    float lastY;
    float h;
    float goal;
    float rate;
};

// The limits are where the cases are easiest to break. At height 1 a rising runner already counts
// as middle (goal 6), while a level one still counts as low (goal 4). At height 5 both aim for 7,
// but rising pulls at 0.1 and level at 0.05.
const BandCase kBands[] = {
    {"rising below the lower limit", 0, 0.5f, 4, 0.5f},
    {"rising onto the lower limit", 0, 1, 6, 0.5f},
    {"rising in the middle band", 1, 3, 6, 0.5f},
    {"rising onto the upper limit", 3, 5, 7, 0.1f},
    {"rising above the upper limit", 6, 8, 10, 0.1f},
    {"falling above the upper limit", 9, 8, 10, 0.05f},
    {"level on the upper limit", 5, 5, 7, 0.05f},
    {"falling in the middle band", 4, 3, 6, 0.05f},
    {"level in the middle band", 3, 3, 6, 0.05f},
    {"level on the lower limit", 1, 1, 4, 0.5f},
    {"falling below the lower limit", 0.5f, -3, 4, 0.5f},
};

TEST_F(CameraControllerTest, FollowStepHeightBands) {
    for (const BandCase& c : kBands) {
        SCOPED_TRACE(c.label);
        // Follow moves the rig and stores the runner's height, so both starting values are set
        // again for each row.
        rig->transform()->position({0, 5, -8});
        runner->transform()->position({1.5f, c.h, 40});
        camera->lastTargetY = c.lastY;
        camera->Follow();
        // Two smoothings follow one another. For a runner rising from 1 to 3 the target height
        // goes from 5 to 5 + (6 - 5) * 0.5 = 5.5, and the camera then covers 0.05 of that half
        // unit, ending at 5.025.
        const float targetY = 5 + (c.goal - 5) * c.rate;
        EXPECT_NEAR(camera->targetPosition.y, targetY, 1e-4f);
        EXPECT_FLOAT_EQ(camera->targetPosition.x, 1.5f);
        EXPECT_FLOAT_EQ(camera->targetPosition.z, -8.0f) << "depth from the offset, not the runner";
        EXPECT_FLOAT_EQ(camera->lastTargetY, c.h);
        EXPECT_NEAR(CameraPosition().y, 5 + (targetY - 5) * 0.05f, 1e-4f);
        EXPECT_NEAR(CameraPosition().x, 1.5f * 0.05f, 1e-4f);
    }
}

// The camera at 4 plus offset 1 gives 5, and the pull towards 6 makes it 5.05. Adding the offset
// after the pull would give 4.1 + 1 = 5.1 instead.
TEST_F(CameraControllerTest, OffsetHeightIsAddedBeforeTheBandPull) {
    camera->offset = {0, 1, -8};
    rig->transform()->position({0, 4, -8});
    runner->transform()->position({0, 3, 0});
    camera->lastTargetY = 3;
    camera->Follow();
    EXPECT_NEAR(camera->targetPosition.y, 5 + (6 - 5) * 0.05f, 1e-4f);
}

TEST_F(CameraControllerTest, EggDiveSnapsTheCameraToItsGoal) {
    runner->transform()->position({2, -10, 0});
    camera->lastTargetY = -10;
    rig->transform()->position({0, 6, -8});
    camera->Follow();
    const Vector3 normalStep = CameraPosition();
    EXPECT_LT(normalStep.x, 2.0f);

    egg->Egg(true);
    // Back to the same start, so the egg is the one difference between the two steps.
    rig->transform()->position({0, 6, -8});
    camera->Follow();
    EXPECT_EQ(CameraPosition(), camera->targetPosition) << "100 x 3 x 1/60 is past 1: one step gets there";
    EXPECT_FLOAT_EQ(CameraPosition().x, 2.0f);
}

}  // namespace
