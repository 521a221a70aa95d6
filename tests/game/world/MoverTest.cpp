#include "game/world/Mover.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/core/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using tovrin::Mover;

class MoverTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SetFrameLength(0.02);
        BeginBuild();
        runManager = Make("GameController")->AddComponent<tovrin_test::TestRunManager>();
        mover = Make("World")->AddComponent<Mover>();
        EndBuild();
        Step();
    }

    float Z() const { return mover->transform()->position().z; }

    tovrin_test::TestRunManager* runManager = nullptr;
    Mover* mover = nullptr;
};

TEST_F(MoverTest, AMovingWorldComesTowardTheRunnerAtItsSpeed) {
    mover->SetSpeed(10);
    Step(50);
    EXPECT_EQ(Z(), 0) << "not moving yet";
    mover->SetMoving(true);
    Step(50);  // 1 s
    EXPECT_NEAR(Z(), -10, 1e-3);
    mover->SetMoving(false);
    Step(50);
    EXPECT_NEAR(Z(), -10, 1e-3);
}

TEST_F(MoverTest, FollowsTheRunSpeedAndStandsStillAtZero) {
    mover->SetMoving(true);
    runManager->runSpeed = 20;
    runManager->NotifySpeedChanged();
    Step(50);
    EXPECT_NEAR(Z(), -20, 1e-3);
    runManager->runSpeed = 0;
    runManager->NotifySpeedChanged();
    Step(50);
    EXPECT_NEAR(Z(), -20, 1e-3);
    EXPECT_TRUE(mover->IsMoving()) << "still set to move; it waits for a speed";
}

struct SpeedCase {
    bool fixed;
    float asked;
    float speed;
};

TEST_F(MoverTest, AFixedSpeedMoverTakesItsFixedSpeedForAnySpeedButZero) {
    const SpeedCase cases[] = {{false, 30, 30}, {true, 30, 120}, {true, 0, 0}, {true, -5, 120}};
    for (const SpeedCase& c : cases) {
        mover->useFixedSpeed = c.fixed;
        mover->SetSpeed(c.asked);
        EXPECT_EQ(mover->GetSpeed(), c.speed) << c.asked;
    }
}

TEST_F(MoverTest, ARigidBodyIsMovedThroughItsVelocityWithTheExtraSpeed) {
    auto* body = mover->gameObject()->AddComponent<engine::Rigidbody>();
    mover->useExtraSpeed = true;
    mover->extraSpeed = 5;
    mover->SetSpeed(10);
    mover->SetMoving(true);
    EXPECT_NEAR(body->velocity().z, -15, 1e-4);
    mover->SetMoving(false);
    EXPECT_EQ(body->velocity().z, 0);
}

TEST_F(MoverTest, AMoverSetToMoveWithTheRunStartsWhenTheRunStarts) {
    mover->moveWithRun = true;
    runManager->runSpeed = 25;
    runManager->NotifyRunStarted();
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(mover->GetSpeed(), 25);
}

}  // namespace
