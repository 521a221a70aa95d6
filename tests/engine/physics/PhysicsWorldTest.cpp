/*
 * Runs small scenes through the engine's frames and checks which contact messages arrive, on which
 * objects and in what order. A test builds its objects between BeginBuild() and EndBuild(),
 * advances with Step() or StepSeconds(), then compares the log its probes filled, or the world's
 * own counts, with what the layout should give. Probes share one log, so its order is the order of
 * delivery across the whole scene. Tests that loop over cases restart the engine and clear that
 * log at the top of each turn, because the log belongs to the fixture and not to the engine.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/ContactProbe.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::BoxCollider;
using engine::CharacterController;
using engine::Collider;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using engine::test::ContactLog;
using engine::test::ContactProbe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In metres per second: the 2.5 seconds of the crossing test cover 25 metres, enough to pass a
// gate at z = 10 and leave it.
constexpr float kSpeed = 10.0f;

// Moves its object forward at kSpeed each frame, the way game code would.
class Driver : public engine::Component {
public:
    enum class Mode { Controller, Transform };
    explicit Driver(Mode mode) : mode_(mode) {}
    void Update() override {
        // Scaled by the frame's length, so the distance covered per second does not depend on the
        // frame rate.
        Vector3 step = Vector3::forward() * (kSpeed * engine::Time::deltaTime());
        if (mode_ == Mode::Controller) {
            GetComponent<CharacterController>()->Move(step);
        } else {
            // A plain write to the transform with no physics call, so the world has to pick up the
            // new place at its next step.
            transform()->position(transform()->position() + step);
        }
    }

private:
    Mode mode_;
};

class PhysicsWorldTest : public tovrin_test::SceneFixture {
protected:
    // The size is the full extent, not the half: {2, 2, 2} at the origin reaches from -1 to 1 on
    // each axis.
    GameObject* Box(const std::string& name, const Vector3& at, bool trigger, const Vector3& size = Vector3::one()) {
        GameObject* g = Make(name);
        g->transform()->position(at);
        g->AddComponent<BoxCollider>(size)->isTrigger(trigger);
        return g;
    }
    // The label is the object's name when the probe is added, so tests name their objects before
    // calling this.
    ContactProbe* Probe(GameObject* g) { return g->AddComponent<ContactProbe>(&events, g->name()); }
    // With the defaults the body stands still and is there to make the object's pairs count. Tests
    // that move it by MovePosition make it kinematic.
    Rigidbody* Body(GameObject* g, const Vector3& velocity = Vector3::zero(), bool kinematic = false) {
        auto* b = g->AddComponent<Rigidbody>();
        b->velocity(velocity);
        b->isKinematic(kinematic);
        return b;
    }

    // Probes keep a raw pointer to this log. RestartEngine() does not empty it, so a test that
    // restarts in a loop must clear it, or entries of the last case would be compared with the
    // next one's list.
    ContactLog events;
};

// ---- one enter and one exit, however the object moves --------------------------------

enum class Mover { BodyVelocity, ControllerMove, DirectPositionSet, TriggerMovedByMovePosition };

struct CrossingCase {
    const char* name;
    Mover mover;
};

// GoogleTest finds this by overload and prints the case's name in failures instead of the raw
// bytes of the struct.
void PrintTo(const CrossingCase& c, std::ostream* os) { *os << c.name; }

class CrossingTest : public PhysicsWorldTest, public testing::WithParamInterface<CrossingCase> {};

// The gate is 2 deep and the mover 1, so they overlap while their centres are less than 1 + 0.5 =
// 1.5 apart. However the motion is made, each side must hear one enter and one exit.
TEST_P(CrossingTest, OneEnterAndOneExitWhenPassingThroughATrigger) {
    const Mover mode = GetParam().mover;
    BeginBuild();
    // Made before the mover so that its collider joins first; the expected list has the gate hear
    // first in each pair for that reason.
    GameObject* gate = Box("Gate", {0, 0, 10}, true, {2, 2, 2});
    Probe(gate);
    GameObject* mover = Make("Mover");
    switch (mode) {
        case Mover::BodyVelocity:
            mover->AddComponent<BoxCollider>();
            Body(mover, Vector3::forward() * kSpeed);
            break;
        case Mover::ControllerMove:
            mover->AddComponent<CharacterController>();
            mover->AddComponent<Driver>(Driver::Mode::Controller);
            break;
        case Mover::DirectPositionSet:
            // Neither side moves by physics: the gate's kinematic body lets the pair count.
            mover->AddComponent<BoxCollider>();
            mover->AddComponent<Driver>(Driver::Mode::Transform);
            Body(gate, Vector3::zero(), true);
            break;
        case Mover::TriggerMovedByMovePosition:
            mover->AddComponent<BoxCollider>();
            Body(gate, Vector3::zero(), true);
            // Starts the gate behind the mover, which stays at the origin, so that it sweeps over
            // it from z = -10 to about z = 15.
            gate->transform()->position({0, 0, -10});
            break;
    }
    ContactProbe* probe = Probe(mover);
    std::vector<float> enterGaps;
    // Records the distance between centres at the moment of the message, since by the end of the
    // run both objects are far apart.
    probe->onTriggerEnter = [&](Collider& other) {
        enterGaps.push_back(std::fabs(other.transform()->position().z - mover->transform()->position().z));
    };
    EndBuild();

    if (mode == Mover::TriggerMovedByMovePosition) {
        // The gate sweeps back over the still mover instead.
        auto* body = gate->GetComponent<Rigidbody>();
        // 150 frames of 10 / 60 metres make 25 metres, the same path length as in the other modes.
        for (int i = 0; i < 150; ++i) {
            body->MovePosition(gate->transform()->position() + Vector3::forward() * (kSpeed / 60.0f));
            Step();
        }
    } else {
        StepSeconds(2.5);
    }

    EXPECT_THAT(events, ElementsAre("Gate.OnTriggerEnter:Mover", "Mover.OnTriggerEnter:Gate",
                                    "Gate.OnTriggerExit:Mover", "Mover.OnTriggerExit:Gate"));
    // The enter came when the shapes first overlapped (1.5 apart), not a step late.
    ASSERT_EQ(enterGaps.size(), 1u);
    EXPECT_LT(enterGaps[0], 1.5f);
    // The lower bound allows two physics steps of travel. With a fixed step of 0.02 s that is 0.4
    // metres, so the enter must come at a gap between 1.1 and 1.5.
    EXPECT_GT(enterGaps[0], 1.5f - 2 * kSpeed * engine::Time::fixedDeltaTime());
}

// The last argument turns the case's name into the test's suffix, so names must be unique and made
// of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Movers, CrossingTest,
                         testing::Values(CrossingCase{"BodyVelocity", Mover::BodyVelocity},
                                         CrossingCase{"ControllerMove", Mover::ControllerMove},
                                         CrossingCase{"DirectPositionSet", Mover::DirectPositionSet},
                                         CrossingCase{"TriggerMovedByMovePosition", Mover::TriggerMovedByMovePosition}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- which pairs meet -----------------------------------------------------------------

TEST_F(PhysicsWorldTest, PairsNeedABodyOrControllerAndTellTriggersFromSolids) {
    struct Case {
        const char* name;
        bool moverHasBody;
        bool moverIsTrigger;
        bool targetIsTrigger;
        std::vector<std::string> expected;
    };
    // The boxes overlap by half a metre from the start, so only the rule for pairs decides.
    // Without a body on either side nothing is sent; with one, a trigger on either side gives both
    // sides trigger messages, and two solids give collision messages.
    const Case cases[] = {
        {"plain box into trigger", false, false, true, {}},
        {"plain box into solid", false, false, false, {}},
        {"body box into trigger", true, false, true, {"Target.OnTriggerEnter:Mover", "Mover.OnTriggerEnter:Target"}},
        {"body trigger into trigger", true, true, true, {"Target.OnTriggerEnter:Mover", "Mover.OnTriggerEnter:Target"}},
        {"body trigger into solid", true, true, false, {"Target.OnTriggerEnter:Mover", "Mover.OnTriggerEnter:Target"}},
        {"body box into solid", true, false, false, {"Target.OnCollisionEnter:Mover", "Mover.OnCollisionEnter:Target"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        events.clear();
        BeginBuild();
        Probe(Box("Target", {0, 0, 0}, c.targetIsTrigger));
        GameObject* mover = Box("Mover", {0, 0, 0.5f}, c.moverIsTrigger);
        Probe(mover);
        if (c.moverHasBody) Body(mover);
        EndBuild();
        // Ten frames rather than one, so an enter wrongly repeated while the overlap lasts would
        // show up too.
        Step(10);
        EXPECT_EQ(events, c.expected);
    }
}

// Feet cover y from -0.5 to 0.5 and the chest from 0 to 1, so they do overlap, and one is a
// trigger. Only their shared body, on the parent, keeps the pair from counting.
TEST_F(PhysicsWorldTest, CollidersOfOneBodyNeverMeetEachOther) {
    BeginBuild();
    GameObject* runner = Make("Runner");
    Body(runner);
    GameObject* feet = Box("Feet", {0, 0, 0}, true);
    feet->SetParent(runner);
    Probe(feet);
    GameObject* chest = Box("Chest", {0, 0.5f, 0}, false);
    chest->SetParent(runner);
    Probe(chest);
    EndBuild();
    Step(5);
    EXPECT_THAT(events, IsEmpty());
}

// Zone and Runner carry probes but no collider. They must stay silent although their children
// touch, even Runner, which owns the body.
TEST_F(PhysicsWorldTest, MessagesGoOnlyToTheCollidersOwnObject) {
    BeginBuild();
    GameObject* zone = Make("Zone");
    Probe(zone);
    GameObject* volume = Box("Volume", {0, 0, 0}, true, {2, 2, 2});
    volume->SetParent(zone);
    Probe(volume);
    GameObject* runner = Make("Runner");
    runner->transform()->position({0, 0, -5});
    Probe(runner);
    Body(runner, Vector3::forward() * kSpeed);
    GameObject* hitbox = Box("Hitbox", {0, 0, -5}, false);
    // Parenting keeps the hitbox at z = -5 in the world. In one second it goes to z = 5, entering
    // the volume at -1.5 and leaving at 1.5.
    hitbox->SetParent(runner);
    Probe(hitbox);
    EndBuild();

    // The body is found on the parent; without that link the pair would have no body and no
    // message would come.
    ASSERT_EQ(hitbox->GetComponent<BoxCollider>()->attachedRigidbody(), runner->GetComponent<Rigidbody>());
    StepSeconds(1.0);

    EXPECT_THAT(events, ElementsAre("Volume.OnTriggerEnter:Hitbox", "Hitbox.OnTriggerEnter:Volume",
                                    "Volume.OnTriggerExit:Hitbox", "Hitbox.OnTriggerExit:Volume"));
}

// ---- leaving the world ends contacts silently ------------------------------------------

TEST_F(PhysicsWorldTest, SwitchedOffInsideEndsWithoutExitAndBackOnEntersAfresh) {
    struct Case {
        const char* name;
        std::function<void(GameObject* mover, GameObject* gate, bool on)> set;
    };
    // Either side can leave, by its object, by its collider alone or through a parent, and each
    // way must act the same.
    const Case cases[] = {
        {"mover object", [](GameObject* m, GameObject*, bool on) { m->SetActive(on); }},
        {"mover collider", [](GameObject* m, GameObject*, bool on) { m->GetComponent<Collider>()->enabled(on); }},
        {"gate object", [](GameObject*, GameObject* g, bool on) { g->SetActive(on); }},
        {"gate collider", [](GameObject*, GameObject* g, bool on) { g->GetComponent<Collider>()->enabled(on); }},
        {"gate parent", [](GameObject*, GameObject* g, bool on) { g->parent()->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        events.clear();
        BeginBuild();
        GameObject* holder = Make("Holder");
        GameObject* gate = Box("Gate", {0, 0, 0}, true, {2, 2, 2});
        gate->SetParent(holder);
        Probe(gate);
        GameObject* mover = Box("Mover", {0, 0, 0}, false);
        Body(mover);
        Probe(mover);
        EndBuild();
        Step(2);
        ASSERT_THAT(events, ElementsAre("Gate.OnTriggerEnter:Mover", "Mover.OnTriggerEnter:Gate"));

        c.set(mover, gate, false);
        Step(5);
        EXPECT_EQ(events.size(), 2u) << "no exit while switched off";
        // The pair itself must be gone, not merely silent: a contact kept here would make the
        // return look like a stay and send no enter.
        EXPECT_EQ(PhysicsWorld::Get().contactCount(), 0u);

        c.set(mover, gate, true);
        Step(2);
        // Which side hears first follows the order of joining, and one of them has just rejoined.
        EXPECT_EQ(std::count(events.begin(), events.end(), "Gate.OnTriggerEnter:Mover"), 2);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Mover.OnTriggerEnter:Gate"), 2);
        // Two visits so far with one enter for each side: 2 x 2 = 4, so no exit slipped in.
        EXPECT_EQ(events.size(), 4u);

        // Off and on again between two steps is still a fresh visit, not a stay.
        c.set(mover, gate, false);
        c.set(mover, gate, true);
        Step(2);
        // The third visit brings the gate's enters to 3 and the total to 3 x 2 = 6.
        EXPECT_EQ(std::count(events.begin(), events.end(), "Gate.OnTriggerEnter:Mover"), 3);
        EXPECT_EQ(events.size(), 6u) << "and no exit";
    }
}

// Only the gate has a probe, so one enter is all the log may hold, before and after the mover is
// destroyed. The collider count then shows that the mover has left the world.
TEST_F(PhysicsWorldTest, DestroyedInsideGivesNoExit) {
    BeginBuild();
    Probe(Box("Gate", {0, 0, 0}, true, {2, 2, 2}));
    GameObject* mover = Box("Mover", {0, 0, 0}, false);
    Body(mover);
    EndBuild();
    Step(2);
    ASSERT_THAT(events, ElementsAre("Gate.OnTriggerEnter:Mover"));
    engine::Destroy(mover);
    Step(5);
    EXPECT_THAT(events, ElementsAre("Gate.OnTriggerEnter:Mover"));
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 1u);
}

// A projectile that lands in two overlapping obstacles in one step breaks only the first:
// the second contact is skipped once the projectile is switched off, whichever side does it.
TEST_F(PhysicsWorldTest, ContactAfterASameStepDeactivationIsSkipped) {
    for (bool projectileSwitchesItselfOff : {false, true}) {
        SCOPED_TRACE(projectileSwitchesItselfOff ? "projectile's own handler" : "obstacle's handler");
        RestartEngine();
        events.clear();
        std::vector<std::string> broken;
        BeginBuild();
        GameObject* bone = Make("Bone");
        bone->AddComponent<SphereCollider>(0.25f)->isTrigger(true);
        Body(bone, Vector3::forward() * 100.0f);  // two metres in one step: into both at once
        ContactProbe* boneProbe = Probe(bone);
        GameObject* first = Box("Obstacle1", {0, 0, 2.0f}, false);
        // In one step the bone goes from z = 0 to z = 2 and covers 1.75 to 2.25. Obstacle1 covers
        // 1.5 to 2.5 and Obstacle2 1.8 to 2.8, so both are touched at once, and neither was
        // before.
        GameObject* second = Box("Obstacle2", {0, 0, 2.3f}, false);
        for (GameObject* obstacle : {first, second}) {
            ContactProbe* p = Probe(obstacle);
            if (!projectileSwitchesItselfOff) {
                // The obstacle is captured by value because the loop variable is gone by the time
                // the handler runs; the list outlives the steps and is captured by reference.
                p->onTriggerEnter = [&broken, obstacle](Collider& other) {
                    broken.push_back(obstacle->name());
                    other.gameObject()->SetActive(false);
                };
            }
        }
        if (projectileSwitchesItselfOff) {
            boneProbe->onTriggerEnter = [&broken, bone](Collider& other) {
                broken.push_back(other.name());
                bone->SetActive(false);
            };
        }
        EndBuild();

        // One frame now lasts one physics step, so the single Step() below takes the bone its two
        // metres and no further.
        SetFrameLength(engine::Time::fixedDeltaTime());
        Step();
        ASSERT_FALSE(bone->activeSelf());
        EXPECT_THAT(broken, ElementsAre("Obstacle1"));
        // Finds the name as the receiver or as the other side, so neither half of the second
        // contact may have been sent. Whether both sides of the first contact heard it is left
        // open.
        for (const std::string& e : events) EXPECT_EQ(e.find("Obstacle2"), std::string::npos) << e;
        // A skipped contact must not be held back and delivered in a later step.
        Step(5);
        EXPECT_THAT(broken, ElementsAre("Obstacle1"));
    }
}

// The broad phase must find exactly the overlaps a test of every pair finds, as things
// move and the order along the track changes from step to step.
TEST_F(PhysicsWorldTest, SweepAndPruneFindsWhatTestingEveryPairFinds) {
    // A fixed seed gives the same layout on each run, so a failing step can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and, divided by 2^24, give a fraction below 1. A
        // value of 2^23 gives 0.5, halfway between lo and hi.
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    constexpr int kCount = 240;
    std::vector<Collider*> colliders;
    BeginBuild();
    for (int i = 0; i < kCount; ++i) {
        GameObject* g = Make("C" + std::to_string(i));
        g->transform()->position({next(-3, 3), next(-1, 1), next(0, 60)});
        Collider* c = nullptr;
        switch (i % 3) {
            case 0:
                c = g->AddComponent<BoxCollider>(Vector3(next(0.2f, 2), next(0.2f, 2), next(0.2f, 6)));
                break;
            case 1:
                c = g->AddComponent<SphereCollider>(next(0.1f, 1));
                break;
            default:
                // Capsules alternate: an odd i lies along z, the track, and an even i stands
                // upright.
                c = g->AddComponent<engine::CapsuleCollider>(next(0.1f, 0.6f), next(0.5f, 4), i % 2 ? 2 : 1);
                break;
        }
        c->isTrigger(true);
        // One object in four has a body, so many overlapping pairs have none and must be left out
        // of the count.
        if (i % 4 == 0) Body(g, {0, 0, next(-20, 20)});
        colliders.push_back(c);
    }
    EndBuild();
    SetFrameLength(engine::Time::fixedDeltaTime());

    for (int step = 0; step < 30; ++step) {
        // Every tenth step some objects jump far along the track, as recycled pieces do.
        if (step % 10 == 9) {
            // Moves 35 of the 240 objects, with and without bodies, so the order along z changes
            // abruptly and not just between neighbours.
            for (int i = 1; i < kCount; i += 7) colliders[i]->transform()->position({next(-3, 3), 0, next(0, 60)});
        }
        Step();
        std::size_t expected = 0;
        // Tests all 240 x 239 / 2 = 28,680 pairs. Starting j at i + 1 counts each pair once, as
        // the world does.
        for (int i = 0; i < kCount; ++i) {
            for (int j = i + 1; j < kCount; ++j) {
                // The same rule the world applies: one side needs a body. No two colliders share a
                // body here, so that exception need not be repeated. A gap of exactly 0 is
                // touching, not overlapping.
                const bool dynamic = colliders[i]->attachedRigidbody() || colliders[j]->attachedRigidbody();
                if (dynamic && engine::MeasureGap(colliders[i]->WorldShape(), colliders[j]->WorldShape()).gap < 0) {
                    ++expected;
                }
            }
        }
        ASSERT_EQ(PhysicsWorld::Get().contactCount(), expected) << "step " << step;
        // Guards against a layout so sparse that both counts would agree at or near zero.
        if (step == 0) {
            EXPECT_GT(expected, 20u) << "the layout should give plenty of contacts";
        }
    }
}

// Switched on in a FixedUpdate inside a volume: its Start still comes before the contact.
// The world keeps each collider's shape from step to step; any change made in between, to
// the object, a parent or the collider's own settings, must reach the next step's contacts.
TEST_F(PhysicsWorldTest, ChangesBetweenStepsReachTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(GameObject* parent, GameObject* trigger)> change;
    };
    // An 8 x 1 x 1 trigger under a parent at (0, 0, 3) misses a body box at the origin until the change.
    const Case cases[] = {
        {"the parent moves", [](GameObject* p, GameObject*) { p->transform()->position({0, 0, 0.5f}); }},
        {"the trigger moves", [](GameObject*, GameObject* t) { t->transform()->localPosition({0, 0, -2.5f}); }},
        {"the parent turns a quarter",
         [](GameObject* p, GameObject*) { p->transform()->rotation(engine::Quaternion::Euler(0, 90, 0)); }},
        {"the trigger turns a quarter",
         [](GameObject*, GameObject* t) { t->transform()->localRotation(engine::Quaternion::Euler(0, 90, 0)); }},
        {"the parent is scaled", [](GameObject* p, GameObject*) { p->transform()->localScale({1, 1, 6}); }},
        {"its size is set",
         [](GameObject*, GameObject* t) { t->GetComponent<BoxCollider>()->size({8, 1, 6}); }},
        {"its centre is set",
         [](GameObject*, GameObject* t) { t->GetComponent<BoxCollider>()->center({0, 0, -3}); }},
        {"it is set off a moving parent",
         [](GameObject*, GameObject* t) { t->transform()->SetParent(nullptr, false); }},
    };
    // The trigger covers z from 2.5 to 3.5 and the runner -0.5 to 0.5. Each change closes that
    // distance its own way: a quarter turn lays the 8 metre side along z, from -1 to 7; a depth of
    // 6, set or scaled, reaches from 0 to 6; dropping the parent while keeping the local position
    // of zero puts the trigger at the origin.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        events.clear();
        BeginBuild();
        GameObject* parent = Make("Parent");
        parent->transform()->position({0, 0, 3});
        GameObject* trigger = Box("Trigger", {0, 0, 3}, true, {8, 1, 1});
        trigger->SetParent(parent);
        Probe(Body(Box("Runner", {0, 0, 0}, false))->gameObject());
        EndBuild();
        // Steps in which only the parent moves along x, as the track moves, keep the trigger clear.
        for (int i = 0; i < 3; ++i) {
            // Only 0.03 metres in all, against a trigger reaching 4 metres to each side in x, so
            // the distance in z alone keeps the two apart.
            parent->transform()->Translate({0.01f, 0, 0});
            Step();
        }
        ASSERT_THAT(events, IsEmpty());
        c.change(parent, trigger);
        // A single step: a change noticed one step late leaves the log empty and fails the case.
        Step();
        EXPECT_THAT(events, ElementsAre("Runner.OnTriggerEnter:Trigger"));
    }
}

TEST_F(PhysicsWorldTest, StartRunsBeforeTheFirstContactMessage) {
    class Arrival : public engine::Component {
    public:
        explicit Arrival(ContactLog* log) : log_(log) {}
        void Start() override { log_->push_back("Start"); }
        void OnTriggerEnter(Collider&) override { log_->push_back("OnTriggerEnter"); }

    private:
        ContactLog* log_;
    };
    class Switcher : public engine::Component {
    public:
        explicit Switcher(GameObject* target) : target_(target) {}
        // Runs within the physics part of the frame, so the visitor becomes active inside the gate
        // just before contacts are worked out.
        void FixedUpdate() override { target_->SetActive(true); }

    private:
        GameObject* target_;
    };
    BeginBuild();
    Box("Gate", {0, 0, 0}, true, {2, 2, 2});
    GameObject* visitor = Box("Visitor", {0, 0, 0}, false);
    Body(visitor);
    visitor->AddComponent<Arrival>(&events);
    // Switched off before the build ends, so it is the Switcher that brings the visitor into the
    // scene.
    visitor->SetActive(false);
    Make("Switcher")->AddComponent<Switcher>(visitor);
    EndBuild();
    Step(3);
    EXPECT_THAT(events, ElementsAre("Start", "OnTriggerEnter"));
}

// As in Unity, a disabled component still hears its object's contacts.
TEST_F(PhysicsWorldTest, DisabledComponentsStillGetContactMessages) {
    BeginBuild();
    // Only the component is disabled; the object and its collider stay active, so the contact
    // itself still happens.
    Probe(Box("Gate", {0, 0, 0}, true, {2, 2, 2}))->enabled(false);
    Body(Box("Mover", {0, 0, 0}, false));
    EndBuild();
    Step(2);
    EXPECT_THAT(events, ElementsAre("Gate.OnTriggerEnter:Mover"));
}

// ---- order ----------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, ExitsGoFirstThenEntersInTheOrderCollidersJoined) {
    BeginBuild();
    // Joined A, B, C but laid out C, B, A along the track.
    Probe(Box("A", {0, 0, 30}, true, {2, 2, 2}));
    Probe(Box("B", {0, 0, 20}, true, {2, 2, 2}));
    Probe(Box("C", {0, 0, 10}, true, {2, 2, 2}));
    Probe(Box("Old", {0, 0, 5}, true, {2, 2, 2}));
    GameObject* mover = Make("Mover");
    Probe(mover);
    Rigidbody* body = Body(mover, Vector3::zero(), true);
    // The boxes join in the order that meets C, B, A, the reverse of how those triggers joined.
    // Messages sorted by the mover's boxes would therefore come out wrong.
    for (float z : {10.0f, 20.0f, 30.0f}) mover->AddComponent<BoxCollider>(Vector3::one(), Vector3(0, 0, z));
    EndBuild();
    // The mover carries three boxes: it starts with one inside each of A, B and C, then
    // jumps so that none is, and one sits in Old.
    Step(2);
    // Three pairs with two sides each; cleared next so that the list below holds only what the
    // jump causes.
    ASSERT_EQ(events.size(), 6u);
    events.clear();
    // The boxes land at z = 5, 15 and 25. The first is inside Old, which covers 4 to 6, and the
    // other two fall between the triggers.
    body->MovePosition({0, 0, -5});
    Step(2);
    EXPECT_THAT(events, ElementsAre("A.OnTriggerExit:Mover", "Mover.OnTriggerExit:A", "B.OnTriggerExit:Mover",
                                    "Mover.OnTriggerExit:B", "C.OnTriggerExit:Mover", "Mover.OnTriggerExit:C",
                                    "Old.OnTriggerEnter:Mover", "Mover.OnTriggerEnter:Old"));
}

TEST_F(PhysicsWorldTest, ManyContactsInOneStepStillComeInTheOrderCollidersJoined) {
    // Enough at once that the world sorts them in bulk; laid out against the join order.
    constexpr int kTriggers = 100;
    BeginBuild();
    for (int i = 0; i < kTriggers; ++i) {
        // T0 stands at z = 198 and T99 at 0, so order along the track is exactly the reverse of
        // join order.
        Probe(Box("T" + std::to_string(i), {0, 0, static_cast<float>(2 * (kTriggers - 1 - i))}, true));
    }
    GameObject* mover = Make("Mover");
    // The mover is 400 long, so it covers -1200 to -800 here and touches none of the triggers
    // until it is moved.
    mover->transform()->position({0, 0, -1000});
    mover->AddComponent<BoxCollider>(Vector3(4, 4, 4 * kTriggers));
    Probe(mover);
    Rigidbody* body = Body(mover, Vector3::zero(), true);
    EndBuild();
    Step(2);
    ASSERT_TRUE(events.empty());
    // Centred at z = 100 it covers -100 to 300 and so takes in all the triggers in one step.
    body->MovePosition({0, 0, static_cast<float>(kTriggers)});
    Step(2);
    std::vector<std::string> want;
    for (int i = 0; i < kTriggers; ++i) {
        want.push_back("T" + std::to_string(i) + ".OnTriggerEnter:Mover");
        want.push_back("Mover.OnTriggerEnter:T" + std::to_string(i));
    }
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.end()), want);
}

// ---- lifetime -------------------------------------------------------------------------

TEST_F(PhysicsWorldTest, CopiesJoinOnTheirOwnAndTemplatesStayOut) {
    BeginBuild();
    Probe(Box("Gate", {0, 0, 0}, true, {2, 2, 2}));
    GameObject* coin = GameObject::CreateTemplate("Coin");
    coin->AddComponent<SphereCollider>(0.3f);
    Body(coin, Vector3::zero(), true);
    EndBuild();
    // Only the gate counts: the template's collider must not have joined.
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 1u);

    GameObject* copy = engine::Instantiate(coin, {0, 0, 0.5f}, engine::Quaternion::identity());
    Step(2);
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 2u);
    EXPECT_THAT(events, ElementsAre("Gate.OnTriggerEnter:Coin(Clone)"));
    // The copy's collider must point to the copy's own body, not to the one on the template.
    EXPECT_EQ(copy->GetComponent<Collider>()->attachedRigidbody(), copy->GetComponent<Rigidbody>());
}

TEST_F(PhysicsWorldTest, TheWorldGoesAwayWithItsEngine) {
    BeginBuild();
    Box("Gate", {0, 0, 0}, true, {2, 2, 2});
    Body(Box("Mover", {0, 0, 0}, false));
    EndBuild();
    Step(2);
    ASSERT_EQ(PhysicsWorld::Get().contactCount(), 1u);

    RestartEngine();
    // Asked before the new scene is built, while the restarted engine has no world yet.
    EXPECT_EQ(PhysicsWorld::TryGet(), nullptr);
    BeginBuild();
    // Put where the old gate and mover stood, so anything left from the old world would show in
    // the counts.
    Box("Fresh", {0, 0, 0}, true);
    EndBuild();
    Step(2);
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 1u);
    EXPECT_EQ(PhysicsWorld::Get().contactCount(), 0u);
}

TEST_F(PhysicsWorldTest, ANonFinitePositionIsLoggedAndLeftOut) {
    BeginBuild();
    Probe(Box("Gate", {0, 0, 0}, true, {2, 2, 2}));
    GameObject* broken = Box("Broken", {0, 0, 0}, false);
    Body(broken);
    // NaN compares false with everything, so a collider kept at such a position would upset any
    // sorting or overlap test that includes it.
    broken->transform()->position({0, std::numeric_limits<float>::quiet_NaN(), 0});
    GameObject* fine = Box("Fine", {0, 0, 0}, false);
    Body(fine);
    EndBuild();
    Step(3);
    // One bad object must not cost the others their contacts: Fine still enters the gate.
    EXPECT_THAT(events, ElementsAre("Gate.OnTriggerEnter:Fine"));
    // Logged once although several frames run, so a broken object does not flood the log.
    EXPECT_EQ(log.Count("non-finite position"), 1);
}

}  // namespace
