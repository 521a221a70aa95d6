/*
 * Tests the component that turns game events into animator parameters for the runner. Calls on the
 * manager and notifications from the run manager go in; parameter values, the runner's heading and
 * the name of the current animation state come out. The parameter tests look before any frame
 * runs, so no transition can use up a trigger first. The turning and state tests let time pass,
 * because delayed turns and transitions happen as frames run.
 */
#include "game/player/TovrinAnimationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/core/Tags.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorControllerParameterType;
using tovrin::TovrinAnimationManager;
using tovrin_test::TestRunManager;

// The runner with its animator and driver, and a run manager to notify it.
class TovrinAnimationManagerTest : public tovrin_test::SceneFixture {
protected:
    // Building is kept apart from the first frame so that a derived fixture can stop before the
    // components have started.
    void SetUp() override {
        BuildScene();
        Step();
    }

    void BuildScene() {
        BeginBuild();
        auto* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        runManager = controller->AddComponent<TestRunManager>();
        runner = Make("Tovrin");
        runner->tag(tovrin::tags::kTovrin);
        // The controller comes from the class under test, so the parameters and states checked
        // below are the ones it defines itself.
        animator = runner->AddComponent<Animator>(TovrinAnimationManager::CharacterController());
        manager = runner->AddComponent<TovrinAnimationManager>();
        // The turning tests choose their waits around this half second, so changing it means
        // changing them too.
        manager->turnDelay = 0.5f;
        EndBuild();
    }

    // Every parameter's value by name: 1 or 0 for bools and set or unset triggers.
    std::map<std::string, int> Parameters() const {
        std::map<std::string, int> values;
        for (const auto& p : animator->parameters()) {
            // Triggers and bools are read through different calls. Anything that is not a trigger
            // is read as a bool, which fits because the controller is required below to hold just
            // these two types.
            const bool on = p.type == AnimatorControllerParameterType::Trigger ? animator->IsTriggerSet(p.nameHash)
                                                                               : animator->GetBool(p.nameHash);
            values[p.name] = on ? 1 : 0;
        }
        return values;
    }

    // Heading in degrees about the vertical axis. Turned headings are compared through DeltaAngle,
    // so passing the 0/360 boundary does not upset a test.
    float Heading() const { return runner->transform()->eulerAngles().y; }

    TestRunManager* runManager = nullptr;
    engine::GameObject* runner = nullptr;
    Animator* animator = nullptr;
    TovrinAnimationManager* manager = nullptr;
};

struct ParameterCase {
    const char* name;
    AnimatorControllerParameterType kind;
    int id;  // the class's precomputed id for the name
};

// Nine triggers and eight bools. A parameter added to the controller needs a row here, or the size
// check in the next test fails.
const ParameterCase kParameters[] = {
    {"GameStart", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kGameStart},
    {"FarmerCarryAway", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kFarmerCarryAway},
    {"DogCarryAway", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kDogCarryAway},
    {"CollectReward", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kCollectReward},
    {"TriggerRollDown", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kTriggerRollDown},
    {"TriggerLeft", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kTriggerLeft},
    {"TriggerRight", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kTriggerRight},
    {"LEFT_COLLISION", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kLeftCollision},
    {"RIGHT_COLLISION", AnimatorControllerParameterType::Trigger, TovrinAnimationManager::kRightCollision},
    {"IsJumping", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kIsJumping},
    {"IsGliding", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kIsGliding},
    {"Attack", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kAttack},
    {"ConjureFire", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kConjureFire},
    {"FinishAttack", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kFinishAttack},
    {"AttackDone", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kAttackDone},
    {"Collision", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kCollision},
    {"IsDead", AnimatorControllerParameterType::Bool, TovrinAnimationManager::kIsDead},
};

// Equal sizes together with every listed name being found rule out extra parameters as well as
// missing ones. The ids are constants of the class, so each is also compared with the hash of its
// name; a mismatch would make the manager address a parameter that is not there.
TEST_F(TovrinAnimationManagerTest, ControllerHoldsExactlyTheSeventeenParametersUnderTheirIds) {
    const auto& params = animator->parameters();
    ASSERT_EQ(params.size(), std::size(kParameters));
    for (const ParameterCase& c : kParameters) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.id, Animator::StringToHash(c.name));
        const int index = animator->runtimeAnimatorController()->FindParameter(c.id);
        // This must stop the test, because a negative index cast to size_t would read far outside
        // the parameter list.
        ASSERT_GE(index, 0);
        EXPECT_EQ(params[static_cast<std::size_t>(index)].type, c.kind);
    }
    EXPECT_TRUE(log.lines().empty());
}

// One row of the operation table: an optional preparation, the call under test, and the parameters
// that call is expected to alter.
struct OperationCase {
    const char* label;
    std::function<void(TovrinAnimationManager&)> before;  // puts parameters in a state first
    std::function<void(TovrinAnimationManager&, TestRunManager&)> operation;
    std::map<std::string, int> changed;  // every parameter not listed keeps its value
};

// The table is built on the first call and then kept. Its lambdas capture nothing and work on the
// manager and run manager passed to them, so the rows hold no pointers into a particular test's
// scene.
const std::vector<OperationCase>& OperationCases() {
    using M = TovrinAnimationManager;
    using R = TestRunManager;
    // The two shield rows expect an empty change: the notification arrives but must leave the
    // parameters alone. Rows that switch something off first switch it on, since a value that was
    // already 0 would prove nothing.
    static const std::vector<OperationCase> cases = {
        {"run started notified", nullptr, [](M&, R& r) { r.NotifyRunStarted(); }, {{"GameStart", 1}}},
        {"shield on notified", nullptr, [](M&, R& r) { r.NotifyShieldStateChanged(true); }, {}},
        {"shield off notified", nullptr, [](M&, R& r) { r.NotifyShieldStateChanged(false); }, {}},
        {"farmer capture", nullptr, [](M& m, R&) { m.TriggerFarmerCarryAway(); }, {{"FarmerCarryAway", 1}}},
        {"dog capture", nullptr, [](M& m, R&) { m.TriggerDogCarryAway(); }, {{"DogCarryAway", 1}}},
        {"collect reward", nullptr, [](M& m, R&) { m.TriggerCollectReward(); }, {{"CollectReward", 1}}},
        {"roll down", nullptr, [](M& m, R&) { m.TriggerRollDown(); }, {{"TriggerRollDown", 1}}},
        {"left", nullptr, [](M& m, R&) { m.TriggerLeft(); }, {{"TriggerLeft", 1}}},
        {"right", nullptr, [](M& m, R&) { m.TriggerRight(); }, {{"TriggerRight", 1}}},
        {"left collision", nullptr, [](M& m, R&) { m.TriggerLeftCollision(); }, {{"LEFT_COLLISION", 1}}},
        {"right collision", nullptr, [](M& m, R&) { m.TriggerRightCollision(); }, {{"RIGHT_COLLISION", 1}}},
        {"jump pose jumping", nullptr, [](M& m, R&) { m.SetJumpPose(true, false); }, {{"IsJumping", 1}}},
        {"jump pose gliding", nullptr, [](M& m, R&) { m.SetJumpPose(false, true); }, {{"IsGliding", 1}}},
        {"jump pose both", nullptr, [](M& m, R&) { m.SetJumpPose(true, true); }, {{"IsJumping", 1}, {"IsGliding", 1}}},
        {"jump pose cleared", [](M& m) { m.SetJumpPose(true, true); }, [](M& m, R&) { m.SetJumpPose(false, false); },
         {{"IsJumping", 0}, {"IsGliding", 0}}},
        {"reset jump pose", [](M& m) { m.SetJumpPose(true, true); }, [](M& m, R&) { m.ResetJumpPose(); },
         {{"IsJumping", 0}, {"IsGliding", 0}}},
        {"attack", nullptr, [](M& m, R&) { m.SetAttack(true); }, {{"Attack", 1}}},
        {"attack off", [](M& m) { m.SetAttack(true); }, [](M& m, R&) { m.SetAttack(false); }, {{"Attack", 0}}},
        {"conjure fire", nullptr, [](M& m, R&) { m.SetConjureFire(true); }, {{"ConjureFire", 1}}},
        {"finish attack", nullptr, [](M& m, R&) { m.SetFinishAttack(true); }, {{"FinishAttack", 1}}},
        {"attack done", nullptr, [](M& m, R&) { m.SetAttackDone(true); }, {{"AttackDone", 1}}},
        {"collision", nullptr, [](M& m, R&) { m.SetCollision(true); }, {{"Collision", 1}}},
        {"dead", nullptr, [](M& m, R&) { m.SetIsDead(true); }, {{"IsDead", 1}}},
        {"revived", [](M& m) { m.SetIsDead(true); }, [](M& m, R&) { m.SetIsDead(false); }, {{"IsDead", 0}}},
    };
    return cases;
}

// The expected values are a snapshot taken after the preparation, with the row's changes laid over
// it. For "attack off" the snapshot has Attack at 1, the row turns it to 0, and the other sixteen
// must still match the snapshot.
TEST_F(TovrinAnimationManagerTest, EachOperationSetsOnlyItsParameters) {
    for (const OperationCase& c : OperationCases()) {
        SCOPED_TRACE(c.label);
        // The animator is reset between rows because they share one scene, and a trigger set by an
        // earlier row would hide a later call that fails to set it.
        animator->Rebind();
        // Rows without a preparation hold an empty std::function, and calling one of those would
        // throw.
        if (c.before) c.before(*manager);
        std::map<std::string, int> expected = Parameters();
        for (const auto& [name, value] : c.changed) expected[name] = value;
        c.operation(*manager, *runManager);
        EXPECT_EQ(Parameters(), expected);
    }
    EXPECT_TRUE(log.lines().empty());
}

// Built but not yet started: no frame has run.
class TovrinAnimationManagerBeforeStartTest : public TovrinAnimationManagerTest {
protected:
    void SetUp() override { BuildScene(); }
};

// The manager registers for run notifications when it starts, which takes a frame. A notification
// sent earlier does not reach it, and the same call after one frame does.
TEST_F(TovrinAnimationManagerBeforeStartTest, RunStartBeforeItsStartFindsItUnregistered) {
    runManager->NotifyRunStarted();
    EXPECT_FALSE(animator->IsTriggerSet(TovrinAnimationManager::kGameStart));
    Step();
    runManager->NotifyRunStarted();
    EXPECT_TRUE(animator->IsTriggerSet(TovrinAnimationManager::kGameStart));
}

// Captures at 0 s and 0.2 s fall due at 0.5 s and 0.7 s. The looks at 0.45 s, 0.55 s and 0.75 s
// therefore find no turn, one quarter and two quarters. The second capture neither cancels nor
// postpones the first.
TEST_F(TovrinAnimationManagerTest, EachFarmerCaptureTurnsAQuarterLeftAfterItsOwnDelay) {
    const float start = Heading();
    manager->TriggerFarmerCarryAway();
    StepSeconds(0.2);
    manager->TriggerFarmerCarryAway();
    StepSeconds(0.25);
    EXPECT_NEAR(Heading(), start, 1e-3f) << "still within the first delay";
    StepSeconds(0.1);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(start, Heading()), -90.0f, 1e-3f);
    StepSeconds(0.2);
    // Half a turn can be reported as 180 or as -180 degrees, so the sign is dropped.
    EXPECT_NEAR(std::abs(engine::Mathf::DeltaAngle(start, Heading())), 180.0f, 1e-3f);
}

// Two seconds at time scale 0 are four times the delay and still turn nothing, so the wait follows
// scaled time. After resuming, 0.6 s is enough for one turn. A result of -90 also shows that the
// dog capture added no turn of its own, which would have made it -180.
TEST_F(TovrinAnimationManagerTest, TurnWaitHoldsWhilePausedAndDogCaptureDoesNotTurn) {
    const float start = Heading();
    manager->TriggerDogCarryAway();
    engine::Time::timeScale(0);
    manager->TriggerFarmerCarryAway();
    StepSeconds(2);
    EXPECT_NEAR(Heading(), start, 1e-3f);
    engine::Time::timeScale(1);
    StepSeconds(0.6);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(start, Heading()), -90.0f, 1e-3f) << "only the farmer turns the runner";
}

// The runner's state machine, driven through the driver as the game drives it.
struct StateCase {
    const char* label;
    std::function<void(TovrinAnimationManager&, TestRunManager&)> drive;
    double seconds;     // how long to run before looking
    const char* state;
};

// The rows form one continuous story in a single scene: each starts from the state and flags the
// rows before it left behind, so they cannot be reordered or removed singly.
TEST_F(TovrinAnimationManagerTest, StateMachineFollowsTheRun) {
    using M = TovrinAnimationManager;
    using R = TestRunManager;
    // One frame at 60 per second, for rows whose transition is expected at once. The longer times
    // let a clip play to its end and return to the run.
    const double frame = 1.0 / 60.0;
    const StateCase cases[] = {
        {"before any run", [](M&, R&) {}, frame, "Idle"},
        {"run start plays the intro", [](M&, R& r) { r.NotifyRunStarted(); }, frame, "Intro"},
        {"the intro runs on into the run", [](M&, R&) {}, 1.5, "Run"},
        {"jumping", [](M& m, R&) { m.SetJumpPose(true, false); }, frame, "Jump"},
        {"gliding", [](M& m, R&) { m.SetJumpPose(true, true); }, frame, "Glide"},
        {"landed", [](M& m, R&) { m.ResetJumpPose(); }, frame, "Run"},
        {"lane change", [](M& m, R&) { m.TriggerLeft(); }, frame, "StrafeLeft"},
        {"the lane change ends", [](M&, R&) {}, 0.5, "Run"},
        {"bone throw held", [](M& m, R&) { m.SetAttack(true); }, 0.5, "Throw"},
        {"bone throw finished",
         [](M& m, R&) {
             // Both flags change before the next frame, so the animator goes from the held throw
             // to its finish without passing through another state at the moment of the check.
             m.SetAttack(false);
             m.SetFinishAttack(true);
         },
         frame, "ThrowFinish"},
        {"crash into an obstacle",
         [](M& m, R&) {
             // Bools keep their value until they are cleared, so the finish flag from the row
             // before has to be taken down here.
             m.SetFinishAttack(false);
             m.SetCollision(true);
             m.SetIsDead(true);
         },
         frame, "Crash"},
        {"revive rolls back up",
         [](M& m, R&) {
             // Reviving clears the death flag but leaves Collision set. The next row shows that
             // this leftover flag alone does not send the runner back into the crash.
             m.SetIsDead(false);
             m.TriggerRollDown();
         },
         frame, "RollDown"},
        {"and runs on although the crash flag stays", [](M&, R&) {}, 1.0, "Run"},
        {"farmer capture", [](M& m, R&) { m.TriggerFarmerCarryAway(); }, frame, "CarriedByFarmer"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.drive(*manager, *runManager);
        // Driving just sets parameters; the state changes while these frames run, so the name is
        // read afterwards.
        StepSeconds(c.seconds);
        EXPECT_EQ(animator->GetCurrentStateName(), c.state);
    }
}

}  // namespace
