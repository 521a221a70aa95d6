/*
 * Checks how a physics body moves, spins and leaves the simulation by stepping a scene a known
 * number of frames and comparing it with numbers worked out by hand. The fixture makes one frame
 * as long as one fixed step, so the count given to Step is also the number of physics steps.
 * Bodies are added between BeginBuild and EndBuild, and the tests set their state after that.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Rigidbody;
using engine::Vector3;

class RigidbodyTest : public tovrin_test::SceneFixture {
protected:
    RigidbodyTest() { SetFrameLength(engine::Time::fixedDeltaTime()); }
    Rigidbody* Body() {
        BeginBuild();
        Rigidbody* b = Make("Body")->AddComponent<Rigidbody>();
        EndBuild();
        return b;
    }
};

TEST_F(RigidbodyTest, MovesByVelocityAndFallsOnlyWhenAsked) {
    // 50 fixed steps of 0.02 s; gravity adds to velocity before each step's move.
    const float fallAfterOneSecond = -9.81f * 0.02f * 0.02f * (50 * 51 / 2);
    struct Case {
        const char* name;
        bool kinematic;
        bool useGravity;
        Vector3 velocity;
        Vector3 expected;
    };
    const Case cases[] = {
        {"still by default: no engine gravity", false, false, {0, 0, 0}, {0, 0, 0}},
        {"moves by its velocity", false, false, {1, 0, 3}, {1, 0, 3}},
        {"falls when asked", false, true, {0, 0, 0}, {0, fallAfterOneSecond, 0}},
        {"kinematic ignores velocity and gravity", true, true, {1, 0, 3}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so the body of the case before takes no part in this one.
        RestartEngine();
        Rigidbody* b = Body();
        b->isKinematic(c.kinematic);
        b->useGravity(c.useGravity);
        b->velocity(c.velocity);
        Step(50);
        const Vector3 p = b->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        // The falling case adds up 1 to 50, which is 1275, so it expects -9.81 * 0.0004 * 1275,
        // about -5.003. Moving before adding gravity would add up 0 to 49 and end near -4.807, far
        // outside the tolerance.
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST_F(RigidbodyTest, GravityIsPerEngineAndSettable) {
    Rigidbody* b = Body();
    b->useGravity(true);
    engine::Physics::gravity({0, 0, 10});
    Step(1);
    // One step of 0.02 s at 10 gives 0.2. The y speed stays 0 because the new gravity replaces the
    // default instead of adding to it.
    EXPECT_NEAR(b->velocity().z, 0.2f, 1e-6f);
    EXPECT_EQ(b->velocity().y, 0);

    RestartEngine();
    EXPECT_NEAR(engine::Physics::gravity().y, -9.81f, 1e-6f);
}

TEST_F(RigidbodyTest, MovePositionLandsAtTheNextStep) {
    Rigidbody* b = Body();
    b->isKinematic(true);
    b->MovePosition({0, 0, 7});
    EXPECT_EQ(b->position(), Vector3::zero()) << "not before the step";
    Step(1);
    EXPECT_EQ(b->position(), Vector3(0, 0, 7));
    // A second step shows that the move is used up. A body that carried on at the same pace would
    // be at 14.
    Step(1);
    EXPECT_EQ(b->position(), Vector3(0, 0, 7));
}

TEST_F(RigidbodyTest, ANonFiniteVelocityIsLoggedAndIgnored) {
    Rigidbody* b = Body();
    b->velocity({0, 0, 1});
    // One bad component rejects the whole vector, so z keeps its 1 as well.
    b->velocity({std::numeric_limits<float>::infinity(), 0, 0});
    EXPECT_EQ(b->velocity(), Vector3(0, 0, 1));
    EXPECT_EQ(log.Count("non-finite velocity"), 1);
}

// The cap holds the spin's size, whichever is set first; a copy keeps both.
TEST_F(RigidbodyTest, SpinIsKeptWithinItsCapAndCopied) {
    Rigidbody* b = Body();
    b->angularVelocity({0, 30, 40});
    // The given spin has size 50, so a cap of 7 scales it to (0, 4.2, 5.6) and keeps its
    // direction.
    EXPECT_EQ(b->angularVelocity(), Vector3(0, 30, 40) * (7.0f / 50.0f)) << "the default cap";
    b->maxAngularVelocity(100);
    b->angularVelocity({0, 30, 40});
    EXPECT_EQ(b->angularVelocity(), Vector3(0, 30, 40));
    // Lowering the cap cuts the spin the body already has: 50 becomes 5, a factor of 0.1.
    b->maxAngularVelocity(5);
    EXPECT_EQ(b->angularVelocity(), Vector3(0, 3, 4));
    b->angularVelocity({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_EQ(b->angularVelocity(), Vector3(0, 3, 4));
    const Rigidbody copy(*b);
    EXPECT_EQ(copy.angularVelocity(), Vector3(0, 3, 4));
    EXPECT_EQ(copy.maxAngularVelocity(), 5.0f);
}

TEST_F(RigidbodyTest, ADisabledBodyIsNotMovedAndItsCollidersLoseIt) {
    BeginBuild();
    engine::GameObject* g = Make("Body");
    auto* box = g->AddComponent<engine::BoxCollider>();
    Rigidbody* b = g->AddComponent<Rigidbody>();
    EndBuild();
    b->velocity({0, 0, 1});
    // Without this check, the null at the end could also come from a collider that had not been
    // attached at all.
    ASSERT_EQ(box->attachedRigidbody(), b);
    b->enabled(false);
    Step(10);
    // Ten steps at speed 1 would have carried an enabled body to z = 0.2.
    EXPECT_EQ(b->position(), Vector3::zero());
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

}  // namespace
