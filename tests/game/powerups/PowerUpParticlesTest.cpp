/*
 * Checks that PowerUpParticles shows and hides three effect objects in answer to the run manager's
 * notifications. The fixture puts the component and the run manager in one small scene without a
 * power-up manager, and the tests send the notifications directly. The results are read from the
 * effect objects' own active flags.
 */
#include "game/powerups/PowerUpParticles.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

class PowerUpParticlesTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        runManager = Make("GameController")->AddComponent<tovrin_test::TestRunManager>();
        particles = Make("Effects")->AddComponent<tovrin::PowerUpParticles>();
        particles->shieldEffect = shield = Make("Shield");
        particles->magnetEffect = magnet = Make("Magnet");
        particles->dashEffect = dash = Make("Dash");
        // The shield is left active while the other two start hidden. The first test relies on
        // this to show that starting up does not change an effect.
        magnet->SetActive(false);
        dash->SetActive(false);
        EndBuild();
        Step();
    }
    tovrin_test::TestRunManager* runManager = nullptr;
    tovrin::PowerUpParticles* particles = nullptr;
    engine::GameObject* shield = nullptr;
    engine::GameObject* magnet = nullptr;
    engine::GameObject* dash = nullptr;
};

// Each effect shows exactly what the last event of its kind said; a repeat changes nothing.
TEST_F(PowerUpParticlesTest, EachEffectFollowsTheLastStateEventOfItsKind) {
    EXPECT_TRUE(shield->activeSelf()) << "as the scene has it until an event comes";
    runManager->NotifyMagnetState(true);
    runManager->NotifyMagnetState(true);
    runManager->NotifyDashState(true);
    runManager->NotifyDashState(true);
    EXPECT_TRUE(magnet->activeSelf());
    EXPECT_TRUE(dash->activeSelf());
    // The off events for shield and dash must leave the magnet on, so each kind acts on its own
    // object.
    runManager->NotifyShieldStateChanged(false);
    runManager->NotifyDashState(false);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(dash->activeSelf());
    EXPECT_TRUE(magnet->activeSelf());
    runManager->NotifyShieldStateChanged(true);
    EXPECT_TRUE(shield->activeSelf());
}

// The shield is already visible from the build, so switching on the magnet and the dash puts all
// three on screen before the run ends.
TEST_F(PowerUpParticlesTest, TheRunEndHidesAllThreeWithoutAnOffEvent) {
    runManager->NotifyMagnetState(true);
    runManager->NotifyDashState(true);
    runManager->NotifyRunEnded();
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(magnet->activeSelf());
    EXPECT_FALSE(dash->activeSelf());
}

}  // namespace
