/*
 * Runs one contact through LightningPower for each of six targets and checks the break trigger,
 * the distance score and the pop-up text together. A Target row sets the tag, where the collider
 * sits and whether an Obstacle is present. The test builds that object, enters the RUNNING state
 * and calls OnTriggerEnter itself, so no physics overlap is needed. Rows that break expect 10
 * points; the others expect no trigger, no points and no text.
 */
#include "game/powerups/LightningPower.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleAnimationManager.h"
#include "tests/game/track/TrackScene.h"
#include "game/core/Tags.h"

namespace {

using tovrin::Obstacle;
using tovrin::ObstacleAnimationManager;

std::shared_ptr<const engine::AnimatorController> BreakController() {
    auto c = std::make_shared<engine::AnimatorController>("Breakable");
    c->AddTrigger("Destroy");
    c->AddState("Standing", 1.0f, true);
    return c;
}

struct Target {
    std::string_view tag;
    bool colliderOnChild;  // the collider sits on a child, as a falling obstacle's does
    bool hasObstacle;
    bool breaks;
};

class LightningPowerTest : public tovrin_test::TrackScene, public ::testing::WithParamInterface<Target> {};

// Each break is awarded: 5 points, doubled at the obstacle's start.
TEST_P(LightningPowerTest, BreaksAndAwardsWhatItMeets) {
    const Target& t = GetParam();
    BeginBuild();
    MakeTrackServices();
    auto* root = Make("Obstacle");
    auto* animator = root->AddComponent<engine::Animator>(BreakController());
    root->AddComponent<ObstacleAnimationManager>();
    // The base score is set on the Obstacle component, so a row without one has nothing to award;
    // the 5 set here becomes the 10 expected below.
    if (t.hasObstacle) root->AddComponent<Obstacle>()->mScorePoint = 5;
    engine::GameObject* touched = t.colliderOnChild ? Make("Part", root) : root;
    touched->tag(std::string(t.tag));
    auto* collider = touched->AddComponent<engine::BoxCollider>();
    auto* breaker = Make("LightningBreaker")->AddComponent<tovrin::LightningPower>();
    EndBuild();
    Step();
    driver->EnterState(tovrin::GameManager::RUNNING);

    breaker->OnTriggerEnter(*collider);
    EXPECT_EQ(animator->IsTriggerSet(ObstacleAnimationManager::kDestroy), t.breaks);
    EXPECT_EQ(driver->GetDistanceScore(), t.breaks ? 10 : 0);
    EXPECT_EQ(popUp->lastText(), t.breaks ? "+10" : "");
}

// The first three rows break, the next two lack the Obstacle, and the last has an Obstacle under
// the kolo tag, so neither the tag nor the component is enough alone.
INSTANTIATE_TEST_SUITE_P(Targets, LightningPowerTest,
                         ::testing::Values(Target{tovrin::tags::kObstacle, false, true, true},
                                           Target{tovrin::tags::kRunningObstacle, false, true, true},
                                           Target{tovrin::tags::kFallingObstacles, true, true, true},
                                           Target{tovrin::tags::kObstacle, false, false, false},
                                           Target{tovrin::tags::kFallingObstacles, true, false, false},
                                           Target{tovrin::tags::kKolo, false, true, false}));

}  // namespace
