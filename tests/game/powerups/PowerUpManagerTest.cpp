#include "game/powerups/PowerUpManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Tags.h"
#include "game/world/TunnelController.h"
#include "tests/game/core/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using tovrin::PowerUpManager;

class PowerUpManagerTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SetFrameLength(0.05);
        BeginBuild();
        auto* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        runManager = controller->AddComponent<tovrin_test::TestRunManager>();
        powerUps = controller->AddComponent<PowerUpManager>();
        tunnel = Make("Tunnel")->AddComponent<tovrin::TunnelController>();
        EndBuild();
        Step();
    }

    // Steps to `seconds` after `start`, on the frame grid of 0.05 s.
    void StepTo(double start, double seconds) {
        while (engine::Time::time() < start + seconds - 1e-6) Step();
    }

    tovrin_test::TestRunManager* runManager = nullptr;
    PowerUpManager* powerUps = nullptr;
    tovrin::TunnelController* tunnel = nullptr;
};

TEST_F(PowerUpManagerTest, EveryGraceCallWithTrueClearsTheFlagFiveSecondsLaterAndFalseCancelsNone) {
    const double start = engine::Time::time();
    powerUps->SetGracePeriod(true);
    StepTo(start, 1);
    powerUps->SetGracePeriod(false);
    EXPECT_FALSE(powerUps->IsGracePeriod());
    StepTo(start, 2);
    powerUps->SetGracePeriod(true);
    StepTo(start, 4.9);
    EXPECT_TRUE(powerUps->IsGracePeriod());
    StepTo(start, 5.1);
    EXPECT_FALSE(powerUps->IsGracePeriod()) << "the first call's clearing still comes due";
    powerUps->SetGracePeriod(true);
    StepTo(start, 7.1);
    EXPECT_FALSE(powerUps->IsGracePeriod()) << "and so does the second's";
}

TEST_F(PowerUpManagerTest, TheGlideOutlastsTheReleasedAreaByOneSecond) {
    const double start = engine::Time::time();
    powerUps->SetGliding(false);
    EXPECT_FALSE(powerUps->IsGliding());
    powerUps->SetGliding(true);
    EXPECT_TRUE(powerUps->IsGliding());
    powerUps->SetGliding(false);
    StepTo(start, 0.5);
    powerUps->SetGliding(true);  // a press meanwhile does not call the switch-off back
    powerUps->SetGliding(false);
    StepTo(start, 0.9);
    EXPECT_TRUE(powerUps->IsGliding());
    StepTo(start, 1.1);
    EXPECT_FALSE(powerUps->IsGliding());
}

TEST_F(PowerUpManagerTest, TheEggGoesOnWithGraceTunnelAndNormalTime) {
    engine::Time::timeScale(2);
    powerUps->SetEggActive(true);
    EXPECT_TRUE(powerUps->IsEggActive());
    EXPECT_TRUE(powerUps->IsGracePeriod());
    EXPECT_TRUE(tunnel->IsInTunnel());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    powerUps->SetEggActive(false);
    EXPECT_FALSE(powerUps->IsEggActive());
}

TEST_F(PowerUpManagerTest, AfterTheRunEndedNothingSwitchesOnButEverythingSwitchesOff) {
    powerUps->SetEggActive(true);
    powerUps->SetFeatherActive(true);
    runManager->NotifyRunEnded();
    powerUps->SetEggActive(false);
    powerUps->SetFeatherActive(false);
    EXPECT_FALSE(powerUps->IsEggActive());
    EXPECT_FALSE(powerUps->IsFeatherActive());
    powerUps->SetEggActive(true);
    powerUps->SetFeatherActive(true);
    EXPECT_FALSE(powerUps->IsEggActive());
    EXPECT_FALSE(powerUps->IsFeatherActive());
}

TEST_F(PowerUpManagerTest, AFeatherDuringAFeatherGoesToTheStock) {
    powerUps->SetFeatherActive(true);
    powerUps->SetFeatherActive(true);
    EXPECT_TRUE(powerUps->IsFeatherActive());
    EXPECT_EQ(powerUps->extraFeathersCollected, 1);
}

struct DurationCase {
    int level;
    float seconds;
};

TEST_F(PowerUpManagerTest, DurationsComeFromTheTableAtTheUpgradeLevel) {
    const DurationCase cases[] = {{0, 5}, {1, 7}, {2, 9}, {7, 9}, {-1, 5}};
    powerUps->durationTable = {5, 7, 9};
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.level);
        powerUps->featherTimeLevel = c.level;
        powerUps->eggTimeLevel = c.level;
        EXPECT_EQ(powerUps->GetFeatherDuration(), c.seconds);
        EXPECT_EQ(powerUps->GetEggDuration(), c.seconds);
    }
    powerUps->durationTable.clear();
    EXPECT_EQ(powerUps->GetEggDuration(), 0.0f);
    EXPECT_TRUE(log.Contains("no duration table"));
}

}  // namespace
