#include "game/track/ShiftyObstacle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/player/LaneLayout.h"
#include "game/track/Obstacle.h"
#include "tests/support/SceneFixture.h"

namespace {

using tovrin::Obstacle;
using tovrin::ShiftyObstacle;

// A shifting obstacle standing at height 0 in the middle lane, with an animator that
// takes "Descend" and "Ascend".
class ShiftyObstacleTest : public tovrin_test::SceneFixture {
protected:
    void Build(double frameLength) {
        SetFrameLength(frameLength);
        BeginBuild();
        object = Make("Shifty");
        auto controller = std::make_shared<engine::AnimatorController>("Shifty");
        controller->AddTrigger("Descend");
        controller->AddTrigger("Ascend");
        controller->AddState("Up", 1.0f, true);
        animator = object->AddComponent<engine::Animator>(controller);
        obstacle = object->AddComponent<Obstacle>();
        shifty = object->AddComponent<ShiftyObstacle>();
        shifty->sinkCurve = {{0, 0}, {1, 1}};
        shifty->riseCurve = {{0, 0}, {1, 1}};
        EndBuild();
    }

    float Y() const { return object->transform()->position().y; }
    float X() const { return object->transform()->position().x; }

    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    Obstacle* obstacle = nullptr;
    ShiftyObstacle* shifty = nullptr;
};

TEST(ShiftyStepCount, DurationOverTheFrameTimeTruncated) {
    struct Case {
        float duration;
        float frameTime;
        int steps;
    };
    const Case cases[] = {
        {1.0f, 0.02f, 50},
        {1.0f, static_cast<float>(1.0 / 60.0), 59},
        {2.0f, 0.02f, 100},
        {0.01f, 0.02f, 0},  // shorter than a frame: one frame straight to the target
        {1.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShiftyObstacle::StepCount(c.duration, c.frameTime), c.steps) << c.duration << " / " << c.frameTime;
    }
}

// At 0.02 s a frame a 1 s sink sets the height in 51 frames, from progress 0 to exactly the
// full depth, and ends in the frame after without moving.
TEST_F(ShiftyObstacleTest, ASinkAtFiftyStepsSetsTheHeightInFiftyOneFrames) {
    Build(0.02);
    std::vector<float> heights;
    for (int frame = 0; frame < 53; ++frame) {
        Step();
        heights.push_back(Y());
    }
    EXPECT_FLOAT_EQ(heights[0], 0.0f);
    EXPECT_FLOAT_EQ(heights[25], -5.0f);
    EXPECT_FLOAT_EQ(heights[49], -9.8f);
    EXPECT_FLOAT_EQ(heights[50], -10.0f);
    EXPECT_FLOAT_EQ(heights[52], -10.0f);
    EXPECT_TRUE(animator->IsTriggerSet(ShiftyObstacle::kDescend));
}

TEST_F(ShiftyObstacleTest, TheLaneChangesInTheFrameOfTheLowestPoint) {
    engine::Random::InitState(7);
    Build(0.02);
    Step(50);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_GT(Y(), -10.0f);
    Step();  // step 50: the shift begins, then the last height is set
    EXPECT_FLOAT_EQ(Y(), -10.0f);
    EXPECT_NE(obstacle->GetLane(), Obstacle::LEFT) << "a new obstacle records LEFT and leaves it";
    EXPECT_FLOAT_EQ(X(), tovrin::LaneLayout::LaneX(obstacle->GetLane()));
}

// Down 2 s, rise 1 s (51 frames), up 4 s, then sink again: one cycle of about 8 s.
TEST_F(ShiftyObstacleTest, ACycleSinksShiftsRisesAndIdles) {
    Build(0.02);
    StepSeconds(1.02 + 1.9);
    EXPECT_FLOAT_EQ(Y(), -10.0f) << "still down during the shift pause";
    StepSeconds(0.2 + 1.02);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_TRUE(animator->IsTriggerSet(ShiftyObstacle::kAscend));
    StepSeconds(3.7);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "up for the idle time";
    StepSeconds(0.5);
    EXPECT_LT(Y(), 0.0f) << "sinking again";
}

TEST_F(ShiftyObstacleTest, CurveValuesOutsideZeroToOneAreClamped) {
    Build(0.02);
    shifty->sinkCurve = {{0, -0.5f}, {0.5f, 1.5f}, {1, 1}};
    float lowest = 0;
    float highest = -100;
    for (int frame = 0; frame < 51; ++frame) {
        Step();
        lowest = std::min(lowest, Y());
        highest = std::max(highest, Y());
    }
    EXPECT_GE(lowest, -10.0f);
    EXPECT_LE(highest, 0.0f);
}

TEST_F(ShiftyObstacleTest, LaneChoiceFollowsTheRecordedLane) {
    Build(0.02);
    Step();
    struct Case {
        bool exclude;
        Obstacle::Lane from;
        std::vector<Obstacle::Lane> possible;
    };
    const Case cases[] = {
        {true, Obstacle::LEFT, {Obstacle::MIDDLE, Obstacle::RIGHT}},
        {true, Obstacle::MIDDLE, {Obstacle::LEFT, Obstacle::RIGHT}},
        {true, Obstacle::RIGHT, {Obstacle::LEFT, Obstacle::MIDDLE}},
        {false, Obstacle::RIGHT, {Obstacle::LEFT, Obstacle::MIDDLE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "exclude " << c.exclude << " from " << c.from);
        shifty->excludeCurrentLane = c.exclude;
        std::vector<int> seen(3, 0);
        for (int i = 0; i < 200; ++i) {
            obstacle->SetLane(c.from);
            shifty->ChooseNewLane();
            ++seen[static_cast<std::size_t>(obstacle->GetLane())];
            EXPECT_FLOAT_EQ(X(), tovrin::LaneLayout::LaneX(obstacle->GetLane()));
        }
        for (Obstacle::Lane lane : c.possible) EXPECT_GT(seen[static_cast<std::size_t>(lane)], 60) << lane;
        EXPECT_EQ(seen[static_cast<std::size_t>(c.possible[0])] + seen[static_cast<std::size_t>(c.possible[1])], 200)
            << "never another lane";
    }
}

// A sink under way runs to its end and changes lane during a pause; the rise waits for
// the shift pause in game time.
TEST_F(ShiftyObstacleTest, APauseHoldsTheWaitsButNotAMovementUnderWay) {
    Build(0.02);
    Step(10);
    engine::Time::timeScale(0);
    Step(60);
    EXPECT_FLOAT_EQ(Y(), -10.0f);
    EXPECT_NE(obstacle->GetLane(), Obstacle::LEFT) << "the lane changed during the pause";
    Step(200);
    EXPECT_FLOAT_EQ(Y(), -10.0f);
    engine::Time::timeScale(1);
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(Y(), -10.0f);
    StepSeconds(1.3);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

// A movement that would start in a frame of no time begins once time moves again.
TEST_F(ShiftyObstacleTest, AMovementStartedWhilePausedWaitsForTimeToMove) {
    engine::Time::timeScale(0);
    Build(0.02);
    Step(30);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    engine::Time::timeScale(1);
    Step(52);
    EXPECT_FLOAT_EQ(Y(), -10.0f);
}

TEST_F(ShiftyObstacleTest, DeactivatedHalfWayItNeverMovesAgain) {
    Build(0.02);
    Step(25);
    object->SetActive(false);
    Step();
    object->SetActive(true);
    const engine::Vector3 where = object->transform()->position();
    StepSeconds(20);
    EXPECT_EQ(object->transform()->position(), where);
}

}  // namespace
