#include "game/player/PlayerAction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Tags.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/powerups/ThrowAble.h"
#include "game/track/ObjectPooler.h"
#include "tests/game/track/TrackScene.h"

namespace {

using tovrin::PlayerAction;
using tovrin::ThrowAble;
using tovrin::TovrinAnimationManager;

// The runner with its animator driver and thrower, a throw point ahead of it, pools with
// a bone and a fire projectile, and modes that last 4 s. Frames are 0.25 s long, so the
// cooldown boundary falls exactly on a frame.
class PlayerActionTest : public tovrin_test::TrackScene {
protected:
    static constexpr float kModeSeconds = 4.0f;

    void SetUp() override {
        SetFrameLength(0.25);
        BeginBuild();
        MakeTrackServices(false);
        powerUps->timedSeconds = kModeSeconds;
        powerUps->throwSpeed = 60.0f;
        pools = Make("Pools")->AddComponent<tovrin::ObjectPooler>();
        pools->boneTemplate = Template<ThrowAble>("Bone", tovrin::tags::kThrowable);
        pools->bonePoolSize = 1;
        pools->fireTemplate = Template<ThrowAble>("Fire", tovrin::tags::kThrowable);
        pools->fireTemplate->kind = ThrowAble::FIRE;
        pools->firePoolSize = 1;

        auto* runner = Make("Tovrin");
        runner->tag(tovrin::tags::kTovrin);
        animator = runner->AddComponent<engine::Animator>(TovrinAnimationManager::CharacterController());
        runner->AddComponent<TovrinAnimationManager>();
        action = runner->AddComponent<PlayerAction>();
        auto* hand = Make("ThrowPoint", runner);
        hand->transform()->localPosition({0, 2, 3});
        hand->transform()->localRotation(engine::Quaternion::Euler(10, 0, 0));
        action->throwPoint = hand->transform();
        EndBuild();
        Step();
    }

    int ActiveProjectiles(const tovrin::ObjectPooler::Pool<ThrowAble>& pool) const {
        int n = 0;
        for (const auto& p : pool.instances) n += p->gameObject()->activeInHierarchy();
        return n;
    }
    void Tap(int count = 1) { driver->NotifyTap(count); }
    bool CollectAnimated() const { return animator->IsTriggerSet(TovrinAnimationManager::kCollectReward); }
    void ClearCollect() { animator->ResetTrigger(TovrinAnimationManager::kCollectReward); }

    tovrin::ObjectPooler* pools = nullptr;
    engine::Animator* animator = nullptr;
    PlayerAction* action = nullptr;
};

TEST_F(PlayerActionTest, ATapWithoutAModeChangesNothing) {
    Tap();
    EXPECT_EQ(action->throwCount(), 0);
    EXPECT_EQ(action->nextThrowTime, 0);
    EXPECT_FALSE(animator->GetBool(TovrinAnimationManager::kAttack));
}

// Each mode: the pick-up switches it on with the collect animation, a tap throws its kind
// from the throw point, the pose is held 0.05 s, and the mode ends after its duration.
TEST_F(PlayerActionTest, EachModeThrowsItsOwnKindForItsDuration) {
    struct Mode {
        const char* name;
        std::function<void()> collect;
        const tovrin::ObjectPooler::Pool<ThrowAble>* pool;
        int pose;
        const char* on;
        const char* off;
    };
    const Mode modes[] = {
        {"bone", [&] { driver->NotifyBoneCollected(); }, &pools->bonePool(), TovrinAnimationManager::kAttack,
         "bone on", "bone off"},
        {"fire", [&] { driver->NotifyFireCollected(); }, &pools->firePool(), TovrinAnimationManager::kConjureFire,
         "fire on", "fire off"},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        powerUps->calls.clear();
        ClearCollect();
        m.collect();
        EXPECT_TRUE(CollectAnimated());
        EXPECT_EQ(powerUps->Names(), std::vector<std::string>{m.on});

        const int before = action->throwCount();
        Tap(2);  // a double tap is one throw attempt like any tap
        EXPECT_EQ(action->throwCount(), before + 1);
        ASSERT_EQ(ActiveProjectiles(*m.pool), 1);
        const ThrowAble* thrown = m.pool->instances[0].get();
        EXPECT_EQ(thrown->gameObject()->name(), std::string(m.name == std::string("bone") ? "Bone" : "Fire") + "(Clone)");
        EXPECT_EQ(thrown->transform()->position(), action->throwPoint->position());
        EXPECT_EQ(thrown->transform()->rotation(), action->throwPoint->rotation());
        EXPECT_TRUE(animator->GetBool(m.pose));
        EXPECT_FALSE(animator->GetBool(TovrinAnimationManager::kFinishAttack));
        Step();
        EXPECT_FALSE(animator->GetBool(m.pose));
        EXPECT_TRUE(animator->GetBool(TovrinAnimationManager::kFinishAttack));

        StepSeconds(kModeSeconds);
        EXPECT_FALSE(action->boneActive || action->fireActive);
        EXPECT_EQ(powerUps->Names(), (std::vector<std::string>{m.on, m.off}));
        m.pool->instances[0]->gameObject()->SetActive(false);
    }
}

TEST_F(PlayerActionTest, TheCooldownEndsStrictlyAfterItsTimeAndDropsTapsMeanwhile) {
    action->throwCooldown = 0.5f;
    driver->NotifyBoneCollected();
    Tap();
    ASSERT_EQ(action->throwCount(), 1);
    const engine::TimeStamp thrownAt = engine::Time::time();
    Step();
    Tap();
    Tap();
    EXPECT_EQ(action->throwCount(), 1) << "taps during the cooldown are lost";
    Step();
    ASSERT_EQ(engine::Time::time(), thrownAt + 0.5);
    Tap();
    EXPECT_EQ(action->throwCount(), 1) << "a tap exactly at the end of the cooldown is refused";
    Step();
    Tap();
    EXPECT_EQ(action->throwCount(), 2);
}

TEST_F(PlayerActionTest, RegisteredTwiceATapStillThrowsOnce) {
    action->ListenForTaps();
    driver->NotifyBoneCollected();
    Tap();
    EXPECT_EQ(action->throwCount(), 1);
}

struct OrderCase {
    const char* name;
    bool boneRuns;  // the running mode is the bone's and a fire waits; otherwise the reverse
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class OtherKindTest : public PlayerActionTest, public testing::WithParamInterface<OrderCase> {
protected:
    bool boneRuns() const { return GetParam().boneRuns; }
    void CollectRunningKind() { boneRuns() ? driver->NotifyBoneCollected() : driver->NotifyFireCollected(); }
    void CollectOtherKind() { boneRuns() ? driver->NotifyFireCollected() : driver->NotifyBoneCollected(); }
    bool RunningKindActive() const { return boneRuns() ? action->boneActive : action->fireActive; }
    bool OtherKindActive() const { return boneRuns() ? action->fireActive : action->boneActive; }
    int OtherKindPending() const { return boneRuns() ? action->pendingFires : action->pendingBones; }
    std::string Running() const { return boneRuns() ? "bone" : "fire"; }
    std::string Other() const { return boneRuns() ? "fire" : "bone"; }
};

// The other kind waits: no animation and no power-up call until the running mode ends, then
// one pending pick-up starts a full mode of its own.
TEST_P(OtherKindTest, APickUpOfTheOtherKindWaitsForTheRunningModeToEnd) {
    CollectRunningKind();
    StepSeconds(1);
    ClearCollect();
    CollectOtherKind();
    CollectOtherKind();
    EXPECT_EQ(OtherKindPending(), 2);
    EXPECT_FALSE(CollectAnimated());
    EXPECT_EQ(powerUps->Names(), std::vector<std::string>{Running() + " on"});

    StepSeconds(3);  // the running mode ends at 4 s: one pick-up of the other kind is served at once
    EXPECT_FALSE(RunningKindActive());
    EXPECT_TRUE(OtherKindActive());
    EXPECT_EQ(OtherKindPending(), 1);
    EXPECT_EQ(powerUps->Names(), (std::vector<std::string>{Running() + " on", Running() + " off", Other() + " on"}));
    const double otherOn = powerUps->calls.back().gameTime;

    StepSeconds(kModeSeconds);
    EXPECT_FALSE(OtherKindActive());
    EXPECT_EQ(powerUps->calls.back().what, Other() + " off");
    EXPECT_NEAR(powerUps->calls.back().gameTime - otherOn, kModeSeconds, 0.26);
    EXPECT_EQ(OtherKindPending(), 1) << "a mode's end serves the other kind, not its own";

    CollectRunningKind();
    StepSeconds(kModeSeconds + 0.25);
    EXPECT_TRUE(OtherKindActive()) << "the second waiting pick-up follows the next running mode";
    EXPECT_EQ(OtherKindPending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, OtherKindTest,
                         testing::Values(OrderCase{"FireDuringBone", true}, OrderCase{"BoneDuringFire", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerActionTest, AModeLengthThatIsNotExactInBinaryEndsOnItsFrame) {
    SetFrameLength(1.0 / 60.0);
    for (const float seconds : {0.1f, 0.7f, 1.4f}) {
        powerUps->timedSeconds = seconds;
        for (const bool bone : {true, false}) {
            SCOPED_TRACE(testing::Message() << (bone ? "bone " : "fire ") << seconds << " s");
            const bool& active = bone ? action->boneActive : action->fireActive;
            bone ? driver->NotifyBoneCollected() : driver->NotifyFireCollected();
            const int frames = static_cast<int>(std::lround(seconds * 60));
            Step(frames - 1);
            EXPECT_TRUE(active) << "still on in the frame before";
            Step();
            EXPECT_FALSE(active) << "off in the frame the mode falls due";
        }
    }
}

TEST_F(PlayerActionTest, ASecondThrowWithinThePoseHoldsItUntilAfterTheLatestThrow) {
    SetFrameLength(0.01);
    driver->NotifyBoneCollected();
    Tap();
    ASSERT_EQ(action->throwCount(), 1);
    Step(3);
    pools->bonePool().instances[0]->gameObject()->SetActive(false);  // the pool's one bone comes back
    Tap();
    ASSERT_EQ(action->throwCount(), 2);

    Step(4);  // 0.07 s after the first throw, 0.04 s after the second
    EXPECT_TRUE(animator->GetBool(TovrinAnimationManager::kAttack));
    EXPECT_FALSE(animator->GetBool(TovrinAnimationManager::kFinishAttack));
    Step();
    EXPECT_FALSE(animator->GetBool(TovrinAnimationManager::kAttack)) << "0.05 s after the latest throw";
    EXPECT_TRUE(animator->GetBool(TovrinAnimationManager::kFinishAttack));
}

TEST_F(PlayerActionTest, APickUpOfTheRunningKindRestartsTheFullDuration) {
    driver->NotifyBoneCollected();
    StepSeconds(3);
    driver->NotifyBoneCollected();
    const double restartedAt = engine::Time::time();
    StepSeconds(2);
    EXPECT_TRUE(action->boneActive) << "the first duration no longer counts";
    StepSeconds(2.25);
    EXPECT_FALSE(action->boneActive);
    EXPECT_EQ(powerUps->Names(), (std::vector<std::string>{"bone on", "bone on", "bone off"}));
    EXPECT_NEAR(powerUps->calls.back().gameTime - restartedAt, kModeSeconds, 0.26);
}

TEST_F(PlayerActionTest, AfterAFatalHitTapsThrowNothingWhileTheModeRunsOut) {
    driver->NotifyBoneCollected();
    driver->NotifyFireCollected();
    action->StopListeningForTaps();
    Tap();
    EXPECT_EQ(action->throwCount(), 0);
    StepSeconds(kModeSeconds + 0.25);
    EXPECT_TRUE(action->fireActive) << "the pending fire is still served";
    action->ListenForTaps();
    Tap();
    EXPECT_EQ(action->throwCount(), 1);
    EXPECT_EQ(ActiveProjectiles(pools->firePool()), 1);
}

}  // namespace
