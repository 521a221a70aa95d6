/*
 * Checks how transforms combine local values with those of their parents, and how reparenting,
 * sibling order, lookup and turning behave. Many expected numbers come from one shared parent that
 * is moved, turned and scaled at once, so a step left out or done in the wrong order gives a
 * different result. A later test recomputes world values from local ones after each of a series of
 * changes and demands exact equality, which catches kept values that were not refreshed. The last
 * test ties reparenting to the activation callbacks.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;
using test::Probe;

constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 want, Vector3 got) {
    EXPECT_NEAR(want.x, got.x, kTol);
    EXPECT_NEAR(want.y, got.y, kTol);
    EXPECT_NEAR(want.z, got.z, kTol);
}

void ExpectSameRotation(Quaternion want, Quaternion got) {
    // A quaternion and its negative describe the same rotation and have a dot product of -1, hence
    // the absolute value.
    EXPECT_NEAR(1.0f, std::fabs(Quaternion::Dot(want, got)), 1e-5f);
}

class TransformTest : public tovrin_test::SceneFixture {
protected:
    // A parent moved to (10, 0, 0), turned 90 degrees about y and scaled by 2.
    GameObject* MakeTurnedParent() {
        GameObject* p = Make("Parent");
        p->transform()->position({10, 0, 0});
        p->transform()->rotation(Quaternion::Euler(0, 90, 0));
        p->transform()->localScale({2, 2, 2});
        return p;
    }
};

TEST_F(TransformTest, WorldValuesComeFromTheParentChain) {
    GameObject* p = MakeTurnedParent();
    GameObject* child = Make("Child", p);
    child->transform()->localPosition({0, 0, 1});
    child->transform()->localRotation(Quaternion::Euler(0, 90, 0));
    child->transform()->localScale({1, 3, 1});
    GameObject* grandchild = Make("Grandchild", child);
    grandchild->transform()->localPosition({0, 1, 0});

    // Turning 90 degrees about y takes forward to right; the parent's scale doubles the offset.
    ExpectNear({12, 0, 0}, child->transform()->position());
    // Turns about the same axis add up: 90 from the parent and 90 of its own.
    ExpectSameRotation(Quaternion::Euler(0, 180, 0), child->transform()->rotation());
    // Scales multiply by component: 2 times (1, 3, 1).
    ExpectNear({2, 6, 2}, child->transform()->lossyScale());
    // The offset (0, 1, 0) is stretched by the child's world scale of 6 in y, and turning about y
    // leaves it upright, so it lands 6 above (12, 0, 0).
    ExpectNear({12, 6, 0}, grandchild->transform()->position());
    ExpectNear(Vector3::back(), child->transform()->forward());
    ExpectNear(Vector3::left(), child->transform()->right());
}

TEST_F(TransformTest, SettingWorldValuesUnderATurnedParentRoundTrips) {
    GameObject* child = Make("Child", MakeTurnedParent());
    const Quaternion rot = Quaternion::Euler(10, 20, 30);
    child->transform()->position({1, 2, 3});
    child->transform()->rotation(rot);
    ExpectNear({1, 2, 3}, child->transform()->position());
    ExpectSameRotation(rot, child->transform()->rotation());
    // Undoing the parent step by step: (1, 2, 3) minus (10, 0, 0) is (-9, 2, 3); turning back 90
    // degrees about y gives (-3, 2, -9); halving gives (-1.5, 1, -4.5).
    ExpectNear({-1.5f, 1, -4.5f}, child->transform()->localPosition());
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
    Transform* t = MakeTurnedParent()->transform();
    ExpectNear({12, 0, 0}, t->TransformPoint({0, 0, 1}));
    ExpectNear({0, 0, 1}, t->InverseTransformPoint({12, 0, 0}));
    // Directions take only the rotation: the result has length 1 despite the parent's scale of 2,
    // and its position plays no part.
    ExpectNear(Vector3::right(), t->TransformDirection(Vector3::forward()));
    ExpectNear(Vector3::forward(), t->InverseTransformDirection(Vector3::right()));
}

TEST_F(TransformTest, SetParentKeepsTheWorldOrTheLocalValues) {
    struct Case {
        bool worldPositionStays;
        Vector3 wantWorld;
        Vector3 wantLocal;
        Vector3 wantLocalScale;
    };
    // With the world values kept, the local scale must become 0.5 to cancel the parent's 2. With
    // the local values kept, (1, 2, 3) is doubled to (2, 4, 6), turned to (6, 4, -2) and moved by
    // 10 to (16, 4, -2).
    const Case cases[] = {
        {true, {1, 2, 3}, {-1.5f, 1, -4.5f}, {0.5f, 0.5f, 0.5f}},
        {false, {16, 4, -2}, {1, 2, 3}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldPositionStays);
        GameObject* p = MakeTurnedParent();
        GameObject* g = Make("G");
        g->transform()->position({1, 2, 3});
        g->transform()->SetParent(p->transform(), c.worldPositionStays);
        EXPECT_EQ(p, g->parent());
        ExpectNear(c.wantWorld, g->transform()->position());
        ExpectNear(c.wantLocal, g->transform()->localPosition());
        ExpectNear(c.wantLocalScale, g->transform()->localScale());
    }
}

TEST_F(TransformTest, SetParentRefusesToMakeACycle) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C", b);
    // A is already above C, so this would close the loop A, B, C, A; the next call is the shortest
    // loop, an object under itself. Both must leave the tree as it was.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(nullptr, a->parent());
    EXPECT_EQ(b, c->parent());
    EXPECT_EQ(1, a->transform()->childCount());
}

TEST_F(TransformTest, ALastSiblingMovesAfterTheOthersAndKeepsWhereItIs) {
    GameObject* parent = MakeTurnedParent();
    GameObject* first = Make("First", parent);
    first->transform()->localPosition({1, 2, 3});
    const Vector3 world = first->transform()->position();
    Make("Second", parent);
    Make("Third", parent);
    first->transform()->SetAsLastSibling();
    // An ASSERT, because the lines below dereference the children at fixed indices.
    ASSERT_EQ(3, parent->transform()->childCount());
    EXPECT_EQ("Second", parent->transform()->GetChild(0)->gameObject()->name());
    EXPECT_EQ("First", parent->transform()->GetChild(2)->gameObject()->name());
    EXPECT_EQ(parent, first->parent());
    ExpectNear(world, first->transform()->position());

    // A root has no parent whose child list could be reordered, so the call is tried on one
    // separately, with another root present.
    GameObject* root = Make("Root");
    Make("OtherRoot");
    root->transform()->SetAsLastSibling();
    EXPECT_EQ(nullptr, root->parent()) << "a root stays a root";
}

TEST_F(TransformTest, ChildrenAreFoundByIndexNameAndPath) {
    GameObject* root = Make("Root");
    GameObject* arm = Make("Arm", root);
    GameObject* hand = Make("Hand", arm);
    Make("Leg", root);
    Transform* t = root->transform();
    EXPECT_EQ(2, t->childCount());
    EXPECT_EQ(arm->transform(), t->GetChild(0));
    // Children are numbered in the order they were made, Arm 0 and Leg 1, so 2 is one past the
    // end. An index out of range gives null.
    EXPECT_EQ(nullptr, t->GetChild(2));
    EXPECT_EQ(nullptr, t->GetChild(-1));
    EXPECT_EQ(hand->transform(), t->Find("Arm/Hand"));
    EXPECT_EQ(nullptr, t->Find("Hand")) << "only direct children by a single name";
    EXPECT_EQ(nullptr, t->Find("Arm/Foot"));
    EXPECT_EQ(t, hand->transform()->root());
    EXPECT_TRUE(hand->transform()->IsChildOf(t));
    EXPECT_FALSE(t->IsChildOf(hand->transform()));
}

TEST_F(TransformTest, TranslateAndRotateInOwnOrWorldSpace) {
    struct Case {
        Space space;
        Vector3 wantPosition;
        Vector3 wantForward;
    };
    // Turned 90 degrees about y: its own forward is the world's right.
    const Case cases[] = {
        {Space::Self, {1, 0, 0}, Vector3::down()},
        {Space::World, {0, 0, 1}, Vector3::right()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.space));
        // A new object for each row, so that moves and turns do not add up between the cases.
        Transform* t = Make("G")->transform();
        t->rotation(Quaternion::Euler(0, 90, 0));
        t->Translate(Vector3::forward(), c.space);
        ExpectNear(c.wantPosition, t->position());
        // About its own x axis, the turn is applied before the existing one: forward tips to down,
        // which the y turn leaves alone. About the world's x axis it is applied after: forward
        // already points along that axis and stays there.
        t->Rotate({90, 0, 0}, c.space);
        ExpectNear(c.wantForward, t->forward());
    }
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Transform* t = Make("G")->transform();
    t->position({1, 0, 1});
    // The argument is a point, not a direction: (1, 0, 5) seen from (1, 0, 1) is straight ahead,
    // and (-3, 0, 1) is to the left.
    t->LookAt({1, 0, 5});
    ExpectNear(Vector3::forward(), t->forward());
    t->LookAt({-3, 0, 1});
    ExpectNear(Vector3::left(), t->forward());
    t->LookAt({1, 0, 1});  // its own position: no direction, no change
    ExpectNear(Vector3::left(), t->forward());
}

// World values worked out afresh from the local ones, the way the parent chain composes them.
struct FreshWorld {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
// Climbs to the root, then composes on the way back down. It reads only local values and parent
// links, so a stale world value kept in a transform cannot leak into the expected result.
FreshWorld ComposeChain(const Transform* t) {
    const Transform* p = t->parent();
    if (!p) return {t->localPosition(), t->localRotation(), t->localScale()};
    const FreshWorld up = ComposeChain(p);
    // The local offset is scaled, then turned, then moved. Since the results are compared exactly,
    // the grouping of these operations matters too: another order of the same arithmetic may round
    // differently.
    return {up.position + up.rotation * Vector3::Scale(up.scale, t->localPosition()), up.rotation * t->localRotation(),
            Vector3::Scale(up.scale, t->localScale())};
}

// Compares with plain ==, without tolerance, so even a difference in the last digit fails; 0 and
// -0 still count as equal.
void ExpectSameBits(const Vector3& want, const Vector3& got) {
    EXPECT_EQ(want.x, got.x);
    EXPECT_EQ(want.y, got.y);
    EXPECT_EQ(want.z, got.z);
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAlongTheChain) {
    GameObject* top = MakeTurnedParent();
    GameObject* mid = Make("Mid", top);
    mid->transform()->localPosition({0.3f, 1.7f, -2.1f});
    mid->transform()->localRotation(Quaternion::Euler(5, 40, 0));
    GameObject* leaf = Make("Leaf", mid);
    leaf->transform()->localPosition({1.1f, 0.2f, 0.9f});
    leaf->transform()->localScale({1, 0.5f, 2});
    GameObject* other = Make("Other");
    other->transform()->position({-4, 2, 7});
    other->transform()->rotation(Quaternion::Euler(0, -30, 10));

    struct Change {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing and are handed all
        // four objects instead.
        void (*apply)(GameObject* top, GameObject* mid, GameObject* leaf, GameObject* other);
    };
    // The changes build on each other and must stay in this order: "new parent moves" means
    // something only once mid hangs under other, and "old parent moves" then checks that mid no
    // longer follows top.
    const Change changes[] = {
        {"top moves", [](GameObject* t, GameObject*, GameObject*, GameObject*) { t->transform()->Translate({0, 0, -3.3f}); }},
        {"top moves again", [](GameObject* t, GameObject*, GameObject*, GameObject*) { t->transform()->position({1, 2, 3}); }},
        {"top turns", [](GameObject* t, GameObject*, GameObject*, GameObject*) { t->transform()->Rotate({0, 17, 0}); }},
        {"top scales", [](GameObject* t, GameObject*, GameObject*, GameObject*) { t->transform()->localScale({1, 3, 1}); }},
        {"mid moves", [](GameObject*, GameObject* m, GameObject*, GameObject*) { m->transform()->Translate({0.5f, 0, 0}); }},
        {"mid turns", [](GameObject*, GameObject* m, GameObject*, GameObject*) { m->transform()->Rotate({0, 0, 33}); }},
        {"leaf moves", [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->transform()->localPosition({2, 2, 2}); }},
        {"mid changes parent", [](GameObject*, GameObject* m, GameObject*, GameObject* o) { m->SetParent(o); }},
        {"new parent moves", [](GameObject*, GameObject*, GameObject*, GameObject* o) { o->transform()->Translate({0, 1, 0}); }},
        {"old parent moves", [](GameObject* t, GameObject*, GameObject*, GameObject*) { t->transform()->Translate({9, 0, 0}); }},
        {"mid becomes a root", [](GameObject*, GameObject* m, GameObject*, GameObject*) { m->SetParent(nullptr); }},
        {"mid goes back, local values kept", [](GameObject* t, GameObject* m, GameObject*, GameObject*) {
             // Passing false keeps mid's local values, so its world values jump to whatever top's
             // chain now gives.
             m->SetParent(t, false);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Read first, so every change lands on values already kept.
        (void)leaf->transform()->position();
        c.apply(top, mid, leaf, other);
        // All three are checked after each change, so one that should have left an object alone is
        // caught as well.
        for (const GameObject* g : {top, mid, leaf}) {
            const FreshWorld fresh = ComposeChain(g->transform());
            ExpectSameBits(fresh.position, g->transform()->position());
            ExpectSameBits(fresh.scale, g->transform()->lossyScale());
            const Quaternion r = g->transform()->rotation();
            // Compared by component, unlike ExpectSameRotation: here the negated quaternion would
            // fail.
            EXPECT_TRUE(fresh.rotation.x == r.x && fresh.rotation.y == r.y && fresh.rotation.z == r.z &&
                        fresh.rotation.w == r.w);
        }
    }
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDeactivatesInsideTheCall) {
    CallLog calls;
    GameObject* off = Make("Off");
    off->SetActive(false);
    GameObject* g = Make("G");
    g->AddComponent<Probe>(&calls, "g");
    // Lets the first activation callbacks happen and be cleared away before the reparenting.
    Step();
    calls.clear();
    g->SetParent(off);
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    // No Step comes between SetParent and this check, so the callback must have run inside the
    // call. The object's own flag stays on; only its state in the hierarchy changes.
    EXPECT_EQ((CallLog{"g.OnDisable"}), calls);
    g->SetParent(nullptr);
    EXPECT_TRUE(g->activeInHierarchy());
    // The log was not cleared in between, so it shows the pair in order, and OnEnable too arrives
    // without a Step.
    EXPECT_EQ((CallLog{"g.OnDisable", "g.OnEnable"}), calls);
}

}  // namespace
}  // namespace engine
