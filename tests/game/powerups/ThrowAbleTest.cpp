#include "game/powerups/ThrowAble.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tags.h"
#include "game/track/ObjectPooler.h"
#include "tests/game/track/TrackScene.h"

namespace {

using engine::Quaternion;
using engine::Time;
using engine::Vector3;
using tovrin::ThrowAble;

constexpr float kSpeed = 30;
constexpr float kFall = 0.5f;
constexpr float kSpin = 20;  // above the engine's default spin cap
constexpr float kStep = 0.02f;

// Projectiles from the real pools, one physics step per frame, the throw speed from a
// recording power-up manager on the run manager's object.
class ThrowAbleTest : public tovrin_test::TrackScene {
protected:
    void SetUp() override {
        SetFrameLength(kStep);
        BeginBuild();
        MakeTrackServices(false);
        powerUps->throwSpeed = kSpeed;
        pools = Make("Pools")->AddComponent<tovrin::ObjectPooler>();
        pools->boneTemplate = Projectile("Bone", ThrowAble::BONE, true);
        pools->bonePoolSize = 1;
        pools->fireTemplate = pools->fireTemplateLevel3 = Projectile("Fire", ThrowAble::FIRE, false);
        pools->firePoolSize = 1;
        EndBuild();
        Step();
    }

    static ThrowAble* Projectile(const std::string& name, ThrowAble::Kind kind, bool kinematic) {
        auto* thrown = Template<ThrowAble>(name, tovrin::tags::kThrowable);
        thrown->kind = kind;
        thrown->spinRate = kSpin;
        thrown->fallStep = kFall;
        thrown->gameObject()->AddComponent<engine::BoxCollider>()->isTrigger(true);
        thrown->gameObject()->AddComponent<engine::Rigidbody>()->isKinematic(kinematic);
        return thrown;
    }

    // As the thrower does it: placed at the throw point, then activated.
    ThrowAble* Throw(bool bone, const Vector3& at, const Quaternion& facing) {
        ThrowAble* p = bone ? pools->GetBoneThrowable() : pools->GetFireThrowable();
        p->transform()->position(at);
        p->transform()->rotation(facing);
        p->gameObject()->SetActive(true);
        return p;
    }

    tovrin::ObjectPooler* pools = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The flight is along the projectile's own axes: thrown facing +x, it flies along +x.
TEST_F(ThrowAbleTest, AKinematicFlightSinksByTheFallStepAlongItsOwnAxesAndStandsStillAtScaleZero) {
    const Vector3 start{2, 5, 0};
    ThrowAble* bone = Throw(true, start, Quaternion::Euler(0, 90, 0));
    auto* body = bone->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->angularVelocity(), Vector3(kSpin, 0, 0));
    EXPECT_EQ(body->maxAngularVelocity(), kSpin);
    constexpr int n = 20;
    Step(n);
    ExpectNear(bone->velocity, {0, -n * kFall, kSpeed});
    const float forward = kSpeed * kStep * n;
    const float down = kFall * kStep * n * (n + 1) / 2.0f;
    ExpectNear(bone->transform()->position(), start + Vector3(forward, -down, 0));

    Time::timeScale(0);
    const Vector3 held = bone->transform()->position();
    const Vector3 scale = bone->transform()->localScale();
    Step(30);
    EXPECT_EQ(bone->transform()->position(), held);
    EXPECT_EQ(bone->transform()->localScale(), scale);
    Time::timeScale(1);
}

TEST_F(ThrowAbleTest, ABodyThePhysicsMovesGetsTheForwardSpeedAndTheFallOnItsVelocity) {
    ThrowAble* fire = Throw(false, {0, 5, 0}, Quaternion::identity());
    auto* body = fire->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->velocity(), Vector3(0, 0, kSpeed));
    Step(3);
    ExpectNear(body->velocity(), {0, -3 * kFall, kSpeed});
    EXPECT_EQ(fire->velocity, Vector3::zero());
}

// Growth runs on the first flight only, 0.01 per step, steps 0.1 s of game time apart; a
// second throw starts level, at the first flight's speed and scale.
TEST_F(ThrowAbleTest, OnlyTheFirstFlightGrowsAndASecondThrowKeepsItsSpeed) {
    ThrowAble* bone = Throw(true, {0, 5, 0}, Quaternion::identity());
    EXPECT_NEAR(bone->transform()->localScale().x, 1.01f, 1e-5f) << "the first step is at once";
    Step(static_cast<int>(std::lround(0.35 / kStep)));
    EXPECT_NEAR(bone->transform()->localScale().x, 1.04f, 1e-5f);
    EXPECT_NEAR(bone->transform()->localScale().y, 1.04f, 1e-5f);
    bone->gameObject()->SetActive(false);

    powerUps->throwSpeed = 99;
    ThrowAble* again = Throw(true, {0, 5, 0}, Quaternion::identity());
    ASSERT_EQ(again, bone) << "the pool hands the same projectile out again";
    EXPECT_EQ(again->velocity, Vector3(0, 0, kSpeed));
    Step(20);
    EXPECT_NEAR(again->transform()->localScale().x, 1.04f, 1e-5f);
    EXPECT_NEAR(again->velocity.y, -20 * kFall, 1e-4f);
}

// A miss goes back to its pool after 5 s of flight, or once below the floor height, so the
// pools stop growing.
TEST_F(ThrowAbleTest, AMissIsRetiredAfterFiveSecondsOrBelowTheFloorAndReused) {
    ThrowAble* bone = Throw(true, {0, 5, 0}, Quaternion::identity());
    bone->fallStep = 0;
    Step(static_cast<int>(std::lround(4.9 / kStep)));
    EXPECT_TRUE(bone->gameObject()->activeSelf());
    Step(6);
    EXPECT_FALSE(bone->gameObject()->activeSelf());
    EXPECT_EQ(pools->GetBoneThrowable(), bone);

    ThrowAble* deep = Throw(true, {0, -49, 0}, Quaternion::identity());
    deep->fallStep = 5;
    Step(2);
    EXPECT_TRUE(deep->gameObject()->activeSelf());
    Step(10);
    EXPECT_FALSE(deep->gameObject()->activeSelf());
    EXPECT_EQ(pools->bonePool().instances.size(), 1u);
}

}  // namespace
