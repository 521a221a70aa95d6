/*
 * Casts rays through small scenes and checks which object is hit, how far along and with what
 * normal. Box() places the usual target, a unit cube, so a ray along z enters it 0.5 before its
 * centre. The tests cast straight after building or changing the scene, with no Step() between, so
 * a query has to see the current state of the colliders. Distances are worked out by hand from the
 * shapes' half depths.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

class RaycastTest : public tovrin_test::SceneFixture {
protected:
    GameObject* Box(const std::string& name, const Vector3& at, bool trigger = false) {
        GameObject* g = Make(name);
        g->transform()->position(at);
        g->AddComponent<BoxCollider>()->isTrigger(trigger);
        return g;
    }
};

TEST_F(RaycastTest, EachShapeIsHitWhereTheRayEntersIt) {
    struct Case {
        const char* name;
        std::function<Collider*(GameObject*)> add;
        float distance;
    };
    // The target's centre is at z = 5, so each distance is 5 less half the depth along z: 4 for
    // the mesh box 2 deep, 3.5 for the capsule 3 long. The capsule's last argument picks its axis,
    // 1 for y and 2 for z.
    const Case cases[] = {
        {"box", [](GameObject* g) { return g->AddComponent<engine::BoxCollider>(); }, 4.5f},
        {"mesh stand-in", [](GameObject* g) { return g->AddComponent<engine::MeshCollider>(Vector3(1, 1, 2)); }, 4.0f},
        {"sphere", [](GameObject* g) { return g->AddComponent<engine::SphereCollider>(0.5f); }, 4.5f},
        {"upright capsule", [](GameObject* g) { return g->AddComponent<engine::CapsuleCollider>(0.5f, 2.0f, 1); },
         4.5f},
        {"capsule along the ray", [](GameObject* g) { return g->AddComponent<engine::CapsuleCollider>(0.5f, 3.0f, 2); },
         3.5f},
        {"controller", [](GameObject* g) { return g->AddComponent<engine::CharacterController>(); }, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh engine the targets of earlier cases would still stand at z = 5 and could
        // be hit instead.
        RestartEngine();
        GameObject* g = Make("Target");
        g->transform()->position({0, 0, 5});
        Collider* collider = c.add(g);

        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
        EXPECT_EQ(hit.collider, collider);
        EXPECT_EQ(hit.gameObject(), g);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
}

// The near box is neither first nor last to join, so picking by join order would fail. Aside spans
// x from 2.5 to 3.5, clear of the ray.
TEST_F(RaycastTest, TheNearestHitWinsWhateverTheOrderOfJoining) {
    Box("Far", {0, 0, 10});
    GameObject* near = Box("Near", {0, 0, 3});
    Box("Middle", {0, 0, 6});
    Box("Behind", {0, 0, -3});
    Box("Aside", {3, 0, 1});

    RaycastHit hit;
    // The direction has length 2, yet the distance must come back in world units: 2.5, not 1.25.
    ASSERT_TRUE(Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 2}), hit, 100.0f));
    EXPECT_EQ(hit.gameObject(), near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);

    // The near face is at 2.5, so a reach of 2.4 falls short and 2.6 gets there.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 2.4f));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 2.6f));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::up()));
}

TEST_F(RaycastTest, TriggersAreSeenUnlessLeftOut) {
    GameObject* coin = Box("Coin", {0, 0, 3}, true);
    GameObject* wall = Box("Wall", {0, 0, 6});
    struct Case {
        const char* name;
        bool globalHitsTriggers;
        QueryTriggerInteraction query;
        GameObject* expected;
    };
    // The coin stands in front of the wall, so the object hit tells whether triggers counted. A
    // query's own setting beats the global switch.
    const Case cases[] = {
        {"default", true, QueryTriggerInteraction::UseGlobal, coin},
        {"ignored by the query", true, QueryTriggerInteraction::Ignore, wall},
        {"ignored globally", false, QueryTriggerInteraction::UseGlobal, wall},
        {"asked for despite the global switch", false, QueryTriggerInteraction::Collide, coin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is kept between cases, so each one sets the switch anew.
        Physics::queriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers, c.query));
        EXPECT_EQ(hit.gameObject(), c.expected);
    }
}

// Everything to be left out stands nearer than Target, so one wrongly counted would be hit first.
TEST_F(RaycastTest, CollidersLeftOutOfTheCast) {
    Box("Start", {0, 0, 0});  // the ray begins inside it
    GameObject* off = Box("Off", {0, 0, 3});
    GameObject* disabled = Box("Disabled", {0, 0, 4});
    GameObject* ignored = Box("IgnoreRaycast", {0, 0, 5});
    GameObject* target = Box("Target", {0, 0, 8});
    off->SetActive(false);
    disabled->GetComponent<Collider>()->enabled(false);
    ignored->layer(2);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.gameObject(), target);
    // Layer 2 is outside the default mask but inside AllLayers, so the hit moves from z = 8 to z =
    // 5.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.gameObject(), ignored);
}

TEST_F(RaycastTest, ABrokenRayIsLoggedAndMisses) {
    Box("Target", {0, 0, 0});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast({std::numeric_limits<float>::quiet_NaN(), 0, -5}, Vector3::forward(), hit));
    // One message for the zero direction and one for the NaN origin, counted before the negative
    // reach is tried.
    EXPECT_EQ(log.Count("Physics.Raycast"), 2);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, Vector3::forward(), hit, -1.0f));
}

}  // namespace
