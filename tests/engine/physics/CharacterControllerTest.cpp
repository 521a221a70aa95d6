/*
 * Exercises CharacterController through direct Move calls and through a component that falls every
 * frame. Scenes are built from boxes with known faces, so resting positions follow from the
 * controller's size: radius 0.5, and one unit from its centre to its feet or head. Move acts at
 * once and returns what it hit, whereas collision callbacks arrive with the physics steps and are
 * gathered by probes in a shared log. Tests that look at callbacks therefore have to step the
 * engine, and the others do not.
 */
#include "engine/physics/CharacterController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/ContactProbe.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::BoxCollider;
using engine::CharacterController;
using engine::CollisionFlags;
using engine::GameObject;
using engine::Vector3;
using engine::test::ContactLog;
using engine::test::ContactProbe;
using ::testing::ElementsAre;

// Slack for positions and speeds that come out of float contact arithmetic.
constexpr float kTolerance = 1e-3f;

// Falls under its own gravity each frame, as the runner does, and stops falling on the ground.
class Faller : public engine::Component {
public:
    void Update() override {
        const float dt = engine::Time::deltaTime();
        // Speed grows before the move, so even a frame that starts at rest moves down by 20 * dt *
        // dt. That small push keeps a standing runner in contact with the ground.
        fallSpeed += 20.0f * dt;
        // Must sit on the same object; the pointer is used without a check.
        auto* cc = GetComponent<CharacterController>();
        cc->Move(Vector3::down() * (fallSpeed * dt));
        // Asked after Move, since grounding is a result of that move. Without the reset the speed
        // would keep growing while standing.
        if (cc->isGrounded()) fallSpeed = 0;
    }
    float fallSpeed = 0;
};

class CharacterControllerTest : public tovrin_test::SceneFixture {
protected:
    // "at" is the centre and "size" the full extent: a height of 1 at y = -0.5 puts the top face
    // at y = 0.
    GameObject* Solid(const std::string& name, const Vector3& at, const Vector3& size, bool trigger = false) {
        GameObject* g = Make(name);
        g->transform()->position(at);
        g->AddComponent<BoxCollider>(size)->isTrigger(trigger);
        return g;
    }
    // Default controller: radius 0.5, height 2, so its feet are one below its position.
    CharacterController* Controller(const Vector3& at) {
        GameObject* g = Make("Runner");
        g->transform()->position(at);
        return g->AddComponent<CharacterController>();
    }
    // Probes on different objects write here through a pointer, so the list also shows the order
    // of their callbacks.
    ContactLog events;
};

TEST_F(CharacterControllerTest, FallsOntoAGroundBoxAndStandsOnItsTop) {
    BeginBuild();
    GameObject* ground = Solid("Ground", {0, -0.5f, 0}, {10, 1, 10});  // top at y = 0
    ground->AddComponent<ContactProbe>(&events, "Ground");
    CharacterController* cc = Controller({0, 4, 0});
    cc->gameObject()->AddComponent<ContactProbe>(&events, "Runner");
    cc->gameObject()->AddComponent<Faller>();
    EndBuild();

    // The feet start 3 units above the ground. Falling that far at 20 units per second squared
    // takes about 0.55 s, so 0.2 s is still in mid-air and the next 2 s are ample.
    StepSeconds(0.2);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(cc->velocity().y, 0);

    StepSeconds(2.0);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y - 1.0f, 0.0f, kTolerance);
    EXPECT_NEAR(cc->velocity().y, 0.0f, kTolerance);
    // Exact and ordered: both sides hear of the touch once, the ground first.
    EXPECT_THAT(events, ElementsAre("Ground.OnCollisionEnter:Runner", "Runner.OnCollisionEnter:Ground"));
    // In the runner's own record the normal points up, away from the ground.
    EXPECT_GT(cc->gameObject()->GetComponent<ContactProbe>()->lastCollision.normal.y, 0.99f);

    StepSeconds(1.0);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(events.size(), 2u) << "standing on the ground is one touch";
}

// One Move against one obstacle: where it starts, where it must end and which sides it must
// report.
struct MoveCase {
    const char* name;
    enum Obstacle { Wall, Ceiling, TriggerWall, Ground } obstacle;
    Vector3 start;
    Vector3 motion;
    Vector3 expected;
    CollisionFlags flags;
};

// gtest finds this by argument-dependent lookup and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class MoveTest : public CharacterControllerTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, StopsAgainstSolidsAndSlidesAlongThem) {
    const MoveCase& c = GetParam();
    BeginBuild();
    switch (c.obstacle) {
        case MoveCase::Wall:
            // A controller of radius 0.5 meeting this face stops at z = 4.5.
            Solid("Wall", {0, 0, 5.5f}, {4, 4, 1});  // near face at z = 5
            break;
        case MoveCase::TriggerWall:
            Solid("Wall", {0, 0, 5.5f}, {4, 4, 1}, true);
            break;
        case MoveCase::Ceiling:
            // The head is one above the position, so upward motion ends at y = 2.
            Solid("Ceiling", {0, 3.5f, 0}, {4, 1, 4});  // underside at y = 3
            break;
        case MoveCase::Ground:
            Solid("Ground", {0, -0.5f, 0}, {4, 1, 40});
            break;
    }
    CharacterController* cc = Controller(c.start);
    EndBuild();

    // No frame is stepped first: Move has to see the newly built colliders by itself.
    CollisionFlags flags = cc->Move(c.motion);

    const Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.x, c.expected.x, kTolerance);
    EXPECT_NEAR(p.y, c.expected.y, kTolerance);
    EXPECT_NEAR(p.z, c.expected.z, kTolerance);
    EXPECT_EQ(flags, c.flags);
    // The flags stay readable after the call and must match what Move returned.
    EXPECT_EQ(cc->collisionFlags(), c.flags);
}

// Only the blocked part of a motion is lost: (1, 0, 10) into the wall ends at (1, 0, 4.5), with
// all of its sideways part. The cases starting at z = 4.5 already touch the wall, and moving away
// from it or along it must neither stick nor report Sides. The names become part of the test
// names, so they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTest,
    testing::Values(
        MoveCase{"IntoAWall", MoveCase::Wall, {0, 0, 0}, {0, 0, 10}, {0, 0, 4.5f}, CollisionFlags::Sides},
        MoveCase{"SlantedIntoAWallSlidesAlongIt",
                 MoveCase::Wall,
                 {0, 0, 0},
                 {1, 0, 10},
                 {1, 0, 4.5f},
                 CollisionFlags::Sides},
        MoveCase{"AwayFromATouchedWall", MoveCase::Wall, {0, 0, 4.5f}, {0, 0, -1}, {0, 0, 3.5f}, CollisionFlags::None},
        MoveCase{"AlongATouchedWall", MoveCase::Wall, {0, 0, 4.5f}, {1, 0, 0}, {1, 0, 4.5f}, CollisionFlags::None},
        MoveCase{"UpIntoACeiling", MoveCase::Ceiling, {0, 0, 0}, {0, 5, 0}, {0, 2, 0}, CollisionFlags::Above},
        MoveCase{"ThroughATrigger", MoveCase::TriggerWall, {0, 0, 0}, {0, 0, 10}, {0, 0, 10}, CollisionFlags::None},
        MoveCase{"RunningWhilePressedOntoTheGround",
                 MoveCase::Ground,
                 {0, 1, 0},
                 {0, -0.5f, 2},
                 {0, 1, 2},
                 CollisionFlags::Below},
        MoveCase{"DownOntoTheGround", MoveCase::Ground, {0, 3, 0}, {0, -5, 0}, {0, 1, 0}, CollisionFlags::Below}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterControllerTest, ADisabledOrInactiveControllerIsNotMoved) {
    BeginBuild();
    CharacterController* cc = Controller({0, 0, 0});
    EndBuild();

    cc->enabled(false);
    // Two refused moves against one log line: code that keeps calling Move each frame must not
    // fill the log.
    EXPECT_EQ(cc->Move({0, 0, 5}), CollisionFlags::None);
    EXPECT_EQ(cc->Move({0, 0, 5}), CollisionFlags::None);
    EXPECT_EQ(cc->transform()->position(), Vector3::zero());
    EXPECT_EQ(log.Count("does nothing"), 1) << "logged once, not every frame";

    cc->enabled(true);
    // The component is enabled again here, so this checks the inactive object on its own.
    cc->gameObject()->SetActive(false);
    EXPECT_EQ(cc->Move({0, 0, 5}), CollisionFlags::None);
    EXPECT_EQ(cc->transform()->position(), Vector3::zero());

    cc->gameObject()->SetActive(true);
    cc->Move({0, 0, 5});
    // Ends at 5, not 20: the three refused motions were dropped, not saved up.
    EXPECT_EQ(cc->transform()->position(), Vector3(0, 0, 5));
}

TEST_F(CharacterControllerTest, ItsOwnChildCollidersDoNotBlockIt) {
    BeginBuild();
    CharacterController* cc = Controller({0, 0, 0});
    // Spans z from -0.1 to 0.9 and so overlaps the controller from the start. If it counted as an
    // obstacle, it would be in the way of the move below.
    GameObject* hitbox = Solid("Hitbox", {0, 0, 0.4f}, {1, 1, 1});
    hitbox->SetParent(cc->gameObject());
    EndBuild();
    cc->Move({0, 0, 3});
    EXPECT_NEAR(cc->transform()->position().z, 3.0f, kTolerance);
    // The child is carried along and keeps its offset of 0.4.
    EXPECT_NEAR(hitbox->transform()->position().z, 3.4f, kTolerance);
}

// A touch during Move counts even when the controller has left again before the step.
TEST_F(CharacterControllerTest, ABumpBetweenStepsStillGivesOneCollisionEnter) {
    BeginBuild();
    Solid("Wall", {0, 0, 5.5f}, {4, 4, 1})->AddComponent<ContactProbe>(&events, "Wall");
    CharacterController* cc = Controller({0, 0, 0});
    EndBuild();

    EXPECT_EQ(cc->Move({0, 0, 10}), CollisionFlags::Sides);
    // Back from z = 4.5 to 1.5, well clear of the wall before physics has stepped. A check of
    // overlaps at step time alone would miss the touch.
    cc->Move({0, 0, -3});
    // Makes a frame as long as a fixed step, so the frames below give physics several chances to
    // report the touch twice.
    SetFrameLength(engine::Time::fixedDeltaTime());
    Step(3);
    EXPECT_THAT(events, ElementsAre("Wall.OnCollisionEnter:Runner"));
}

// The bad component cancels the whole motion. Letting it through would turn the position into NaN,
// and later moves could not repair that.
TEST_F(CharacterControllerTest, ANonFiniteMotionIsLoggedAndIgnored) {
    BeginBuild();
    CharacterController* cc = Controller({0, 0, 0});
    EndBuild();
    EXPECT_EQ(cc->Move({0, std::numeric_limits<float>::quiet_NaN(), 0}), CollisionFlags::None);
    EXPECT_EQ(cc->transform()->position(), Vector3::zero());
    EXPECT_EQ(log.Count("non-finite motion"), 1);
}

}  // namespace
