/*
 * Checks how a track obstacle reacts to the runner, to projectiles and to being reused, and how
 * the small components attached to it behave. The scene fixture builds one obstacle with its
 * services, and the tests call the contact handlers directly, so no real overlap is needed. The
 * outcome is then read back from the Destroy trigger, the score, the recorded game-overs, the
 * pop-up, the ash pool and the log. Each test calls Build() before it touches the obstacle,
 * because the fixture's own pointers are null until then. Delays are tested by stepping game time.
 */
#include "game/track/Obstacle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Tags.h"
#include "game/powerups/FireAshParticle.h"
#include "game/powerups/ThrowAble.h"
#include "game/track/FallingObstacleTriggerListner.h"
#include "game/track/ObjectPooler.h"
#include "game/track/ObstacleActiveSideMovement.h"
#include "game/track/ObstacleAnimationManager.h"
#include "game/track/ObstacleCollide.h"
#include "tests/game/track/TrackScene.h"

namespace {

using tovrin::Obstacle;
using tovrin::ObstacleAnimationManager;
using tovrin::ThrowAble;

// The Destroy trigger must be declared here because Broken() reads it. No transition on it is
// added to the controller, so a break shows as a set trigger rather than as a change of state.
std::shared_ptr<const engine::AnimatorController> ObstacleController() {
    auto c = std::make_shared<engine::AnimatorController>("Obstacle");
    c->AddTrigger("Destroy");
    c->AddState("Standing", 1.0f, true);
    return c;
}

// The counter is not reset when the obstacle is reused, so it covers the whole life of the object.
class CountingListener : public engine::Component, public tovrin::IObstacleDestructionListener {
public:
    void OnObstacleSpawned() override {}
    void OnObstacleDestroyed() override { ++destroyed; }
    int destroyed = 0;
};

// One obstacle worth 5 (10 once doubled) with an animator, four mesh renderers and one
// skinned body, the runner's body and head, a bone and a fire projectile, and pools for
// the fire ash. The run is RUNNING, so points count.
class ObstacleScene : public tovrin_test::TrackScene {
protected:
    // Objects are created between BeginBuild() and EndBuild(); then one frame runs, the run is
    // started and the log is cleared, in that order, so messages from start-up do not reach the
    // counts the tests make. With withController false, withSpawner has no effect: a spawner is
    // made by hand in that branch.
    void Build(std::string_view obstacleTag = tovrin::tags::kObstacle, bool withController = true, bool withSpawner = true) {
        BeginBuild();
        if (withController) {
            MakeTrackServices(withSpawner);
        } else {
            // The spawner object exists here so that the run manager is the one service the
            // obstacle cannot find.
            auto* spawnerObject = Make("ObstacleSpawner");
            spawnerObject->tag(tovrin::tags::kObstacleSpawner);
            spawnerObject->AddComponent<tovrin::ObstacleSpawner>();
        }
        pools = Make("Pools")->AddComponent<tovrin::ObjectPooler>();
        pools->fireAshTemplate = Template<tovrin::FireAshParticle>("Ash");

        auto* rock = Make("Rock");
        rock->tag(obstacleTag);
        animator = rock->AddComponent<engine::Animator>(ObstacleController());
        // Four mesh renderers are one more than the three expected to burn. If each renderer got a
        // set, the fire case would count 5 (4 + 1 skinned) instead of 4.
        for (int i = 0; i < 4; ++i) Make("Mesh" + std::to_string(i), rock)->AddComponent<engine::MeshRenderer>();
        Make("Body", rock)->AddComponent<engine::SkinnedMeshRenderer>();
        rock->AddComponent<ObstacleAnimationManager>();
        obstacle = rock->AddComponent<Obstacle>();
        obstacle->mScorePoint = 5;
        listener = rock->AddComponent<CountingListener>();

        runnerBody = MakeCollider("Tovrin", tovrin::tags::kTovrin);
        runnerHead = MakeCollider("Head", tovrin::tags::kTovrinHead);
        bone = MakeProjectile("Bone", ThrowAble::BONE);
        fire = MakeProjectile("Fire", ThrowAble::FIRE);
        EndBuild();
        Step();
        // There is no driver when the scene is built without the run manager, so the state change
        // has to be skipped.
        if (driver) driver->EnterState(tovrin::GameManager::RUNNING);
        log.Clear();
    }

    engine::Collider* MakeCollider(const std::string& name, std::string_view tag) {
        auto* object = Make(name);
        object->tag(tag);
        return object->AddComponent<engine::BoxCollider>();
    }

    // The kind sits on a component beside the collider, so an obstacle that is handed the collider
    // can find both the tag and the kind on one object.
    engine::Collider* MakeProjectile(const std::string& name, ThrowAble::Kind kind) {
        engine::Collider* c = MakeCollider(name, tovrin::tags::kThrowable);
        c->gameObject()->AddComponent<ThrowAble>()->kind = kind;
        return c;
    }

    // Neither the runner nor a projectile gets a reaction.
    void ExpectContactsIgnored() {
        obstacle->OnTriggerEnter(*runnerBody);
        obstacle->OnTriggerEnter(*bone);
        obstacle->OnTriggerEnter(*runnerHead);
        EXPECT_FALSE(obstacle->handled);
        EXPECT_TRUE(bone->gameObject()->activeSelf());
        // The scene without the run manager has nothing that records game-overs, so there only the
        // handled flag and the bone are checked.
        if (driver) {
            EXPECT_TRUE(driver->gameOvers.empty());
        }
    }

    // Reads the animation trigger, not the active flag, because a broken obstacle stays active for
    // about 5 s before it is put away.
    bool Broken() const { return animator->IsTriggerSet(ObstacleAnimationManager::kDestroy); }
    int Score() const { return driver->GetDistanceScore(); }
    // Each active ash instance adds 1, as the bool converts to 0 or 1. Checking the hierarchy
    // leaves out instances whose parent has been switched off.
    int BurningSets() const {
        int n = 0;
        for (const auto& ash : pools->fireAshPool().instances) n += ash->gameObject()->activeInHierarchy();
        return n;
    }

    tovrin::ObjectPooler* pools = nullptr;
    engine::Animator* animator = nullptr;
    Obstacle* obstacle = nullptr;
    CountingListener* listener = nullptr;
    engine::Collider* runnerBody = nullptr;
    engine::Collider* runnerHead = nullptr;
    engine::Collider* bone = nullptr;
    engine::Collider* fire = nullptr;
};

// The first four flags switch on one protection each, and the last two numbers of interest are
// tied together: a case that breaks the obstacle has gameOver -1. Otherwise 0 expects one recorded
// game-over with false, and 1 expects one with true.
struct HitCase {
    const char* name;
    bool shield;
    bool dash;
    bool glide;
    bool grace;
    bool head;  // the head collider touches instead of the body
    bool catches;
    bool breaks;
    int gameOver;  // -1 none, else the caught flag passed
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class ObstacleHitTest : public ObstacleScene, public ::testing::WithParamInterface<HitCase> {};

// A protecting power-up breaks the obstacle (the shield is spent on it); without one the
// run ends, with the obstacle's own caught flag, and the obstacle does nothing more.
TEST_P(ObstacleHitTest, RunnerContact) {
    const HitCase& c = GetParam();
    Build();
    // Set after Build(), which creates the obstacle; before that the pointer is null.
    obstacle->catchesCharacter = c.catches;
    powerUps->shieldActive = c.shield;
    powerUps->dashActive = c.dash;
    if (c.glide) powerUps->SetGliding(true);
    if (c.grace) powerUps->SetGracePeriod(true);
    powerUps->calls.clear();  // only the contact's own calls count

    obstacle->OnTriggerEnter(c.head ? *runnerHead : *runnerBody);

    EXPECT_TRUE(obstacle->handled);
    EXPECT_EQ(Broken(), c.breaks);
    EXPECT_EQ(Score(), c.breaks ? 10 : 0);
    EXPECT_EQ(popUp->lastText(), c.breaks ? "+10" : "");
    // Holds in every case: the shield was either spent by the contact or never raised. Dash, glide
    // and grace must leave no recorded call, so they are not used up.
    EXPECT_FALSE(powerUps->IsShieldActive());
    EXPECT_EQ(powerUps->Names(), c.shield ? std::vector<std::string>{"shield off"} : std::vector<std::string>{});
    if (c.gameOver < 0) {
        EXPECT_TRUE(driver->gameOvers.empty());
    } else {
        EXPECT_EQ(driver->gameOvers, std::vector<bool>{c.gameOver == 1});
    }
    // It has reacted: further contacts are ignored until it is enabled again.
    obstacle->OnTriggerEnter(*runnerBody);
    // The second contact must add nothing: a protected case stays at 0 game-overs and an
    // unprotected one at 1. A count of 2 would mean the obstacle reacted twice.
    EXPECT_EQ(driver->gameOvers.size(), c.gameOver < 0 ? 0u : 1u);
    // Just past the 5 s after which a broken obstacle is put away. One that was merely hit has no
    // such timer and must still be active.
    StepSeconds(5.1);
    EXPECT_EQ(obstacle->gameObject()->activeSelf(), !c.breaks);
}

// Each protection is tried alone, so a case can pass only through its own power-up. The
// unprotected cases then vary the collider and the caught flag.
INSTANTIATE_TEST_SUITE_P(Matrix, ObstacleHitTest,
                         ::testing::Values(HitCase{"shield", true, false, false, false, false, false, true, -1},
                                           HitCase{"dash", false, true, false, false, false, false, true, -1},
                                           HitCase{"glide", false, false, true, false, false, false, true, -1},
                                           HitCase{"grace", false, false, false, true, false, false, true, -1},
                                           HitCase{"none", false, false, false, false, false, false, false, 0},
                                           HitCase{"none, head", false, false, false, false, true, false, false, 0},
                                           HitCase{"none, catches", false, false, false, false, false, true, false, 1}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "none, head" becomes "none__head". The cast matters
                             // because isalnum is undefined for negative char values.
                             std::string n = info.param.name;
                             for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

// Whether the obstacle reacts and whether the projectile survives are separate expectations, since
// fire breaks the obstacle yet stays active, while a bone breaks it and is switched off.
struct ProjectileCase {
    const char* name;
    std::string_view obstacleTag;
    bool fireKind;
    bool reacts;
    bool projectileStays;
    int burningSets;
};

void PrintTo(const ProjectileCase& c, std::ostream* out) { *out << c.name; }

class ObstacleProjectileTest : public ObstacleScene, public ::testing::WithParamInterface<ProjectileCase> {};

// A bone is used up on the obstacle; fire sets it burning (three mesh sets and one on the
// skinned body) and flies on; a running obstacle lets both pass but still stops the runner.
TEST_P(ObstacleProjectileTest, ProjectileContact) {
    const ProjectileCase& c = GetParam();
    Build(c.obstacleTag);
    engine::Collider& projectile = c.fireKind ? *fire : *bone;

    obstacle->OnTriggerEnter(projectile);

    EXPECT_EQ(projectile.gameObject()->activeSelf(), c.projectileStays);
    EXPECT_EQ(Broken(), c.reacts);
    EXPECT_EQ(Score(), c.reacts ? 10 : 0);
    EXPECT_EQ(BurningSets(), c.burningSets);
    EXPECT_EQ(listener->destroyed, c.reacts ? 1 : 0);
    EXPECT_EQ(log.Count("Notifying destruction listener"), c.reacts ? 1 : 0);
    EXPECT_EQ(obstacle->handled, c.reacts);

    // Tells a used-up obstacle from an untouched one: after a reaction the runner passes with 0
    // game-overs, but a running obstacle that ignored the projectile still ends the run.
    obstacle->OnTriggerEnter(*runnerBody);
    EXPECT_EQ(driver->gameOvers.size(), c.reacts ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleProjectileTest,
                         ::testing::Values(ProjectileCase{"bone", tovrin::tags::kObstacle, false, true, false, 0},
                                           ProjectileCase{"fire", tovrin::tags::kObstacle, true, true, true, 4},
                                           ProjectileCase{"bone_running", tovrin::tags::kRunningObstacle, false, false, true, 0},
                                           ProjectileCase{"fire_running", tovrin::tags::kRunningObstacle, true, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first half adds up 4.8 s and 0.3 s of game time, 5.1 s in all, with 10 s of pause between
// them that must not count. The second half breaks the obstacle, reuses it after 2 s and waits 4 s
// more. A timer left over from the break would fire 3 s into that wait and switch off an obstacle
// already back in play.
TEST_F(ObstacleScene, ARecycleAfterABreakWaitsGameTimeAndAReuseCancelsIt) {
    Build();
    obstacle->OnTriggerEnter(*bone);
    StepSeconds(4.8);
    engine::Time::timeScale(0);
    StepSeconds(10);
    EXPECT_TRUE(obstacle->gameObject()->activeSelf()) << "a pause holds the put-away";
    // The scale must be restored before stepping on, or the remaining 0.3 s would never pass. The
    // check above is an EXPECT, so a failure there still reaches this line.
    engine::Time::timeScale(1);
    StepSeconds(0.3);
    EXPECT_FALSE(obstacle->gameObject()->activeSelf());
    EXPECT_FALSE(Broken()) << "put away rewound";

    // Broken again, then passed by the recycler and reused within the 5 s.
    obstacle->gameObject()->SetActive(true);
    // Enabling the object rearms it; without this reset the fire contact below would be ignored.
    EXPECT_FALSE(obstacle->handled);
    obstacle->OnTriggerEnter(*fire);
    StepSeconds(2);
    obstacle->gameObject()->SetActive(false);
    obstacle->gameObject()->SetActive(true);
    StepSeconds(4);
    EXPECT_TRUE(obstacle->gameObject()->activeSelf());
}

// Ten reuses precede the first break. Doubling 5 again at each of them would give thousands of
// points, whereas one doubling gives 10.
TEST_F(ObstacleScene, PointsAreDoubledOncePerObjectAndCountOnlyWhileRunning) {
    Build();
    for (int reuse = 0; reuse < 10; ++reuse) {
        obstacle->gameObject()->SetActive(false);
        obstacle->gameObject()->SetActive(true);
    }
    obstacle->OnTriggerEnter(*bone);
    EXPECT_EQ(popUp->lastText(), "+10");
    EXPECT_EQ(Score(), 10);

    driver->EnterState(tovrin::GameManager::HOME);
    obstacle->gameObject()->SetActive(false);
    obstacle->gameObject()->SetActive(true);
    obstacle->OnTriggerEnter(*bone);
    // Outside a run the pop-up still appears, making two in total, but the score keeps the 10 from
    // the first break.
    EXPECT_EQ(popUp->shownCount(), 2);
    EXPECT_EQ(Score(), 10);
}

// Two breaks give 10 + 10 = 20 points, which shows that the first left the obstacle open to
// contacts. Fire is used because it stays active after a hit, so the same projectile can strike
// twice.
TEST_F(ObstacleScene, AStayArmedObstacleCanBeBrokenAgainAndStillEndsTheRun) {
    Build();
    obstacle->stayArmedWhenBroken = true;
    obstacle->OnTriggerEnter(*fire);
    obstacle->OnTriggerEnter(*fire);
    EXPECT_EQ(Score(), 20);
    obstacle->OnTriggerEnter(*runnerBody);
    EXPECT_EQ(driver->gameOvers.size(), 1u);
}

// The lightning still breaks an obstacle that ignores contacts.
TEST_F(ObstacleScene, WhileTheSpawnerIgnoresHitsEverythingPassesThrough) {
    Build();
    spawner->ignoreObstacleHits = true;
    ExpectContactsIgnored();
    obstacle->DestroyObstacle();
    EXPECT_TRUE(Broken());
}

TEST_F(ObstacleScene, AnObstacleThatIgnoresContactsLetsEverythingThrough) {
    Build();
    // This flag belongs to the one obstacle, while the spawner's flag in the test above is read
    // from the shared service. DestroyObstacle() must get past both.
    obstacle->ignoresContacts = true;
    ExpectContactsIgnored();
    obstacle->DestroyObstacle();
    EXPECT_TRUE(Broken());
}

// Without the run manager's or the spawner's object the obstacle cannot react: it says so
// once and ignores its contacts.
TEST_F(ObstacleScene, WithoutTheRunManagerContactsAreIgnoredAndLoggedOnce) {
    Build(tovrin::tags::kObstacle, false, true);
    ExpectContactsIgnored();
    // The helper makes three contacts, so one message shows that later ones stay quiet. Build()
    // has already cleared the log, so the message comes from the contacts themselves.
    EXPECT_EQ(log.Count("contacts are ignored"), 1);
}

TEST_F(ObstacleScene, WithoutTheSpawnerContactsAreIgnoredAndLoggedOnce) {
    Build(tovrin::tags::kObstacle, true, false);
    ExpectContactsIgnored();
    EXPECT_EQ(log.Count("contacts are ignored"), 1);
}

TEST_F(ObstacleScene, SideMirroringIsSetAbsolutely) {
    Build();
    struct Case {
        bool sideOnly;
        float x;
        float scaleBefore;
        float scaleAfter;
    };
    // Starting from -1 at x 25 must stay -1, which a plain sign flip would turn into 1. The scales
    // of 2 and -2 check that the size is kept, and x 10 shows that a small offset to the right is
    // not mirrored. With sideOnly off the sign is made positive even at x 25.
    const Case cases[] = {
        {true, 25, 1, -1},  {true, 25, -1, -1}, {true, -25, -1, 1}, {true, 10, 2, 2},
        {true, 0, -2, 2},   {false, 25, -1, 1}, {false, 25, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sideOnly " << c.sideOnly << " x " << c.x << " from " << c.scaleBefore);
        obstacle->sideOnly = c.sideOnly;
        obstacle->transform()->localScale({c.scaleBefore, 1, 1});
        obstacle->SetSideMirroring(c.x);
        EXPECT_FLOAT_EQ(obstacle->transform()->localScale().x, c.scaleAfter);
    }
}

TEST_F(ObstacleScene, AFallingPartFallsOnceForTheRunnerAndNotAfterABreak) {
    Build();
    auto* part = Make("FallingPart", obstacle->gameObject());
    part->tag(tovrin::tags::kFallingObstacles);
    // The lambda is called on the spot, so the animator gets a finished controller that already
    // has the trigger.
    auto* partAnimator = part->AddComponent<engine::Animator>([] {
        auto c = std::make_shared<engine::AnimatorController>("Falling");
        c->AddTrigger("TriggerFallDown");
        c->AddState("Up", 1.0f, true);
        return c;
    }());
    auto* falling = part->AddComponent<tovrin::FallingObstacleTriggerListner>();
    const int fall = tovrin::FallingObstacleTriggerListner::kTriggerFallDown;

    falling->OnTriggerEnter(*runnerHead);
    EXPECT_FALSE(partAnimator->IsTriggerSet(fall)) << "the head does not set it off";
    falling->OnTriggerEnter(*runnerBody);
    EXPECT_TRUE(partAnimator->IsTriggerSet(fall));
    EXPECT_TRUE(falling->hasFallen);

    // Switching the part off and on stands for a reuse: it must clear both the flag and the
    // pending trigger, or the part would come back already fallen.
    part->SetActive(false);
    part->SetActive(true);
    EXPECT_FALSE(falling->hasFallen);
    EXPECT_FALSE(partAnimator->IsTriggerSet(fall)) << "stands upright again";

    // The part was just rearmed, so the obstacle's break is what has to keep it from falling at
    // the next runner contact.
    obstacle->DestroyObstacle();
    falling->OnTriggerEnter(*runnerBody);
    EXPECT_FALSE(partAnimator->IsTriggerSet(fall));
}

// 0.6 units a frame toward +20, turning once past 19, then toward -20, turning once below -19.
TEST_F(ObstacleScene, SideMovementTurnsOneUnitShortOfEachLimit) {
    Build();
    auto* mover = obstacle->gameObject()->AddComponent<tovrin::ObstacleActiveSideMovement>();
    mover->xLimits = {-20, 20};
    // 30 units a second over frames of 0.02 s gives 0.6 a frame. From 0 the obstacle reaches 19.2
    // after 32 frames, which is past 19, and turns there.
    mover->sideSpeed = 30;
    SetFrameLength(0.02);
    Step();
    EXPECT_GT(obstacle->transform()->position().x, 0.0f) << "heads right first";
    float maxX = 0;
    float minX = 0;
    // 200 frames cover 120 units, enough to reach the right turn and then the left one, about 58
    // units in all.
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        maxX = std::max(maxX, obstacle->transform()->position().x);
        minX = std::min(minX, obstacle->transform()->position().x);
    }
    EXPECT_GT(maxX, 19.0f);
    // The last position before a turn is at most 19 and one more step adds 0.6, so 19.6 is the
    // furthest point; the extra 0.01 allows for float rounding.
    EXPECT_LE(maxX, 19.61f);
    EXPECT_LT(minX, -19.0f);
    EXPECT_GE(minX, -19.61f);
}

TEST_F(ObstacleScene, SolidBumpIsReportedOnceThenTheColliderStaysOff) {
    Build();
    auto* solid = obstacle->gameObject()->AddComponent<engine::MeshCollider>();
    auto* collide = obstacle->gameObject()->AddComponent<tovrin::ObstacleCollide>();
    // The handler is called directly with a hand-made collision, of which just the other object is
    // filled in.
    engine::Collision other;
    other.gameObject = bone->gameObject();
    collide->OnCollisionEnter(other);
    EXPECT_TRUE(solid->enabled()) << "only the runner counts";
    other.gameObject = runnerBody->gameObject();
    collide->OnCollisionEnter(other);
    EXPECT_FALSE(solid->enabled());
    obstacle->gameObject()->SetActive(false);
    obstacle->gameObject()->SetActive(true);
    // Unlike the handled flag, the collider is not restored by a reuse.
    EXPECT_FALSE(solid->enabled());
}

}  // namespace
