/*
 * Flies a pigeon between hand-placed points and checks its movement, arrival, fade and animator
 * triggers frame by frame. The fixture builds a fresh scene for each test; the test then changes
 * public fields or positions, calls StartFlight, advances frames with Step, and reads the
 * transform, the blend shape and the trigger flags. The frame length is fixed, so expected
 * positions can be worked out by hand. The run manager announces the end of the run, which
 * switches the flight to the second destination.
 */
#include "game/world/PigeonAnimationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using tovrin::PigeonAnimationManager;

// Triggers stay set here, so a test sees each one the pigeon sets.
std::shared_ptr<const engine::AnimatorController> StillStates() {
    // The controller has one state and no transitions, so nothing uses up a trigger: once set, it
    // stays set until a test calls ResetTrigger.
    auto c = std::make_shared<engine::AnimatorController>("StillPigeon");
    for (const char* trigger : {"StartFlying", "ReachDestination", "DropPowerUp"}) c->AddTrigger(trigger);
    c->AddState("Perched", 1.0f, true);
    return c;
}

class PigeonTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        SetFrameLength(0.02);
        BeginBuild();
        runManager = Make("GameController")->AddComponent<tovrin_test::TestRunManager>();
        goal = Make("Destination");
        goal->transform()->position({0, 10, 100});
        goal->transform()->rotation(Quaternion::Euler(0, 90, 0));
        runEndGoal = Make("RunEndDestination");
        runEndGoal->transform()->position({0, 10, -100});
        GameObject* bird = Make("Pigeon");
        // The bird and both goals share x 0 and y 10, so a flight runs along z alone, toward 100
        // before the run has ended and toward -100 after it.
        bird->transform()->position({0, 10, 0});
        animator = bird->AddComponent<engine::Animator>(StillStates());
        mesh = Make("Body", bird)->AddComponent<engine::SkinnedMeshRenderer>();
        pigeon = bird->AddComponent<PigeonAnimationManager>();
        pigeon->skinnedMesh = mesh;
        pigeon->destination = goal;
        pigeon->runEndDestination = runEndGoal;
        pigeon->flightSpeed = 0.5f;
        EndBuild();
        Step();
    }

    Vector3 Position() const { return pigeon->transform()->position(); }
    bool Set(int trigger) const { return animator->IsTriggerSet(trigger); }

    tovrin_test::TestRunManager* runManager = nullptr;
    GameObject* goal = nullptr;
    GameObject* runEndGoal = nullptr;
    engine::Animator* animator = nullptr;
    engine::SkinnedMeshRenderer* mesh = nullptr;
    PigeonAnimationManager* pigeon = nullptr;
};

TEST_F(PigeonTest, EachFrameClosesAFixedFractionOfTheWayAndOfTheTurn) {
    struct Case {
        float flightSpeed;
        float z;         // after one frame of 0.02 s, from 0 toward 100
        float turnPart;  // fraction of the turn toward the goal's rotation
        bool arrived;
    };
    // Speed 2 gives 2 x 4 x 0.02 = 0.16 of the 100 units, so z 16, and 2 x 10 x 0.02 = 0.4 of the
    // turn. The arriving case has to stay last: its trigger would still be set for a case after
    // it.
    const Case cases[] = {
        {0, 0, 0, false},
        {0.5f, 4, 0.1f, false},      // 0.5 x 4 x 0.02 and 0.5 x 10 x 0.02
        {2, 16, 0.4f, false},
        {20, 100, 1, true},          // both fractions clamped to the whole way
    };
    for (const Case& c : cases) {
        pigeon->transform()->position({0, 10, 0});
        pigeon->transform()->rotation(Quaternion::identity());
        pigeon->flightSpeed = c.flightSpeed;
        pigeon->StartFlight();
        Step();
        EXPECT_NEAR(Position().z, c.z, 1e-3) << c.flightSpeed;
        EXPECT_NEAR(Position().y, 10, 1e-4);
        // A straight blend of two quaternions does not split the angle evenly, so the expected
        // value comes from Lerp and not from, say, 0.1 x 90 = 9 degrees.
        const Quaternion expected = Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), c.turnPart);
        EXPECT_NEAR(Quaternion::Angle(pigeon->transform()->rotation(), expected), 0, 0.05f) << c.flightSpeed;
        EXPECT_EQ(pigeon->HasArrived(), c.arrived) << c.flightSpeed;
        EXPECT_EQ(Set(PigeonAnimationManager::reachDestinationId), c.arrived) << c.flightSpeed;
        if (c.arrived) break;
    }
}

TEST_F(PigeonTest, ArrivalComparesTheDistancesFromTheOriginNotThePoints) {
    // The pigeon is 100.3 from the origin and the goal 100, yet the two points lie about 141
    // apart. At speed 0.01 a frame covers only 0.0008 of the way, so the arrival can't come from
    // having flown there.
    pigeon->transform()->position({-100.3f, 0, 0});
    goal->transform()->position({0, 0, 100});
    pigeon->flightSpeed = 0.01f;
    pigeon->StartFlight();
    Step();
    EXPECT_TRUE(pigeon->HasArrived()) << "as far out as its goal, on the other side";
    EXPECT_TRUE(Set(PigeonAnimationManager::reachDestinationId));
    const Vector3 stopped = Position();
    Step(10);
    EXPECT_EQ(Position(), stopped) << "an arrived pigeon no longer moves";
}

TEST_F(PigeonTest, APauseHoldsTheFlightAndTheFade) {
    pigeon->StartFlight();
    // Three frames take 0.06 s of a fade that lasts about one second, so both the flight and the
    // fade are still under way when the pause begins.
    Step(3);
    const Vector3 at = Position();
    const float weight = mesh->GetBlendShapeWeight(0);
    engine::Time::timeScale(0);
    Step(50);
    EXPECT_EQ(Position(), at);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), weight);
    engine::Time::timeScale(1);
    Step();
    EXPECT_GT(Position().z, at.z);
    EXPECT_LT(mesh->GetBlendShapeWeight(0), weight);
}

TEST_F(PigeonTest, TheRunEndSendsAFlyingPigeonOnToItsSecondPointAtOnce) {
    pigeon->StartFlight();
    // Each frame leaves 0.96 of the way, so ten frames reach about 100 x (1 - 0.665) = 33.5, well
    // short of the first goal.
    Step(10);
    const float outbound = Position().z;
    ASSERT_GT(outbound, 0);
    runManager->NotifyRunEnded();
    runManager->NotifyRunEnded();  // heard as one
    Step();
    EXPECT_LT(Position().z, outbound) << "turned back in the next frame";
    pigeon->flightSpeed = 20;
    // Cleared here so that the check below can only see a trigger set by the frame that follows,
    // in which speed 20 covers the whole way.
    animator->ResetTrigger(PigeonAnimationManager::reachDestinationId);
    Step();
    EXPECT_NEAR(Position().z, -100, 1e-3);
    EXPECT_TRUE(pigeon->HasArrived());
    EXPECT_TRUE(Set(PigeonAnimationManager::reachDestinationId)) << "arrived a second time";
}

TEST_F(PigeonTest, ARunEndBeforeTheFlightLeavesItPerchedUntilItFliesToTheSecondPoint) {
    // The end of the run must be remembered without starting a flight: the pigeon stays put for
    // ten frames, and the later StartFlight heads straight for z -100.
    runManager->NotifyRunEnded();
    Step(10);
    EXPECT_EQ(Position(), (Vector3{0, 10, 0}));
    EXPECT_FALSE(pigeon->IsFlying());
    pigeon->StartFlight();
    EXPECT_TRUE(Set(PigeonAnimationManager::startFlyingId));
    Step();
    EXPECT_LT(Position().z, 0);
}

TEST_F(PigeonTest, TheDropAnimationPlaysWhateverTheFlightIsDoing) {
    auto drops = [&] {
        // Without this reset the first drop's trigger would still be set, and the later calls
        // would pass even if they did nothing.
        animator->ResetTrigger(PigeonAnimationManager::dropPowerUpId);
        pigeon->TriggerDropPowerUp();
        return Set(PigeonAnimationManager::dropPowerUpId);
    };
    EXPECT_TRUE(drops()) << "perched";
    pigeon->StartFlight();
    Step();
    EXPECT_TRUE(drops()) << "flying";
    pigeon->flightSpeed = 100;
    Step();
    ASSERT_TRUE(pigeon->HasArrived());
    EXPECT_TRUE(drops()) << "arrived";
}

TEST_F(PigeonTest, TheFadeTakesBlendShapeZeroFromFullToNoneInOneHundredAndOneSteps) {
    SetFrameLength(0.01);
    std::vector<float> weights;
    std::vector<double> times;
    const double start = engine::Time::time();
    pigeon->StartFlight();
    for (int frame = 0; frame < 150; ++frame) {
        const float w = mesh->GetBlendShapeWeight(0);
        // Records a weight only when it differs from the last one, so the list holds the distinct
        // values 100, 99 and so on down to 0: 101 values, 100 decreases. The 150 frames run on
        // past the end of the fade, which shows that it stops at 0.
        if (weights.empty() || w != weights.back()) {
            weights.push_back(w);
            times.push_back(engine::Time::time() - start);
        }
        Step();
    }
    ASSERT_EQ(weights.size(), 101u);
    EXPECT_EQ(weights.front(), 100);
    EXPECT_EQ(weights.back(), 0);
    for (std::size_t i = 1; i < weights.size(); ++i) EXPECT_EQ(weights[i], weights[i - 1] - 1) << i;
    EXPECT_NEAR(times.back(), 1.0, 0.02) << "one step each 0.01 s";

    // 55 is neither end of the fade, so a second fade would show whether it restarted at 100 or
    // counted down from here.
    mesh->SetBlendShapeWeight(0, 55);
    pigeon->StartFlight();
    Step(20);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 55) << "a second flight does not fade again";
}

}  // namespace
