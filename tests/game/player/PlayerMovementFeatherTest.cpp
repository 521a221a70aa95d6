// The feather mode of the runner: the higher air jump, the glide area, the tilt steering
// and the feather's timer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/PointerEvents.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using tovrin::SwipeDirection;
using tovrin::LaneLayout::LaneX;
using tovrin_test::PlayerScene;

class PlayerMovementFeatherTest : public PlayerScene {
protected:
    // Hands the event straight to the touch area. Both helpers default to pointer 0, so a press
    // and the lift after it name the same finger.
    void PressArea(int finger = 0) {
        engine::PointerEventData e;
        e.pointerId = finger;
        glideArea->OnPointerDown(e);
    }
    void LiftArea(int finger = 0) {
        engine::PointerEventData e;
        e.pointerId = finger;
        glideArea->OnPointerUp(e);
    }
    // The button and the touch area share one game object, so this flag tells whether either is
    // active.
    bool ButtonShown() const { return glideButton->gameObject()->activeSelf(); }

    // Collects a feather, jumps, and uses the feather's air jump near the top.
    void FeatherJump() {
        // The feather must be active before the second swipe, and the runner must be off the
        // ground by then. A swipe on the ground would be an ordinary jump and leave the feather's
        // jump unused.
        runManager->NotifyFeatherCollected();
        Swipe(SwipeDirection::Up);
        StepUntilAirborne();
        Step(5);
        Swipe(SwipeDirection::Up);
    }
};

TEST_F(PlayerMovementFeatherTest, TheFirstAirUpSwipeJumpsHigherAndShowsTheGlideButtonOnce) {
    StartRun();
    FeatherJump();
    // Read before any step, because gravity changes the speed as soon as the next frame runs.
    EXPECT_FLOAT_EQ(movement->moveDirection.y, 150.0f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(movement->airUpSwipes, 0) << "air swipes are not counted under the feather";

    // This step takes the speed away from 150. If the next swipe wrongly jumped again, the speed
    // would go back to 150 and the comparison would notice it.
    Step();
    const float vy = movement->moveDirection.y;
    Swipe(SwipeDirection::Up);
    EXPECT_EQ(movement->moveDirection.y, vy) << "one feather jump per air phase";

    StepUntilLanded();
    // The landing helper stops as soon as the height is 1 or less. Three more frames let the
    // landing be handled, and would show a buffered jump leaving the ground.
    Step(3);
    EXPECT_FALSE(ButtonShown()) << "landing hides the glide button";
    EXPECT_LE(Y(), 1) << "and the feather leaves no buffered jump";
}

TEST_F(PlayerMovementFeatherTest, LandingMakesTheFeatherJumpAvailableAgain) {
    StartRun();
    FeatherJump();
    ASSERT_FLOAT_EQ(movement->moveDirection.y, 150.0f);
    StepUntilLanded();
    Step(3);
    // Without this check, a feather that had ended on landing would be hard to tell from a jump
    // that was not made available again.
    ASSERT_TRUE(movement->featherActive) << "the same feather is still running";

    Swipe(SwipeDirection::Up);
    StepUntilAirborne();
    Step(5);
    Swipe(SwipeDirection::Up);
    EXPECT_FLOAT_EQ(movement->moveDirection.y, 150.0f) << "the second air phase has its own feather jump";
    EXPECT_TRUE(ButtonShown());
}

struct BlockedCase {
    const char* name;
    bool egg;
    // A time scale above 1 is how these tests put the runner in a dash.
    float timeScale;
};

TEST_F(PlayerMovementFeatherTest, NoFeatherJumpWithTheEggOrDuringADash) {
    const BlockedCase cases[] = {{"egg", true, 1}, {"dash", false, 2}};
    StartRun();
    for (const BlockedCase& c : cases) {
        SCOPED_TRACE(c.name);
        runManager->NotifyFeatherCollected();
        Swipe(SwipeDirection::Up);
        StepUntilAirborne();
        // The egg and the time scale are set only after take-off, so the first jump is a normal
        // one and just the air swipe is under test.
        if (c.egg) powerUps->SetEggActive(true);
        engine::Time::timeScale(c.timeScale);
        // No step lies between this reading and the check, so exact equality shows that the swipe
        // left the speed alone.
        const float vy = movement->moveDirection.y;
        Swipe(SwipeDirection::Up);
        EXPECT_EQ(movement->moveDirection.y, vy);
        EXPECT_FALSE(ButtonShown());
        if (c.egg) powerUps->SetEggActive(false);
        engine::Time::timeScale(1);
        StepUntilLanded();
        Step(3);
    }
}

TEST_F(PlayerMovementFeatherTest, HoldingTheAreaGlidesOnlyOnceTheRunnerDescends) {
    StartRun();
    FeatherJump();
    PressArea();
    Step();
    EXPECT_TRUE(movement->isGliding);
    // The glide flag follows the held area at once, but the lower gravity waits for a downward
    // speed. Otherwise a press early in the jump would carry the runner much higher.
    EXPECT_EQ(movement->currentGravity, movement->gravity) << "still rising";
    EXPECT_TRUE(powerUps->IsGliding());
    while (movement->moveDirection.y >= 0) Step();
    // The loop ends when the speed has just turned negative. This step is the first to begin with
    // the runner descending.
    Step();
    EXPECT_EQ(movement->currentGravity, 15.0f);

    LiftArea();
    Step();
    EXPECT_FALSE(movement->isGliding);
    EXPECT_EQ(movement->currentGravity, movement->gravity) << "letting go falls normally again";
}

TEST_F(PlayerMovementFeatherTest, SwipesAreIgnoredWhileTheAreaIsHeld) {
    StartRun();
    FeatherJump();
    PressArea();
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(movement->GetLane(), 1);
    LiftArea();
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(movement->GetLane(), 0);
}

struct SnapCase {
    float x;
    int lane;
};

TEST_F(PlayerMovementFeatherTest, AHeldAreaSnapsTheLaneToWhereTheDriftHasTakenTheRunner) {
    // The borders at 20 and -20 belong to the middle lane: 20 still gives lane 1, while 20.5 gives
    // lane 2.
    const SnapCase cases[] = {{20.0f, 1}, {20.5f, 2}, {-20.0f, 1}, {-20.5f, 0}, {0.0f, 1}, {40.0f, 2}};
    StartRun();
    PressArea();
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.x);
        // A height of 10 keeps the runner in the air, since landing would release the held area.
        // With zero speed the step should leave x where it was put.
        runner->transform()->position({c.x, 10, 0});
        movement->moveDirection = Vector3::zero();
        Step();
        EXPECT_EQ(movement->GetLane(), c.lane);
        EXPECT_FLOAT_EQ(movement->targetX, LaneX(c.lane));
        // The fixture's lane speed covers the whole distance in one step, so an active pull would
        // show here at once.
        EXPECT_FLOAT_EQ(X(), c.x) << "the lane pull waits while the area is held";
    }
}

struct TiltCase {
    Vector3 acceleration;
    // Only the direction of the reading counts, not its strength. {-3, 0, 4} has length 5, so its
    // x share is -0.6 and gives -0.12, the mirror of {0.6, 0.8, 0}. A reading along x alone gives
    // 0.2.
    float smoothedTilt;  // after one step from 0 with smoothing 5 and a 0.02 s step
};

TEST_F(PlayerMovementFeatherTest, OneGlideStepSmoothsTheTiltIntoDriftAndRoll) {
    const TiltCase cases[] = {
        {{1, 0, 0}, 0.2f},
        {{0.6f, 0.8f, 0}, 0.12f},
        {{-3, 0, 4}, -0.12f},
        {{0, 0, 0}, 0.0f},  // no reading tilts nothing
    };
    StartRun();
    movement->rollSmoothing = 1 / kStep;  // the body reaches its roll target in the step
    PressArea();
    for (const TiltCase& c : cases) {
        SCOPED_TRACE(c.smoothedTilt);
        input->SetAcceleration(c.acceleration);
        // Smoothing starts from the last value, so without this reset each case would carry over
        // part of the one before.
        movement->smoothedTilt = 0;
        runner->transform()->position({0, 10, 0});
        runner->transform()->rotation(Quaternion::identity());
        // The downward speed puts the runner in the descending part of the glide.
        movement->moveDirection = {0, -1, 0};
        Step();
        EXPECT_NEAR(movement->smoothedTilt, c.smoothedTilt, 1e-5);
        // With the fixture's side speed of 10, a tilt of 0.2 drifts at 2 units per second.
        EXPECT_NEAR(movement->moveDirection.x, c.smoothedTilt * movement->glideSideSpeed, 1e-4);
        // The roll turns against the sign of the tilt: 0.2 gives -4 degrees about z.
        const Quaternion roll = Quaternion::Euler(0, 0, -c.smoothedTilt * 20.0f);
        EXPECT_LT(Quaternion::Angle(runner->transform()->rotation(), roll), 0.01f);
    }
}

TEST_F(PlayerMovementFeatherTest, LandingWithTheFingerDownReleasesTheArea) {
    StartRun();
    FeatherJump();
    PressArea();
    // The slow glide takes far longer to come down than a plain fall, so the limit is raised from
    // 200 frames to 500, or 10 s. The finger is never lifted, so the release checked below must
    // come from the landing.
    StepUntilLanded(500);
    Step();
    EXPECT_FALSE(glideArea->IsPressed());
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(movement->isGliding);
}

TEST_F(PlayerMovementFeatherTest, ASecondFeatherRestartsTheFeatherTimeInFull) {
    StartRun();
    const double start = engine::Time::time();
    runManager->NotifyFeatherCollected();
    Step(150);  // 3 s
    runManager->NotifyFeatherCollected();
    EXPECT_EQ(powerUps->Find("feather on").size(), 2u) << "the manager hears the second one, for the stock";
    while (engine::Time::time() < start + 12.9) Step();
    EXPECT_TRUE(movement->featherActive);
    Step(10);
    EXPECT_FALSE(movement->featherActive);
    // A single end shows that the first feather's timer was replaced and did not fire as well.
    EXPECT_EQ(powerUps->Find("feather off").size(), 1u);
    EXPECT_FALSE(powerUps->IsFeatherActive());
}

}  // namespace
