/*
 * Builds a runner, a farmer, a dog and a hyena from their figure tables and checks their poses by
 * measuring the transforms of their parts. The runner and the farmer take their pose from an
 * animator; the dog and the hyena have none, and the dog trots by its mover. Most checks choose a
 * state and a time with Show, which also steps the frames the blend needs, and then read places
 * and directions through the small helpers. Two tests set the runner's animator going again to see
 * poses change over time.
 */
#include "scenes/looks/FigureBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/looks/FigurePoser.h"
#include "game/looks/FigurePoses.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/world/FarmerAnimationManager.h"
#include "game/world/Mover.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using engine::Vector3;
using tovrin::FigurePoses;
using tovrin::scenes::BuildFigure;
using tovrin::scenes::Figure;
using tovrin::scenes::kFigures;

// The runner, the farmer and the dog side by side, each as the game scene builds it; the
// animators stand still unless a test lets them run, so each pose is read at a set time.
class FiguresTest : public SceneFixture {
protected:
    void SetUp() override {
        // All four figures are made in one build scope, so they awaken together at EndBuild. The
        // animators are stopped only after that, and the closing step runs one frame with them
        // held.
        BeginBuild();
        engine::GameObject* runnerObject = Make("Tovrin");
        runnerAnimator = runnerObject->AddComponent<engine::Animator>(tovrin::TovrinAnimationManager::CharacterController());
        runner = BuildFigure(runnerObject, kFigures.runner, FigurePoses::Runner(), runnerAnimator);
        engine::GameObject* farmerObject = Make("Farmer");
        farmerAnimator = farmerObject->AddComponent<engine::Animator>(tovrin::FarmerAnimationManager::FarmerStates());
        farmer = BuildFigure(farmerObject, kFigures.farmer, FigurePoses::Farmer(), farmerAnimator);
        engine::GameObject* dogObject = Make("Dog");
        dogMover = dogObject->AddComponent<tovrin::Mover>();
        // Without an animator the poser has to go by the mover on the same object. The hyena below
        // gets neither, so it stays in its standing pose.
        dog = BuildFigure(dogObject, kFigures.dog, FigurePoses::FourLegged(), nullptr);
        engine::GameObject* hyenaObject = Make("Hyena");
        hyena = BuildFigure(hyenaObject, kFigures.hyena, FigurePoses::FourLegged(), nullptr);
        EndBuild();
        runnerAnimator->speed(0);
        farmerAnimator->speed(0);
        Step();
    }

    // Holds the runner in a state at a normalised time, past its blend-in.
    void Show(const char* state, float normalizedTime = 0) {
        runnerAnimator->Play(state, 0, normalizedTime);
        // Eight frames at 1/60 s are about 0.13 s, a little more than the tenth of a second a
        // blend takes.
        Step(8);
    }

    Vector3 At(const Figure& f, int part) const { return f.parts[static_cast<std::size_t>(part)]->transform()->position(); }
    // Turns a direction in the part's own frame into a world direction, so it tells how the part
    // is turned and not where it is.
    Vector3 Axis(const Figure& f, int part, Vector3 local) const {
        return f.parts[static_cast<std::size_t>(part)]->transform()->TransformDirection(local);
    }
    // How far a leg reaches forward of the hips: its thigh's downward axis along the run.
    float Swing(int upperLeg) const {
        // Measured in the pelvis's frame, so a lean or turn of the whole body does not count. A
        // leg hanging straight down gives 0, one swung 30 degrees forward about 0.5, and one swung
        // back a negative value.
        const engine::Transform* hips = runner.parts[tovrin::kPelvis]->transform();
        return hips->InverseTransformDirection(Axis(runner, upperLeg, {0, -1, 0})).z;
    }
    // Degrees between the torso's long axis and the ground.
    float TorsoTilt() const {
        // The absolute value makes lying face down and face up read alike. An upright torso has an
        // up component of 1 and gives 90 degrees; a component of 0.34 gives about 20. The cap at 1
        // is needed because rounding can push the component just above it, where asin returns NaN.
        const float up = std::fabs(Axis(runner, tovrin::kTorso, Vector3::up()).y);
        return std::asin(std::min(up, 1.0f)) * 57.29578f;
    }
    float LowestFoot() const { return std::min(At(runner, tovrin::kFootL).y, At(runner, tovrin::kFootR).y); }

    engine::Animator* runnerAnimator = nullptr;
    engine::Animator* farmerAnimator = nullptr;
    tovrin::Mover* dogMover = nullptr;
    Figure runner;
    Figure farmer;
    Figure dog;
    Figure hyena;
};

TEST_F(FiguresTest, TheRunLegsSwingOppositeAndChangeSidesHalfWay) {
    struct Case {
        float time;
        bool leftAhead;
    };
    // The samples at 0.45 and 0.55 close in on the half-way point, so legs that change sides
    // clearly too early or too late fail.
    for (const Case c : {Case{0.2f, true}, Case{0.45f, true}, Case{0.55f, false}, Case{0.8f, false}}) {
        Show("Run", c.time);
        const float left = Swing(tovrin::kUpperLegL);
        const float right = Swing(tovrin::kUpperLegR);
        // The product is negative only when one leg is ahead of the hips and the other behind; a
        // leg at exactly 0 fails too.
        EXPECT_LT(left * right, 0) << "at " << c.time << " the legs swing the same way";
        EXPECT_EQ(left > right, c.leftAhead) << "at " << c.time;
    }
}

TEST_F(FiguresTest, EachStateShowsItsShape) {
    Show("Idle");
    // The standing hip height and the running head height are the yardsticks for the jump and the
    // slide below, so both are taken first.
    const float pelvisRest = At(runner, tovrin::kPelvis).y;
    Show("Run");
    const float runHead = At(runner, tovrin::kHead).y;
    ASSERT_GT(runHead, pelvisRest);

    // Each flag is set before its state is shown and cleared before the next one, so no flag of an
    // earlier pose is still on when another is measured.
    runnerAnimator->SetBool("IsJumping", true);
    Show("Jump");
    EXPECT_GT(LowestFoot(), pelvisRest) << "the jump tucks the feet above the hips' standing height";
    runnerAnimator->SetBool("IsJumping", false);

    Show("RollDown");
    EXPECT_LT(At(runner, tovrin::kHead).y, 0.5f * runHead) << "the slide keeps the head low";

    runnerAnimator->SetBool("IsGliding", true);
    Show("Glide");
    // Each hand is compared with its own upper arm, so a sideways shift of the whole body cannot
    // pass for a spread arm. Left is towards negative x.
    EXPECT_LT(At(runner, tovrin::kHandL).x, At(runner, tovrin::kUpperArmL).x - 2) << "the arms are out";
    EXPECT_GT(At(runner, tovrin::kHandR).x, At(runner, tovrin::kUpperArmR).x + 2);

    runnerAnimator->SetBool("IsGliding", false);
    Show("StrafeLeft");
    EXPECT_LT(At(runner, tovrin::kHead).x, -0.5f) << "leans into the move";
    Show("StrafeRight");
    EXPECT_GT(At(runner, tovrin::kHead).x, 0.5f);

    Show("Throw");
    EXPECT_GT(At(runner, tovrin::kHandR).y, At(runner, tovrin::kHead).y) << "the throwing arm is wound up";

    // Death stays on for both rounds, and only the collision flag tells the crash from the other
    // end.
    runnerAnimator->SetBool("IsDead", true);
    for (const bool collision : {true, false}) {
        runnerAnimator->SetBool("Collision", collision);
        const char* state = collision ? "Crash" : "Dead";
        Show(state);
        // Makes sure the animator is still in the state after the frames Show stepped; otherwise
        // the measurements below would describe another pose.
        ASSERT_TRUE(runnerAnimator->IsInState(state));
        EXPECT_LT(TorsoTilt(), 20) << state << ": the runner lies on the ground";
        EXPECT_LT(At(runner, tovrin::kTorso).y, 3) << state;
        // The run goes towards positive z, so a head beyond the torso in z means a fall forward,
        // and one behind it a fall backward.
        const float headAhead = At(runner, tovrin::kHead).z - At(runner, tovrin::kTorso).z;
        EXPECT_EQ(headAhead > 0, collision) << state << ": a crash falls forward, other ends backward";
    }
}

// Held level at the carrier's hands, or in the dog's mouth, with the limbs hanging.
TEST_F(FiguresTest, TheCarriedRunnerLiesLevelAtItsCarriersHold) {
    // Played once before the loop: the farmer's animator is at speed 0 and keeps this pose, and
    // the first Show steps it past its blend.
    farmerAnimator->Play("CarryingAway", 0, 0);
    struct Case {
        const char* state;
        const Figure* carrier;
        // An index into the carrier's own parts, not the runner's.
        int holder;
    };
    for (const Case c : {Case{"CarriedByFarmer", &farmer, tovrin::kHandL}, Case{"CarriedByDog", &dog, 11},
                         Case{"CarriedByDog", &hyena, 11}}) {
        Show(c.state);
        EXPECT_LT(TorsoTilt(), 20) << c.state;
        const float torso = At(runner, tovrin::kTorso).y;
        // Half the depth of the runner's first part sets how far the hold may be from the torso's
        // centre, with one more unit allowed below. With the torso at 3 and a half depth of 0.5,
        // the hold may be anywhere from 1.5 to 3.5.
        const float half = 0.5f * kFigures.runner.parts[0].size.z;
        const float hold = At(*c.carrier, c.holder).y;
        EXPECT_GE(hold, torso - half - 1) << c.state << " on " << c.carrier->parts[0]->parent()->name();
        EXPECT_LE(hold, torso + half) << c.state << " on " << c.carrier->parts[0]->parent()->name();
        EXPECT_LT(At(runner, tovrin::kFootL).y, At(runner, tovrin::kUpperLegL).y) << "the legs hang";
    }
}

TEST_F(FiguresTest, ANewStateBlendsInWithinATenthOfASecondAndAPauseHoldsThePose) {
    // The animator runs here, and the fall is set off by the flags alone, without a call to Play.
    runnerAnimator->speed(1);
    Show("Run");
    runnerAnimator->SetBool("IsDead", true);
    runnerAnimator->SetBool("Collision", true);
    // Three frames are 0.05 s, half of the blend; the next three bring it to the full 0.1 s.
    Step(3);
    EXPECT_GT(TorsoTilt(), 25) << "still on its way down half way through the blend";
    Step(3);
    EXPECT_LT(TorsoTilt(), 2) << "fallen a tenth of a second after the crash";

    runnerAnimator->SetBool("IsDead", false);
    runnerAnimator->Play("Run", 0, 0);
    Step(8);
    // Frames go on while the time scale is 0, so the foot must stay exactly where it was, not just
    // near it.
    engine::Time::timeScale(0);
    const Vector3 foot = At(runner, tovrin::kFootL);
    Step(20);
    EXPECT_EQ(At(runner, tovrin::kFootL), foot) << "a paused game holds the stride";
    engine::Time::timeScale(1);
    // The foot must move again once time runs, which shows that the pause held it and not an
    // animation that had ended.
    Step(5);
    EXPECT_NE(At(runner, tovrin::kFootL), foot);
}

TEST_F(FiguresTest, PartsHaveNoCollidersAndHideWithTheirRoot) {
    for (const Figure* f : {&runner, &farmer, &dog, &hyena}) {
        for (engine::GameObject* part : f->parts) {
            EXPECT_EQ(part->GetComponent<engine::Collider>(), nullptr) << part->name();
            EXPECT_EQ(part->GetComponent<engine::Rigidbody>(), nullptr) << part->name();
            EXPECT_NE(part->GetComponent<engine::Renderer>(), nullptr) << part->name();
        }
    }
    EXPECT_EQ(runner.parts[0]->name(), "TovrinBody");
    // Only the first part is switched off; the others turn inactive through the hierarchy, which
    // holds only if they all hang below it.
    runner.parts[0]->SetActive(false);
    for (engine::GameObject* part : runner.parts) EXPECT_FALSE(part->activeInHierarchy()) << part->name();
}

TEST_F(FiguresTest, TheDogTrotsWhileItsMoverMovesAndStandsWithinAFrameOfItStopping) {
    // A direction and not a position, so the dog's travel alone does not count as a leg movement.
    auto frontLeg = [&] { return Axis(dog, tovrin::kLegFrontL, {0, -1, 0}); };
    dogMover->SetSpeed(40);
    dogMover->SetMoving(true);
    Step(2);
    ASSERT_TRUE(dog.poser->moving());
    Vector3 last = frontLeg();
    int changes = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        // The total may fall short of 30, because the trot advances on physics steps and a frame
        // need not contain one.
        changes += frontLeg() != last ? 1 : 0;
        last = frontLeg();
    }
    EXPECT_GE(changes, 20) << "the trot runs on every physics step that moves it";

    dogMover->SetMoving(false);
    Step();
    EXPECT_FALSE(dog.poser->moving());
    const Vector3 standing = frontLeg();
    Step(10);
    EXPECT_EQ(frontLeg(), standing) << "it stands still";
    EXPECT_FALSE(hyena.poser->moving()) << "a chaser that never moves stands";
}

TEST_F(FiguresTest, PosingDrawsNothingFromTheGameRandomGenerator) {
    // The same seed gives the same three numbers twice unless something draws in between. If
    // posing drew one value, the first number read at the end would be the second of the untouched
    // row, and the comparison would fail.
    engine::Random::InitState(11);
    const float untouched[3] = {engine::Random::value(), engine::Random::value(), engine::Random::value()};
    engine::Random::InitState(11);
    // Both ways of posing are set going, by animator and by mover, so a draw in either would show.
    runnerAnimator->speed(1);
    dogMover->SetSpeed(40);
    dogMover->SetMoving(true);
    for (const char* state : {"Run", "Jump", "RollDown", "Crash", "CarriedByDog"}) {
        runnerAnimator->Play(state, 0, 0);
        Step(10);
    }
    for (const float expected : untouched) EXPECT_EQ(engine::Random::value(), expected);
}

}  // namespace
}  // namespace tovrin_test
