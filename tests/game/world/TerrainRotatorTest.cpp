/*
 * Drives a terrain piece that turns a quarter turn when the player drags sideways while the runner
 * is inside its zone. Input comes from a scripted touch: Drag presses and moves the finger over
 * three frames, and Lift releases it. The runner's entry and exit are called by hand, and a drag
 * counts only between them. Rotations are compared with the one the piece had at rest, since the
 * turn is measured from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Tags.h"
#include "game/world/TerrainRotator.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using tovrin::TerrainRotator;

// A terrain piece standing turned 30 degrees about up, with the runner's collider and a
// bone's to send into its zone by hand, and a finger on the screen.
class TerrainRotatorTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        engine::InputSystem::Get().AddSource(input);
        BeginBuild();
        runner = Make("Tovrin")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
        runner->gameObject()->tag(tovrin::tags::kTovrin);
        bone = Make("Bone")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
        bone->gameObject()->tag(tovrin::tags::kThrowable);
        engine::GameObject* piece = Make("Terrain");
        piece->transform()->rotation(kRest);
        rotator = piece->AddComponent<TerrainRotator>();
        EndBuild();
        Step();
    }
    // The input system is shared by the whole process, so a source left in it would feed its
    // touches into later tests.
    void TearDown() override { engine::InputSystem::Get().RemoveSource(input.get()); }

    // A drag: down, a first move (the drag begins there), a second move by `by` from it.
    void Drag(Vector2 by) {
        input->PressTouch(0, {200, 200});
        Step();
        input->MoveTouch(0, {201, 200});
        Step();
        // Measured from the first move at (201, 200) and not from the press, so the direction
        // judged is exactly `by`.
        input->MoveTouch(0, Vector2{201, 200} + by);
        Step();
    }
    void Lift() {
        input->ReleaseTouch(0);
        Step();
    }
    Quaternion Rotation() const { return rotator->transform()->rotation(); }
    // The absolute value makes a quaternion and its negative count as the same rotation.
    static bool Same(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > TerrainRotator::kSameDot; }
    // Both rotations are about up, so the angles add: Turned(90) stands at 120 degrees.
    static Quaternion Turned(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up()) * kRest; }

    static inline const Quaternion kRest = Quaternion::AngleAxis(30, Vector3::up());
    std::shared_ptr<engine::ManualInput> input = std::make_shared<engine::ManualInput>();
    engine::BoxCollider* runner = nullptr;
    engine::BoxCollider* bone = nullptr;
    TerrainRotator* rotator = nullptr;
};

TEST_F(TerrainRotatorTest, ASidewaysDragTurnsAQuarterTurnFromTheRestOrientationAndAnUpwardOneOnlyCountsAsJudged) {
    struct Case {
        const char* name;
        Vector2 drag;
        float degrees;  // 0: no turn
    };
    // 30 across against 10 up is sideways and turns; 10 across against 30 up doesn't, yet it is
    // still marked as handled.
    const Case cases[] = {{"right", {30, 10}, 90}, {"left", {-30, 10}, -90}, {"mostly up", {10, 30}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's turn, so that each case begins at rest.
        rotator->transform()->rotation(kRest);
        rotator->OnTriggerEnter(*runner);
        Drag(c.drag);
        EXPECT_TRUE(rotator->dragHandled);
        Step(120);
        EXPECT_TRUE(Same(Rotation(), Turned(c.degrees)));
        Lift();
        rotator->OnTriggerExit(*runner);
        EXPECT_FALSE(rotator->dragBegun) << "the next visit judges a drag of its own";
        EXPECT_FALSE(rotator->dragHandled);
    }
}

TEST_F(TerrainRotatorTest, APlusQuarterTurnCarriesForwardOntoRightEasedOverSomeTensOfFramesAndHeldByAPause) {
    rotator->transform()->rotation(Quaternion::identity());
    // Changed along with the rotation because the target is built from it; with the old 30 degrees
    // the turn would end at 120.
    rotator->restRotation = Quaternion::identity();
    rotator->OnTriggerEnter(*runner);
    Drag({30, 10});
    EXPECT_FALSE(Same(Rotation(), Quaternion::AngleAxis(90, Vector3::up()))) << "eased, not at once";

    engine::Time::timeScale(0);
    const Quaternion held = Rotation();
    Step(30);
    EXPECT_TRUE(Same(Rotation(), held));
    engine::Time::timeScale(1);

    // Starts at one because the last frame of Drag has already made the first part of the turn.
    int frames = 1;
    while (!Same(Rotation(), Quaternion::AngleAxis(90, Vector3::up())) && frames < 500) {
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 60);
    // A turn of plus 90 degrees about up takes forward (0, 0, 1) to right (1, 0, 0).
    const Vector3 forward = Rotation() * Vector3::forward();
    EXPECT_NEAR(forward.x, 1, 1e-3f);
    EXPECT_NEAR(forward.z, 0, 5e-3f) << "ends within some 0.16 degrees";
}

TEST_F(TerrainRotatorTest, AFrameOfATenthOfASecondOrMoreLandsOnTheTargetAtOnce) {
    rotator->OnTriggerEnter(*runner);
    Drag({0, 0});  // the second move goes nowhere: a resting finger
    EXPECT_FALSE(rotator->dragHandled);
    SetFrameLength(0.1);
    // (59, 5) from where the drag began, so this is the move that gets judged, as sideways to the
    // right. The resting finger before it must not have used up the drag.
    input->MoveTouch(0, {260, 205});
    Step();
    EXPECT_TRUE(Same(Rotation(), Turned(90)));
}

TEST_F(TerrainRotatorTest, NothingTurnsWithoutTheRunnerInsideOrForAnotherCollider) {
    rotator->OnTriggerEnter(*bone);
    Drag({30, 10});
    EXPECT_FALSE(rotator->dragBegun);
    Lift();
    rotator->OnTriggerEnter(*runner);
    // Another collider leaving must not end the runner's visit.
    rotator->OnTriggerExit(*bone);
    EXPECT_TRUE(rotator->runnerInside);
    rotator->OnTriggerExit(*runner);
    Drag({30, 10});
    // Enough frames for a full turn, which takes fewer than 60, so an unwanted one would be plain
    // to see.
    Step(60);
    EXPECT_FALSE(rotator->dragBegun);
    EXPECT_TRUE(Same(Rotation(), kRest));
}

}  // namespace
