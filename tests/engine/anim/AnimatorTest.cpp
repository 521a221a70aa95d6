/*
 * Checks the Animator state machine and the AnimatorController that defines its states, parameters
 * and transitions. Most scene tests share one runner controller: they set parameters, step frames
 * and read the current state, since transitions are taken as frames advance. Play and Rebind, by
 * contrast, show their effect at once. A table of conditions runs against a minimal two-state
 * controller, and the last tests use a controller or animator with no scene at all.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

// Ids computed once, at compile time, the way game classes keep them.
constexpr int kJump = Animator::StringToHash("Jump");
constexpr int kSlide = Animator::StringToHash("Slide");
constexpr int kGrounded = Animator::StringToHash("Grounded");
constexpr int kDead = Animator::StringToHash("Dead");
constexpr int kSpeed = Animator::StringToHash("Speed");
constexpr int kLane = Animator::StringToHash("Lane");
// Doubles as proof that StringToHash works at compile time; two names with one id would make a
// parameter or state call reach the wrong target.
static_assert(kJump != kSlide && kGrounded != kDead);

// A runner's controller: run, jump and slide, fall while not grounded, die from anywhere.
std::shared_ptr<const AnimatorController> RunnerController() {
    // Grounded defaults to true because Run leaves for Fall as soon as it is false. Jump and Slide
    // return to Run by exit time alone, so neither listens to any trigger while its clip runs.
    // Death has no transition out, so only Rebind or Play leaves it.
    auto c = std::make_shared<AnimatorController>("Runner");
    c->AddTrigger("Jump");
    c->AddTrigger("Slide");
    c->AddBool("Grounded", true);
    c->AddBool("Dead");
    c->AddFloat("Speed", 1.5f);
    c->AddInteger("Lane", 1);
    c->AddState("Run", 0.8f, true);
    c->AddState("Jump", 0.5f);
    c->AddState("Slide", 0.6f);
    c->AddState("Fall", 0.4f, true);
    c->AddState("Death", 1.2f);
    c->AddTransition("Run", "Jump").If("Jump");
    // Exit time is a fraction of the clip, so 1 means the full 0.5 seconds of Jump at normal
    // speed.
    c->AddTransition("Jump", "Run").ExitTime(1);
    c->AddTransition("Run", "Slide").If("Slide");
    c->AddTransition("Slide", "Run").ExitTime(1);
    c->AddTransition("Run", "Fall").IfNot("Grounded");
    c->AddTransition("Fall", "Run").If("Grounded");
    c->AddAnyStateTransition("Death").If("Dead");
    return c;
}

// Builds one runner with frames of 0.05 seconds, the step from which the tests' expected clip
// times are worked out.
class AnimatorTest : public tovrin_test::SceneFixture {
protected:
    AnimatorTest() {
        SetFrameLength(0.05);
        BeginBuild();
        animator = Make("runner")->AddComponent<Animator>(RunnerController());
        EndBuild();
    }

    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
    EXPECT_TRUE(animator->GetBool(kGrounded));
    EXPECT_FALSE(animator->GetBool(kDead));
    EXPECT_EQ(animator->GetFloat(kSpeed), 1.5f);
    EXPECT_EQ(animator->GetInteger(kLane), 1);
    EXPECT_FALSE(animator->IsTriggerSet(kJump));
    EXPECT_EQ(animator->parameterCount(), 6);
    // The controller must also build without a single complaint, so a mistyped name in it would
    // show up here.
    EXPECT_EQ(log.CountAt(LogLevel::Warning) + log.CountAt(LogLevel::Error), 0);
}

// The trigger is cleared by the transition that uses it. If it stayed set, Run would jump again as
// soon as the first jump ended.
TEST_F(AnimatorTest, TransitionConsumesItsTrigger) {
    animator->SetTrigger(kJump);
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet(kJump));
    StepSeconds(0.6);  // past the jump's clip: back to running, and no second jump
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
    Step(5);
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionCanUseItOrItIsReset) {
    animator->SetTrigger(kJump);
    Step();
    animator->SetTrigger(kSlide);  // nothing leaves Jump on Slide
    // Three frames bring Jump to 0.15 of its 0.5 seconds, so the slide trigger is still waiting.
    Step(3);
    EXPECT_EQ(animator->GetCurrentStateName(), "Jump");
    EXPECT_TRUE(animator->IsTriggerSet(kSlide));
    // Ten more frames take Jump past its end; Run is entered and then left for Slide within this
    // stretch.
    StepSeconds(0.5);
    EXPECT_EQ(animator->GetCurrentStateName(), "Slide");  // back in Run, the waiting trigger fired
    EXPECT_FALSE(animator->IsTriggerSet(kSlide));

    StepSeconds(0.7);
    ASSERT_EQ(animator->GetCurrentStateName(), "Run");
    // Set and reset before any frame runs, so no transition gets to see the trigger.
    animator->SetTrigger(kJump);
    animator->ResetTrigger(kJump);
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
}

TEST_F(AnimatorTest, RebindGoesBackToTheDefaultStateAndParameters) {
    animator->SetBool(kGrounded, false);
    animator->SetFloat(kSpeed, 9);
    animator->SetInteger(kLane, 2);
    Step();
    ASSERT_EQ(animator->GetCurrentStateName(), "Fall");
    // Fall has no transition on Jump, so this trigger is still pending when Rebind is called and
    // must be cleared by it.
    animator->SetTrigger(kJump);

    animator->Rebind();
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_TRUE(animator->GetBool(kGrounded));
    EXPECT_EQ(animator->GetFloat(kSpeed), 1.5f);
    EXPECT_EQ(animator->GetInteger(kLane), 1);
    EXPECT_FALSE(animator->IsTriggerSet(kJump));
    // One more frame shows that nothing was left over: a false Grounded would lead back to Fall
    // and a kept trigger to Jump.
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValueWithoutConsumingIt) {
    animator->SetBool("Grounded", false);
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "Fall");
    EXPECT_FALSE(animator->GetBool(kGrounded));
    // Ten frames are 0.5 seconds, longer than Fall's looping 0.4-second clip, so reaching the
    // clip's end must not leave the state either.
    Step(10);
    EXPECT_EQ(animator->GetCurrentStateName(), "Fall");
    animator->SetBool(kGrounded, true);
    Step();
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnState) {
    animator->SetTrigger(kJump);
    Step();
    animator->SetBool(kDead, true);
    Step();
    ASSERT_EQ(animator->GetCurrentStateName(), "Death");
    Step(4);  // Dead stays true: the state carries on instead of starting over
    // The frame that enters Death adds no time to it; the next four add 4 * 0.05 = 0.2 seconds of
    // a 1.2-second clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f / 1.2f, 1e-4f);
}

TEST_F(AnimatorTest, ExitTimeRunsOnScaledTimeTimesSpeed) {
    struct Row {
        float speed;
        float timeScale;
        double stillJumpingAt;  // seconds of frames after the jump began
        double runningAt;
    };
    // Jump lasts 0.5 / (speed * timeScale) seconds of frames: 0.5, 0.25, 1 and 0.5 for these rows.
    // Each pair of times lies on either side of that moment, never on it, so rounding in the
    // summed frame times can't decide the result.
    const Row rows[] = {{1, 1, 0.45, 0.55}, {2, 1, 0.2, 0.3}, {1, 0.5f, 0.9, 1.1}, {0.5f, 2, 0.45, 0.55}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "speed " << r.speed << " time scale " << r.timeScale);
        animator->Rebind();
        animator->speed(r.speed);
        Time::timeScale(r.timeScale);
        // The explicit start time puts every row at the beginning of the clip, whatever the row
        // before it did.
        animator->Play("Jump", 0, 0.0f);
        StepSeconds(r.stillJumpingAt);
        EXPECT_EQ(animator->GetCurrentStateName(), "Jump");
        StepSeconds(r.runningAt - r.stillJumpingAt);
        EXPECT_EQ(animator->GetCurrentStateName(), "Run");
    }
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    animator->SetTrigger(kJump);
    // Must be set before the animator is disabled, since disabling otherwise rebinds it and the
    // jump would be lost.
    animator->keepAnimatorStateOnDisable(true);
    Step();
    animator->enabled(false);
    // Twice the length of the jump clip, so a disabled animator that still ran would be back in
    // Run.
    StepSeconds(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Jump");
    animator->enabled(true);
    StepSeconds(0.6);
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
}

TEST_F(AnimatorTest, DisablingRebindsUnlessAskedToKeepTheState) {
    animator->SetBool(kGrounded, false);
    Step();
    // No frame runs between the two calls, so the rebind comes from switching the object off and
    // on, not from a later update. Grounded returns to its default of true along with the state.
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
    EXPECT_TRUE(animator->GetBool(kGrounded));
}

// Covers the forms of Play: a name alone enters the state or lets it carry on if it is already
// current, while a start time moves the clip there even within the current state. An unknown name
// is logged and leaves the current state alone.
TEST_F(AnimatorTest, PlayJumpsToAStateAndLeavesTheCurrentOneRunning) {
    animator->Play("Slide");
    EXPECT_EQ(animator->GetCurrentStateName(), "Slide");
    Step(4);
    animator->Play("Slide");  // already there: carries on
    // Four frames are 0.2 seconds of the 0.6-second clip; a restart by the second call would read
    // 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f / 0.6f, 1e-4f);
    animator->Play(Animator::StringToHash("Slide"), -1, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
    animator->Play("Fly");
    EXPECT_EQ(animator->GetCurrentStateName(), "Slide");
    EXPECT_TRUE(log.Contains("state \"Fly\" could not be found"));
}

// Three rounds of the same two mistakes must give one warning for each mistake, so a bad call made
// in every frame can't flood the log.
TEST_F(AnimatorTest, WrongParametersWarnOnceAndChangeNothing) {
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Fly");
        animator->SetFloat(kGrounded, 2.0f);  // a bool, not a float
    }
    // NaN is refused and the old value kept.
    animator->SetFloat(kSpeed, std::nanf(""));
    EXPECT_EQ(log.Count("parameter \"Fly\" does not exist"), 1);
    EXPECT_EQ(log.Count("\"Grounded\" is a bool"), 1);
    EXPECT_EQ(animator->GetFloat(kSpeed), 1.5f);
    EXPECT_TRUE(animator->GetBool(kGrounded));
}

// Both animators point to the same controller object, while parameters and current state belong to
// each animator: a trigger set on the copy moves only the copy.
TEST_F(AnimatorTest, ClonesShareTheControllerButNotTheState) {
    GameObject* copy = Instantiate(animator->gameObject());
    auto* other = copy->GetComponent<Animator>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->runtimeAnimatorController(), animator->runtimeAnimatorController());
    other->SetTrigger(kJump);
    Step();
    EXPECT_EQ(other->GetCurrentStateName(), "Jump");
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
}

// ---- conditions -------------------------------------------------------------------

using TB = AnimatorController::TransitionBuilder;

// One transition condition and the parameter value to test it with. Both hooks are plain function
// pointers, so the lambdas in the table can't capture anything.
struct ConditionCase {
    const char* name;
    void (*addCondition)(TB&);
    void (*setValue)(Animator&);
    bool fires;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

void SetSpeed(Animator& a, float v) { a.SetFloat("Speed", v); }
void SetLane(Animator& a, int v) { a.SetInteger("Lane", v); }

// Greater and Less are strict: 2 is not greater than 2, and Lane 1 does not pass Greater 1.
// BothMustHold sets Speed to 3, which passes, but leaves Lane at its default, so the pair fails. A
// missing parameter or one of the wrong kind makes the transition never fire rather than always.
const ConditionCase kConditionCases[] = {
    {"FloatGreaterAbove", [](TB& t) { t.Greater("Speed", 2); }, [](Animator& a) { SetSpeed(a, 2.1f); }, true},
    {"FloatGreaterAtThreshold", [](TB& t) { t.Greater("Speed", 2); }, [](Animator& a) { SetSpeed(a, 2); }, false},
    {"FloatLessBelow", [](TB& t) { t.Less("Speed", 0.5f); }, [](Animator& a) { SetSpeed(a, 0.4f); }, true},
    {"FloatLessAbove", [](TB& t) { t.Less("Speed", 0.5f); }, [](Animator& a) { SetSpeed(a, 0.6f); }, false},
    {"IntEquals", [](TB& t) { t.Equals("Lane", 2); }, [](Animator& a) { SetLane(a, 2); }, true},
    {"IntEqualsOther", [](TB& t) { t.Equals("Lane", 2); }, [](Animator& a) { SetLane(a, 3); }, false},
    {"IntGreater", [](TB& t) { t.Greater("Lane", 1); }, [](Animator& a) { SetLane(a, 2); }, true},
    {"IntGreaterEqual", [](TB& t) { t.Greater("Lane", 1); }, [](Animator& a) { SetLane(a, 1); }, false},
    {"IntLess", [](TB& t) { t.Less("Lane", 1); }, [](Animator& a) { SetLane(a, 0); }, true},
    {"IntNotEqual", [](TB& t) { t.NotEqual("Lane", 1); }, [](Animator& a) { SetLane(a, 1); }, false},
    {"BothMustHold", [](TB& t) { t.Greater("Speed", 1).Equals("Lane", 2); }, [](Animator& a) { SetSpeed(a, 3); },
     false},
    {"UnknownParameterNeverHolds", [](TB& t) { t.If("Missing"); }, [](Animator&) {}, false},
    {"WrongKindNeverHolds", [](TB& t) { t.If("Speed"); }, [](Animator& a) { SetSpeed(a, 1); }, false},
};

class AnimatorConditionTest : public tovrin_test::SceneFixture,
                              public testing::WithParamInterface<ConditionCase> {};

// The condition is added before the controller is handed to the animator, and the value is set on
// the live animator afterwards. State A is the start because it was added first, so being in B
// after one frame means that the transition fired.
TEST_P(AnimatorConditionTest, TransitionFiresOnlyWhenItsConditionsHold) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Speed");
    c->AddInteger("Lane");
    c->AddState("A", 1);
    c->AddState("B", 1);
    auto t = c->AddTransition("A", "B");
    GetParam().addCondition(t);
    BeginBuild();
    auto* a = Make("a")->AddComponent<Animator>(c);
    EndBuild();
    GetParam().setValue(*a);
    Step();
    EXPECT_EQ(a->IsInState("B"), GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorConditionTest, testing::ValuesIn(kConditionCases),
                         [](const testing::TestParamInfo<ConditionCase>& info) { return info.param.name; });

// Refused definitions leave the controller as it was: AddState returns the new index, or -1 for a
// duplicate, and transitions to or from an unknown state are not stored. AddTransition still
// returns a builder in that case, so the chained If must be harmless.
TEST(AnimatorControllerTest, BadDefinitionsAreLoggedAndRefused) {
    LogCapture log;
    // Keeps the expected complaints off the console. The setting is global, so it is switched back
    // on at the end.
    Debug::SetStderrEnabled(false);
    AnimatorController c("Broken");
    c.AddBool("On");
    c.AddBool("On");
    EXPECT_EQ(c.AddState("A", -1), 0);  // a bad length becomes one second
    EXPECT_EQ(c.AddState("A", 1), -1);
    c.AddTransition("A", "Nowhere").If("On");
    c.AddTransition("Nowhere", "A");
    c.SetDefaultState("Nowhere");
    EXPECT_EQ(c.parameters().size(), 1u);
    EXPECT_EQ(c.states().size(), 1u);
    EXPECT_EQ(c.states()[0].length, 1.0f);
    EXPECT_TRUE(c.transitions().empty());
    // The failed SetDefaultState keeps the earlier default, which is state A at index 0.
    EXPECT_EQ(c.defaultState(), 0);
    EXPECT_TRUE(log.Contains("parameter \"On\" is already defined"));
    EXPECT_TRUE(log.Contains("state \"A\" is already defined"));
    EXPECT_TRUE(log.Contains("unknown state \"Nowhere\""));
    EXPECT_TRUE(log.Contains("default state \"Nowhere\""));
    Debug::SetStderrEnabled(true);
}

// Runs the animator by hand through Advance, without a scene or frames. Idle lasts one second, so
// seconds and clip fractions are the same number, and Go stays true throughout, leaving the exit
// time as the only gate.
TEST(AnimatorControllerTest, LoopingExitTimeBelowOneIsReachedOncePerPass) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Go");
    c->AddState("Idle", 1, true);
    c->AddState("Wave", 1);
    c->AddTransition("Idle", "Wave").If("Go").ExitTime(0.5f);
    Animator a(c);
    a.SetBool("Go", true);
    a.Advance(0.3f);
    EXPECT_TRUE(a.IsInState("Idle"));
    a.Advance(0.3f);  // crosses 0.5
    EXPECT_TRUE(a.IsInState("Wave"));

    // Starts behind the 0.5 mark on purpose, so the next mark to cross is 1.5, in the second pass.
    a.Play("Idle", 0, 0.6f);
    a.Advance(0.5f);  // 1.1: the mark of this pass is behind
    EXPECT_TRUE(a.IsInState("Idle"));
    a.Advance(0.5f);  // 1.6: the next pass's mark
    EXPECT_TRUE(a.IsInState("Wave"));
}

}  // namespace
}  // namespace engine
