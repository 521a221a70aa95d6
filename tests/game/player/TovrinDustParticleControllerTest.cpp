/*
 * Checks the dust effect that follows the runner: it appears when a run starts, tracks the runner
 * frame by frame, and disappears and stops moving when the run ends. The run manager's
 * notifications switch it, and the tests move the runner by hand to see whether the dust goes
 * along.
 */
#include "game/player/TovrinDustParticleController.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using tovrin_test::TestRunManager;

class TovrinDustParticleControllerTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        runManager = Make("GameController")->AddComponent<TestRunManager>();
        runner = Make("Tovrin");
        runner->transform()->position({0, 0, 0});
        dust = Make("Dust");
        dust->transform()->position({0, 0, -1});
        particles = dust->AddComponent<engine::ParticleSystem>();
        auto* controller = dust->AddComponent<tovrin::TovrinDustParticleController>();
        // The controller sits on the dust object it hides, so it must still receive the next run
        // start while that object is inactive.
        controller->followTarget = runner;
        EndBuild();
        Step();
    }

    Vector3 DustPosition() const { return dust->transform()->position(); }

    TestRunManager* runManager = nullptr;
    engine::GameObject* runner = nullptr;
    engine::GameObject* dust = nullptr;
    engine::ParticleSystem* particles = nullptr;
};

TEST_F(TovrinDustParticleControllerTest, HiddenAndStillBetweenRuns) {
    EXPECT_FALSE(dust->activeSelf());
    runner->transform()->position({2, 1, 30});
    Step(3);
    EXPECT_EQ(DustPosition(), Vector3(0, 0, -1));

    runManager->NotifyRunStarted();
    Step();
    runManager->NotifyRunEnded();
    EXPECT_FALSE(dust->activeSelf());
    EXPECT_FALSE(particles->isPlaying());
    // The frame run during the run has moved the dust to (2, 0, 30). That place has to hold
    // although the runner goes on to z 80.
    const Vector3 left = DustPosition();
    runner->transform()->position({-2, 0, 80});
    Step(3);
    EXPECT_EQ(DustPosition(), left);
}

TEST_F(TovrinDustParticleControllerTest, DuringARunStaysOnTheGroundUnderTheRunner) {
    // No frame runs before the two checks, so the notification itself must show the dust and start
    // the particles.
    runManager->NotifyRunStarted();
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    // On the ground, in a jump, in a glide and underground with the egg.
    const Vector3 runnerPositions[] = {{0, 0, 5}, {2, 3.5f, 12}, {-2, 40, 25}, {0, -12, 40}};
    for (const Vector3& p : runnerPositions) {
        runner->transform()->position(p);
        Step();
        // Height is ignored in both directions: a runner at (2, 3.5, 12) puts the dust at (2, 0,
        // 12), and one at (0, -12, 40) puts it at (0, 0, 40).
        EXPECT_EQ(DustPosition(), Vector3(p.x, 0, p.z));
    }
}

TEST_F(TovrinDustParticleControllerTest, EveryRunShowsItAgain) {
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        runManager->NotifyRunStarted();
        runner->transform()->position({2, 1, 10.0f * run});
        Step();
        EXPECT_TRUE(dust->activeSelf());
        EXPECT_EQ(DustPosition(), Vector3(2, 0, 10.0f * run));
        runManager->NotifyRunEnded();
        EXPECT_FALSE(dust->activeSelf());
    }
}

}  // namespace
