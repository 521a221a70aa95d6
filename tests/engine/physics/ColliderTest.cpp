/*
 * Checks the world-space bounds that colliders derive from their own settings and the transform
 * chain above them. One table covers how position, rotation and scale combine for the different
 * shapes, and another changes something between two reads to show that no outdated result is
 * returned. The last test covers setters that refuse bad values. Bounds are read straight after a
 * change, with no frame stepped in between.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Adds nothing to the base fixture; it gives these tests their own suite name.
class ColliderTest : public tovrin_test::SceneFixture {};

// Bounds follow the transform chain: position, rotation and scale of the object and its parents.
TEST_F(ColliderTest, BoundsFollowTheWorldTransform) {
    // The parent and local fields describe the setup, while center and size are the expected world
    // bounds.
    struct Case {
        const char* name;
        // Lets a row choose the collider type and its arguments; the loop only needs the common
        // base pointer.
        std::function<Collider*(GameObject*)> add;
        Vector3 parentPosition;
        Vector3 parentScale;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 center;
        Vector3 size;
    };
    const Quaternion none = Quaternion::identity();
    // A quarter turn about y swaps the x and z extents, so a 1 x 2 x 4 box has bounds of 4 x 2 x
    // 1.
    const Quaternion quarterTurn = Quaternion::Euler(0, 90, 0);
    auto box = [](GameObject* g) { return g->AddComponent<engine::BoxCollider>(Vector3(1, 2, 4), Vector3(0, 1, 0)); };
    // Under the parent scaled by 2 at (0, 0, 10), local (1, 0, 0) plus the centre offset (0, 1, 0)
    // becomes (2, 2, 10). The sphere of diameter 1 uses its largest scale, 3, on all axes. A
    // capsule of height 1 and radius 1 cannot be shorter than its diameter, so it measures 2 each
    // way. The controller keeps its height along world y even when its object is tipped by 90
    // degrees.
    const Case cases[] = {
        {"box with a centre offset", box, {0, 0, 0}, {1, 1, 1}, {5, 0, 0}, none, {5, 1, 0}, {1, 2, 4}},
        {"box turned a quarter", box, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, quarterTurn, {0, 1, 0}, {4, 2, 1}},
        {"box under a scaled, moved parent", box, {0, 0, 10}, {2, 2, 2}, {1, 0, 0}, none, {2, 2, 10}, {2, 4, 8}},
        {"mesh stand-in",
         [](GameObject* g) { return g->AddComponent<engine::MeshCollider>(Vector3(3, 1, 1)); },
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         none,
         {0, 0, 0},
         {3, 1, 1}},
        {"sphere scaled by its largest axis",
         [](GameObject* g) { return g->AddComponent<engine::SphereCollider>(0.5f); },
         {0, 0, 0},
         {1, 3, 2},
         {0, 0, 0},
         none,
         {0, 0, 0},
         {3, 3, 3}},
        {"capsule along z",
         [](GameObject* g) { return g->AddComponent<engine::CapsuleCollider>(0.5f, 4.0f, 2); },
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         none,
         {0, 0, 0},
         {1, 1, 4}},
        {"capsule shorter than its width is a sphere",
         [](GameObject* g) { return g->AddComponent<engine::CapsuleCollider>(1.0f, 1.0f, 1); },
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         none,
         {0, 0, 0},
         {2, 2, 2}},
        {"controller stays upright when turned",
         [](GameObject* g) { return g->AddComponent<engine::CharacterController>(); },
         {0, 0, 0},
         {1, 1, 1},
         {0, 0, 0},
         Quaternion::Euler(90, 0, 0),
         {0, 0, 0},
         {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Make(std::string(c.name) + " parent");
        parent->transform()->position(c.parentPosition);
        parent->transform()->localScale(c.parentScale);
        GameObject* g = Make(c.name, parent);
        // Set through the local values once the parent is in place, so the world result has to
        // come from the chain.
        g->transform()->localPosition(c.localPosition);
        g->transform()->localRotation(c.localRotation);
        const engine::Bounds b = c.add(g)->bounds();
        // Runs the same three comparisons on the centre and then on the size.
        for (auto [got, want] : {std::pair{b.center, c.center}, std::pair{b.size(), c.size}}) {
            EXPECT_NEAR(got.x, want.x, 1e-4f);
            EXPECT_NEAR(got.y, want.y, 1e-4f);
            EXPECT_NEAR(got.z, want.z, 1e-4f);
        }
    }
}

// A shape worked out once is kept while nothing changes; every kind of change since the
// last read must show in the next one.
TEST_F(ColliderTest, BoundsReadAfterAChangeShowTheChange) {
    struct Case {
        const char* name;
        // Receives all three objects, so a row can alter the parent, the object itself or the
        // collider.
        std::function<void(GameObject* parent, GameObject* self, Collider* collider)> change;
        Vector3 center;
        Vector3 size;
    };
    // Each starts as a 1 x 2 x 4 box at (1, 0, 0) under a parent at the origin.
    const Case cases[] = {
        {"the parent moves", [](GameObject* p, GameObject*, Collider*) { p->transform()->position({0, 0, 5}); },
         {1, 0, 5}, {1, 2, 4}},
        {"the object moves", [](GameObject*, GameObject* g, Collider*) { g->transform()->Translate({0, 3, 0}); },
         {1, 3, 0}, {1, 2, 4}},
        {"the parent turns a quarter",
         [](GameObject* p, GameObject*, Collider*) { p->transform()->rotation(Quaternion::Euler(0, 90, 0)); },
         {0, 0, -1}, {4, 2, 1}},
        {"the object moves, is read, then turns",
         [](GameObject*, GameObject* g, Collider* c) {
             // The read between the two changes brings the kept shape up to date, so the turn has
             // to make it outdated a second time.
             g->transform()->localPosition({2, 0, 0});
             (void)c->bounds();
             g->transform()->localRotation(Quaternion::Euler(0, 90, 0));
         },
         {2, 0, 0}, {4, 2, 1}},
        {"the parent is scaled", [](GameObject* p, GameObject*, Collider*) { p->transform()->localScale({2, 2, 2}); },
         {2, 0, 0}, {2, 4, 8}},
        {"it moves under a scaled parent",
         [](GameObject*, GameObject* g, Collider*) {
             // Created directly because this lambda captures nothing and so cannot call the
             // fixture's Make.
             GameObject* other = GameObject::Create("Scaled");
             other->transform()->position({0, 10, 0});
             other->transform()->localScale({2, 2, 2});
             // With false the local position (1, 0, 0) is kept and reinterpreted under the new
             // parent: (0, 10, 0) + 2 * (1, 0, 0) = (2, 10, 0).
             g->transform()->SetParent(other->transform(), false);
         },
         {2, 10, 0}, {2, 4, 8}},
        {"its size is set",
         [](GameObject*, GameObject*, Collider* c) { static_cast<engine::BoxCollider*>(c)->size({3, 3, 3}); },
         {1, 0, 0}, {3, 3, 3}},
        {"its centre is set",
         [](GameObject*, GameObject*, Collider* c) { static_cast<engine::BoxCollider*>(c)->center({0, 1, 0}); },
         {1, 1, 0}, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Make(std::string(c.name) + " parent");
        GameObject* g = Make(c.name, parent);
        g->transform()->localPosition({1, 0, 0});
        Collider* collider = g->AddComponent<engine::BoxCollider>(Vector3(1, 2, 4));
        (void)collider->bounds();
        // The bounds were read once just before. Without that read no earlier result would exist
        // and the row would prove nothing about outdated ones.
        c.change(parent, g, collider);
        const engine::Bounds b = collider->bounds();
        for (auto [got, want] : {std::pair{b.center, c.center}, std::pair{b.size(), c.size}}) {
            EXPECT_NEAR(got.x, want.x, 1e-4f);
            EXPECT_NEAR(got.y, want.y, 1e-4f);
            EXPECT_NEAR(got.z, want.z, 1e-4f);
        }
    }
    // The round kinds' own settings count too.
    auto* sphere = Make("Sphere")->AddComponent<engine::SphereCollider>(0.5f);
    (void)sphere->bounds();
    // Radius 2 gives a diameter of 4, up from 1.
    sphere->radius(2);
    EXPECT_NEAR(4, sphere->bounds().size().x, 1e-4f);
    auto* capsule = Make("Capsule")->AddComponent<engine::CapsuleCollider>(0.5f, 4.0f, 1);
    (void)capsule->bounds();
    // Turns the capsule from y to x, so its height of 4 now shows in the x extent, where it was 1.
    capsule->direction(0);
    EXPECT_NEAR(4, capsule->bounds().size().x, 1e-4f);
    auto* controller = Make("Controller")->AddComponent<engine::CharacterController>();
    (void)controller->bounds();
    // Larger than twice the radius, so the height alone decides the y extent.
    controller->height(6);
    EXPECT_NEAR(6, controller->bounds().size().y, 1e-4f);
}

TEST_F(ColliderTest, BadSizesAreLoggedAndTheOldValueKept) {
    GameObject* g = Make("Coin");
    auto* sphere = g->AddComponent<engine::SphereCollider>(0.4f);
    // A negative radius, a NaN height and an axis outside 0 to 2 are refused one by one, and each
    // leaves one warning.
    sphere->radius(-1.0f);
    auto* capsule = g->AddComponent<engine::CapsuleCollider>();
    capsule->height(std::numeric_limits<float>::quiet_NaN());
    capsule->direction(3);
    // Exact comparison is fine because these are stored values, not computed ones. The capsule was
    // added without arguments, so 2 and 1 are its defaults.
    EXPECT_EQ(sphere->radius(), 0.4f);
    EXPECT_EQ(capsule->height(), 2.0f);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 3);
}

}  // namespace
