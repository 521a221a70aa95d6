/*
 * Checks how the runner answers swipes, touches and keys: lane changes, edge bumps, jumps, slides,
 * dives, and what it does outside a run. Most tests start a run, send swipes through the run
 * manager, step the scene, and then read the movement's fields or what the chaser, shaker,
 * animator and run manager show. A swipe changes the lane number and the speeds at once, but the
 * runner's position follows only on a step. Tests that loop over a table keep one scene for all
 * their cases, so each case has to put back the state it changed, including triggers, time scale
 * and the chaser's window.
 */
#include "game/player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using tovrin::SwipeDirection;
using tovrin::LaneLayout::LaneX;
using tovrin_test::PlayerScene;

// Adds nothing to the scene. The empty class gives these tests a suite name of their own.
class PlayerMovementTest : public PlayerScene {};

// ---- lanes --------------------------------------------------------------------------

struct LaneCase {
    const char* name;
    std::vector<SwipeDirection> swipes;
    int lane;
    bool shakerAskedToStop;  // only a move to the left asks the camera shaker to stop
};

TEST_F(PlayerMovementTest, SwipesChangeLaneAndTheRunnerReachesTheLaneCentre) {
    const LaneCase cases[] = {
        {"left", {SwipeDirection::Left}, 0, true},
        {"right", {SwipeDirection::Right}, 2, false},
        {"right then left", {SwipeDirection::Right, SwipeDirection::Left}, 1, true},
        {"left, right, right", {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Right}, 2, true},
        {"down keeps the lane", {SwipeDirection::Down}, 1, false},
    };
    StartRun();
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the middle lane, still and on the ground.
        movement->laneIndex = 1;
        // The lane number and the target are separate fields and must be set together, or the
        // runner would be pulled towards the old lane.
        movement->targetX = 0;
        runner->transform()->position({0, 0, 0});
        // The flag stays set once a left move has raised it, so it would spoil the cases that
        // expect no request.
        shaker->stopRequested = false;
        Step(60);
        for (SwipeDirection d : c.swipes) {
            // Any value other than 0 will do. It is set before each swipe and checked before a
            // step, so only the swipe itself can have cleared it.
            movement->moveDirection.x = 3;
            Swipe(d);
            EXPECT_EQ(movement->moveDirection.x, 0) << "every swipe ends the glide drift";
        }
        // The first step reaches the lane centre, and the second shows that the runner stays
        // there.
        Step(2);
        EXPECT_EQ(movement->GetLane(), c.lane);
        EXPECT_FLOAT_EQ(movement->targetX, LaneX(c.lane));
        EXPECT_NEAR(X(), LaneX(c.lane), 1e-4);
        EXPECT_EQ(shaker->stopRequested, c.shakerAskedToStop);
    }
}

TEST_F(PlayerMovementTest, ATouchSwipeOnTheScreenChangesLane) {
    StartRun();
    // Press and move get a frame each, so the detector sees the finger at two positions.
    input->PressTouch(0, {200, 400});
    Step();
    // The finger goes 120 across and 10 along y. That is more than the fixture's minimum of 50 and
    // clearly sideways, so the lane changes while the finger is still down.
    input->MoveTouch(0, {320, 410});
    Step();
    EXPECT_EQ(movement->GetLane(), 2);
    input->ReleaseTouch(0);
    Step();
    EXPECT_EQ(movement->GetLane(), 2) << "lifting the finger after a swipe adds nothing";
}

struct KeyCase {
    float axis;
    int laneAfterOneStep;
    int laneAfterHolding;
};

TEST_F(PlayerMovementTest, TheLaneKeyAxisMovesOneLanePerStepAndNeverBumps) {
    // The runner starts in the middle, so one full deflection already reaches the edge lane. The
    // frames that follow would turn into bumps if the key were treated like repeated swipes.
    const KeyCase cases[] = {
        {-1.0f, 0, 0},
        {1.0f, 2, 2},
        {0.5f, 1, 1},  // only full deflection counts
        {-0.99f, 1, 1},
    };
    StartRun();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.axis);
        movement->laneIndex = 1;
        movement->targetX = 0;
        input->SetAxis("HorizontalMovementKey", c.axis);
        Step();
        EXPECT_EQ(movement->GetLane(), c.laneAfterOneStep);
        Step(10);
        EXPECT_EQ(movement->GetLane(), c.laneAfterHolding);
        EXPECT_FALSE(chaser->IsClose()) << "holding the key at the edge is no bump";
        EXPECT_FALSE(shaker->isShaking);
        // Ends the override and gives the scene a frame with the axis at rest before the next
        // case.
        input->ReleaseAxis("HorizontalMovementKey");
        Step();
    }
}

// ---- edge bump ----------------------------------------------------------------------

TEST_F(PlayerMovementTest, ASecondEdgeBumpWhileTheChaserIsCloseEndsTheRunOnce) {
    StartRun();
    Swipe(SwipeDirection::Right);
    Step();
    Swipe(SwipeDirection::Right);  // the first bump
    EXPECT_EQ(movement->GetLane(), 2);
    EXPECT_TRUE(animator->IsTriggerSet("RIGHT_COLLISION"));
    EXPECT_TRUE(shaker->isShaking);
    EXPECT_TRUE(chaser->IsClose());
    EXPECT_TRUE(runManager->gameOvers.empty());

    StepSeconds(3);  // inside the chaser's 5 s window
    // The runner goes from lane 2 to 1 and then to 0. Only the third swipe to the left meets the
    // edge.
    Swipe(SwipeDirection::Left);
    Swipe(SwipeDirection::Left);
    EXPECT_TRUE(runManager->gameOvers.empty()) << "lane changes are no bumps";
    Swipe(SwipeDirection::Left);  // the second bump, on the other side
    ASSERT_EQ(runManager->gameOvers.size(), 1u);
    EXPECT_FALSE(runManager->gameOvers[0]) << "an edge bump is a crash, not a capture";
    EXPECT_FALSE(animator->IsTriggerSet("LEFT_COLLISION")) << "the run ends instead of a bump";

    // Game over took the movement off the swipe list, and the recorder ignores repeats, so the
    // count must stay at one.
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(runManager->gameOvers.size(), 1u);
}

TEST_F(PlayerMovementTest, BumpsAfterTheChaserWindowStartItAgainInsteadOfEndingTheRun) {
    StartRun();
    Swipe(SwipeDirection::Left);
    // The first swipe moved the runner to lane 0, so this one is the bump that brings the chaser
    // close.
    Swipe(SwipeDirection::Left);
    // Just past the chaser's 5 s window.
    StepSeconds(5.2);
    EXPECT_FALSE(chaser->IsClose());
    Swipe(SwipeDirection::Left);
    EXPECT_TRUE(runManager->gameOvers.empty());
    EXPECT_TRUE(chaser->IsClose());
}

struct HarmlessCase {
    const char* name;
    bool egg;
    bool harmless;
};

TEST_F(PlayerMovementTest, BumpsNeverEndTheRunWithTheEggOrUnderTheTutorial) {
    const HarmlessCase cases[] = {{"egg", true, false}, {"tutorial", false, true}};
    for (const HarmlessCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        if (c.egg) powerUps->SetEggActive(true);
        movement->edgeBumpHarmless = c.harmless;
        // Puts the runner in the right lane directly, so that the first swipe of each case is
        // already a bump.
        movement->laneIndex = 2;
        movement->targetX = LaneX(2);
        Swipe(SwipeDirection::Right);
        StepSeconds(3);
        // The first bump left the trigger set. Without this reset the check below would pass even
        // if the second bump showed nothing.
        animator->ResetTrigger("RIGHT_COLLISION");
        Swipe(SwipeDirection::Right);
        EXPECT_TRUE(runManager->gameOvers.empty());
        EXPECT_TRUE(animator->IsTriggerSet("RIGHT_COLLISION")) << "the second bump still shows";
        // Now 5.2 s after the first bump and 2.2 s after the second. A window of 5 s that had
        // started again at the second bump would still be open.
        StepSeconds(2.2);
        EXPECT_FALSE(chaser->IsClose()) << "the second bump did not restart the window";
        if (c.egg) powerUps->SetEggActive(false);
        movement->edgeBumpHarmless = false;
        // Outlasts the chaser's window, so the next case starts with the chaser away.
        StepSeconds(6);
    }
}

TEST_F(PlayerMovementTest, WithoutAChaserABumpIsOnlyABump) {
    // Cleared only on the movement. The chaser object stays in the scene.
    movement->chaser = nullptr;
    StartRun();
    // The first pass moves from lane 1 to 0 and the other two are bumps. With a chaser close, the
    // second bump would end the run.
    for (int i = 0; i < 3; ++i) {
        // Cleared on every pass, so the check after the loop speaks for the last bump alone.
        animator->ResetTrigger("LEFT_COLLISION");
        Swipe(SwipeDirection::Left);
        Step();
    }
    EXPECT_EQ(movement->GetLane(), 0);
    EXPECT_TRUE(animator->IsTriggerSet("LEFT_COLLISION"));
    EXPECT_TRUE(shaker->isShaking);
    EXPECT_TRUE(runManager->gameOvers.empty());
}

// ---- jumps --------------------------------------------------------------------------

struct BufferCase {
    int upSwipesInAir;
    bool jumpsOnLanding;
};

TEST_F(PlayerMovementTest, OneUpSwipeInTheAirJumpsAgainOnLandingAndTwoCancelIt) {
    // The first air swipe asks for a jump on landing and the second withdraws it. Six swipes must
    // not leave a jump behind either.
    const BufferCase cases[] = {{0, false}, {1, true}, {2, false}, {6, false}};
    StartRun();
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.upSwipesInAir);
        Swipe(SwipeDirection::Up);
        StepUntilAirborne();
        ASSERT_GT(Y(), 1);
        // All the swipes fall in one frame, so the height is the same for each of them.
        for (int i = 0; i < c.upSwipesInAir; ++i) Swipe(SwipeDirection::Up);
        StepUntilLanded();
        // Three frames are enough for a buffered jump to lift the runner above 1 unit, which the
        // next check takes as having jumped.
        Step(3);
        EXPECT_EQ(Y() > 1, c.jumpsOnLanding);
        // Whatever the count was, the next swiped jump starts a fresh air phase.
        StepUntilLanded();
        Step(3);
    }
}

TEST_F(PlayerMovementTest, APlainJumpRisesAboutTwentyFourUnitsAndLandsAfterAboutEightTenthsOfASecond) {
    StartRun();
    Swipe(SwipeDirection::Up);
    const double start = engine::Time::time();
    float top = 0;
    // Lifts the runner off the ground first. Without this step the loop condition would be false
    // at once and no jump would be measured.
    Step();
    // The 2 s bound ends the loop even if the runner never comes down, so a fault shows up as a
    // failed check and not as a hang.
    while (Y() > 0.5f && engine::Time::time() - start < 2) {
        Step();
        top = std::max(top, Y());
    }
    EXPECT_NEAR(top, 24.0f, 1.5f);
    EXPECT_NEAR(engine::Time::time() - start, 0.8, 0.06);
}

struct KeyJumpCase {
    const char* name;
    engine::KeyCode key;
    bool inAir;
    bool jumps;
};

TEST_F(PlayerMovementTest, SpaceJumpsEvenInTheAirButUpArrowOnlyFromTheGround) {
    const KeyJumpCase cases[] = {
        {"space in the air", engine::KeyCode::Space, true, true},
        {"up arrow in the air", engine::KeyCode::UpArrow, true, false},
        {"up arrow on the ground", engine::KeyCode::UpArrow, false, true},
        {"space on the ground", engine::KeyCode::Space, false, true},
    };
    StartRun();
    for (const KeyJumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inAir) {
            Swipe(SwipeDirection::Up);
            StepUntilAirborne();
            Step(5);
        }
        // Gravity can only lower the upward speed, so a higher value after one step can come only
        // from a jump.
        const float before = movement->moveDirection.y;
        input->PressKey(c.key);
        Step();
        EXPECT_EQ(movement->moveDirection.y > before, c.jumps);
        input->ReleaseKey(c.key);
        StepUntilLanded();
        Step(3);
        // Waits for a second landing too. If a jump starts on the first landing, it is also over
        // before the next case.
        StepUntilLanded();
        Step(3);
    }
}

TEST_F(PlayerMovementTest, DuringADashUpAndDownSwipesDoNothingButLanesStillChange) {
    StartRun();
    engine::Time::timeScale(2);
    // An upward swipe is refused during a dash but still ends the sideways drift, so the drift is
    // set before it.
    movement->moveDirection.x = 4;
    Swipe(SwipeDirection::Up);
    EXPECT_EQ(movement->moveDirection.x, 0);
    Swipe(SwipeDirection::Down);
    // Gives a jump or a slide that was wrongly accepted time to show.
    Step(10);
    EXPECT_LE(Y(), 1) << "no jump";
    EXPECT_TRUE(slideCollider->enabled()) << "no slide";
    EXPECT_NE(movement->currentGravity, movement->diveGravity) << "no dive";
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(movement->GetLane(), 0);
    Swipe(SwipeDirection::Right);
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(movement->GetLane(), 2);
}

TEST_F(PlayerMovementTest, SwipesAreIgnoredWhilePausedOrBeforeTheRun) {
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(movement->GetLane(), 1) << "before the run";
    StartRun();
    engine::Time::timeScale(0);
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(movement->GetLane(), 1) << "while paused";
    engine::Time::timeScale(1);
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(movement->GetLane(), 2);
}

// ---- slide --------------------------------------------------------------------------

TEST_F(PlayerMovementTest, ASecondSlideRestartsTheFullSlideTime) {
    StartRun();
    const double first = engine::Time::time();
    Swipe(SwipeDirection::Down);
    // The collider is switched off for as long as the slide lasts, so its enabled flag tells
    // whether the runner is sliding.
    EXPECT_FALSE(slideCollider->enabled());
    Step(20);  // 0.4 s
    Swipe(SwipeDirection::Down);
    Step(49);
    // 20 and 49 frames make 1.38 s. A slide lasts 1 s, so the first would have ended at 1.0 s, and
    // the second, begun at 0.4 s, ends at 1.4 s.
    EXPECT_NEAR(engine::Time::time() - first, 1.38, 1e-4);
    EXPECT_FALSE(slideCollider->enabled()) << "still sliding after the first slide's end";
    // Two more frames reach 1.42 s, just past the end of the second slide.
    Step(2);
    EXPECT_TRUE(slideCollider->enabled()) << "back on 1.4 s after the first swipe";
}

TEST_F(PlayerMovementTest, ADiveInTheAirKeepsTheDiveGravityThroughTheLanding) {
    StartRun();
    Swipe(SwipeDirection::Up);
    StepUntilAirborne();
    Step(5);
    Swipe(SwipeDirection::Down);
    StepUntilLanded();
    Step(5);
    // Landing alone does not bring the normal gravity back. The next upward swipe does, at once
    // and before any step.
    EXPECT_EQ(movement->currentGravity, movement->diveGravity);
    Swipe(SwipeDirection::Up);
    EXPECT_EQ(movement->currentGravity, movement->gravity);
}

// ---- outside the run ----------------------------------------------------------------

struct GateCase {
    const char* name;
    float height;
    bool steps;
};

TEST_F(PlayerMovementTest, OutsideARunOnlyARunnerInTheAirMoves) {
    const GateCase cases[] = {{"on the ground", 0.5f, false}, {"in the air", 5.0f, true}};
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        runner->transform()->position({0, c.height, 0});
        // A target in another lane makes movement visible: x leaves 0 only if the runner is really
        // stepped.
        movement->targetX = LaneX(2);
        Step();
        EXPECT_EQ(X() != 0, c.steps);
        StepSeconds(1);
        EXPECT_LT(Y(), 1) << "a runner in the air always comes down";
        // The target goes back as well as the position, or the next case would start with a pull
        // to the right.
        movement->targetX = 0;
        runner->transform()->position({0, 0, 0});
    }
}

TEST_F(PlayerMovementTest, TheTrainingLockHoldsTheRunnerButKeepsItsSwipes) {
    StartRun();
    movement->SetTrainingLock(true);
    Swipe(SwipeDirection::Right);
    Step(5);
    // The swipe is accepted under the lock and changes the lane number, while the position waits.
    EXPECT_EQ(movement->GetLane(), 2);
    EXPECT_EQ(X(), 0) << "held still";
    movement->SetTrainingLock(false);
    // One step covers the whole way, because the fixture's lane speed reaches a lane centre in a
    // single frame.
    Step();
    EXPECT_NEAR(X(), LaneX(2), 1e-4);
}

TEST_F(PlayerMovementTest, ARepeatedListenForSwipesStillGivesOneLanePerSwipe) {
    StartRun();
    movement->ListenForSwipes();
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(movement->GetLane(), 2);
    // The lane check can't find a double registration by itself. A swipe handled twice would go
    // from lane 1 to 2 and then bump at the edge, which leaves the lane at 2 but brings the chaser
    // close.
    EXPECT_FALSE(chaser->IsClose()) << "the swipe was not handed over twice";

    movement->StopListeningForSwipes();
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(movement->GetLane(), 2);
    movement->ListenForSwipes();
    Swipe(SwipeDirection::Left);
    EXPECT_EQ(movement->GetLane(), 1);
}

TEST_F(PlayerMovementTest, ShowCollisionSetsTheCrashPoseOnlyWithAnEnabledController) {
    // The disabled case comes first because the pose flag, once set, would stay set and hide a
    // wrong result.
    runner->GetComponent<engine::CharacterController>()->enabled(false);
    movement->ShowCollision();
    EXPECT_FALSE(animator->GetBool("Collision"));
    runner->GetComponent<engine::CharacterController>()->enabled(true);
    movement->ShowCollision();
    EXPECT_TRUE(animator->GetBool("Collision"));
}

}  // namespace
