/*
 * Pins down when and in which order Invoke runs a component's delayed calls. Callers write
 * "name.Method@frame" to one shared log, so a single comparison checks order, frame and number of
 * calls across components. At 60 frames a second a delay of 0.25 s lands on frame 15 and 0.5 s on
 * frame 30. Tests step well past the last due frame, so a call that runs twice or should not run
 * also shows.
 */
#include "engine/core/DelayedCalls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;

// The frame number is read when the call runs, not when it was requested.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

class Caller : public Component {
public:
    explicit Caller(CallLog* log) : log_(log) {}
    void A() { log_->push_back(At(name() + ".A")); }
    void B() { log_->push_back(At(name() + ".B")); }
    // Cancels from inside a running call, when B may already be due in the same frame.
    void CancelsB() {
        log_->push_back(At(name() + ".CancelsB"));
        CancelInvoke(&Caller::B);
    }
    // Asks for a call with no delay while the due calls are being run.
    void Chains() {
        log_->push_back(At(name() + ".Chains"));
        Invoke(&Caller::A, 0);
    }

private:
    CallLog* log_;
};

// Makes one call from its Update in frame 2.
class UpdateCaller : public Caller {
public:
    UpdateCaller(CallLog* log, float delay) : Caller(log), delay_(delay) {}
    void Update() override {
        if (Time::frameCount() == 2) Invoke(&Caller::A, delay_);
    }

private:
    float delay_;
};

class DelayedCallsTest : public tovrin_test::SceneFixture {
protected:
    Caller* MakeCaller(const std::string& name = "c") { return Make(name)->AddComponent<Caller>(&calls); }
    CallLog calls;
};

TEST_F(DelayedCallsTest, CallsRunAfterTheirDelayInScaledTime) {
    struct Case {
        float delay;
        float scale;
        const char* want;  // at 60 frames a second
    };
    // The delay uses scaled time: at scale 2 half a second passes in 15 frames, and at scale 0 it
    // never does. Zero and negative delays need no time to pass, so they run in frame 1 even when
    // time is frozen.
    const Case cases[] = {
        {0.5f, 1.0f, "c.A@30"}, {0.5f, 2.0f, "c.A@15"}, {0.5f, 0.0f, nullptr},
        {0.0f, 1.0f, "c.A@1"},  {-3.0f, 1.0f, "c.A@1"},  {0.0f, 0.0f, "c.A@1"},
        // Not exact in binary: 0.1f is a hair over six frames and must not cost a seventh.
        {0.1f, 1.0f, "c.A@6"},  {1.4f, 1.0f, "c.A@84"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " at scale " << c.scale);
        // Each case needs an engine of its own, because the expected frame numbers count from its
        // start.
        RestartEngine();
        calls.clear();
        Time::timeScale(c.scale);
        Caller* caller = MakeCaller();
        caller->Invoke(&Caller::A, c.delay);
        EXPECT_TRUE(caller->IsInvoking(&Caller::A));
        // 120 frames are two seconds, enough for the longest case, which ends at frame 84.
        Step(120);
        EXPECT_EQ(c.want ? CallLog{c.want} : CallLog{}, calls);
        // Only the call held back by frozen time may still be pending.
        EXPECT_EQ(c.want == nullptr, caller->IsInvoking());
    }
}

TEST_F(DelayedCallsTest, PendingCallsRunEarliestFirstThenInTheOrderTheyWereMade) {
    Caller* x = MakeCaller("x");
    Caller* y = MakeCaller("y");
    y->Invoke(&Caller::B, 0.5f);
    x->Invoke(&Caller::A, 0.5f);
    x->Invoke(&Caller::B, 0.25f);
    y->Invoke(&Caller::A, 0.5f);
    Step(40);
    // Three calls share frame 30 and run in the order they were requested, not grouped by
    // component or method.
    EXPECT_EQ((CallLog{"x.B@15", "y.B@30", "x.A@30", "y.A@30"}), calls);
}

// Names its caller by text, because the Caller objects are made anew for each case.
struct Pending {
    const char* caller;
    void (Caller::*method)();
    float delay;
};

TEST_F(DelayedCallsTest, CallsDueInTheSameFrameRunEarliestFirst) {
    struct Case {
        const char* name;
        double frameLength;
        std::vector<Pending> calls;
        CallLog want;
    };
    // In the first case the frame gives a third of a second, so the delays 0.1, 0.2 and 0.3 are
    // all due and run by delay. In the second all three count as zero and keep their order of
    // request; sorting by the raw values would put -1 first.
    const Case cases[] = {
        // One long frame (clamped to a third of a second of game time) makes all three due at once.
        {"DifferentDelaysInOneLongFrame",
         0.5,
         {{"x", &Caller::A, 0.3f}, {"x", &Caller::B, 0.1f}, {"y", &Caller::A, 0.2f}},
         {"x.B@1", "y.A@1", "x.A@1"}},
        {"ANegativeDelayOrdersAsZero",
         1.0 / 60.0,
         {{"x", &Caller::A, 0.0f}, {"x", &Caller::B, -1.0f}, {"y", &Caller::A, -0.5f}},
         {"x.A@1", "x.B@1", "y.A@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the old engine before the next is constructed. Assignment alone would build the
        // new one while the old still exists.
        engineInstance.reset();
        engineInstance = std::make_unique<Engine>();
        calls.clear();
        SetFrameLength(c.frameLength);
        std::map<std::string, Caller*> callers;
        for (const char* name : {"x", "y"}) callers[name] = MakeCaller(name);
        // at() throws on a name that is not in the map, where [] would insert a null pointer.
        for (const Pending& p : c.calls) callers.at(p.caller)->Invoke(p.method, p.delay);
        Step();
        EXPECT_EQ(c.want, calls);
    }
}

TEST_F(DelayedCallsTest, AShortCallMadeFromUpdateRunsInTheNextFrame) {
    for (const float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        engineInstance.reset();
        engineInstance = std::make_unique<Engine>();
        calls.clear();
        Make("c")->AddComponent<UpdateCaller>(&calls, delay);
        Step(5);
        // Requested in the Update of frame 2 and run in frame 3: even a negative delay does not
        // bring it into the same frame.
        EXPECT_EQ((CallLog{"c.A@3"}), calls);
    }
}

TEST_F(DelayedCallsTest, CallsMadeDuringTheWalkWaitForTheNextFrame) {
    Caller* c = MakeCaller();
    c->Invoke(&Caller::Chains, 0);
    Step(3);
    // Were the new call run in the same walk, a method that keeps invoking itself with no delay
    // would never let the frame end.
    EXPECT_EQ((CallLog{"c.Chains@1", "c.A@2"}), calls);
}

TEST_F(DelayedCallsTest, ACallCancelledByAnEarlierOneOfTheSameFrameDoesNotRun) {
    Caller* c = MakeCaller();
    c->Invoke(&Caller::CancelsB, 0.25f);
    c->Invoke(&Caller::B, 0.25f);
    c->Invoke(&Caller::A, 0.25f);
    Step(20);
    // CancelsB was requested first and so runs first. B is dropped although it was already due,
    // and A behind it still runs, so a removal must not upset the walk.
    EXPECT_EQ((CallLog{"c.CancelsB@15", "c.A@15"}), calls);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(DelayedCallsTest, CancelInvokeTakesOneMethodOrAll) {
    Caller* c = MakeCaller();
    Caller* other = MakeCaller("other");
    c->Invoke(&Caller::A, 0.25f);
    c->Invoke(&Caller::A, 0.5f);
    c->Invoke(&Caller::B, 0.25f);
    other->Invoke(&Caller::A, 0.25f);

    // Takes the pending A of this component only; its B and the other component's A stay.
    c->CancelInvoke(&Caller::A);
    EXPECT_FALSE(c->IsInvoking(&Caller::A));
    EXPECT_TRUE(c->IsInvoking(&Caller::B));
    EXPECT_TRUE(c->IsInvoking());
    EXPECT_TRUE(other->IsInvoking(&Caller::A)) << "another component's calls are its own";
    Step(20);
    EXPECT_EQ((CallLog{"c.B@15", "other.A@15"}), calls);

    // Both pending calls of one method go, and with them the component's last pending call.
    calls.clear();
    c->Invoke(&Caller::A, 0.25f);
    c->Invoke(&Caller::A, 0.5f);
    c->CancelInvoke(&Caller::A);
    EXPECT_FALSE(c->IsInvoking());
    Step(40);
    EXPECT_TRUE(calls.empty());

    c->Invoke(&Caller::A, 0.25f);
    c->Invoke(&Caller::B, 0.25f);
    c->CancelInvoke();
    // The second call finds an empty list, which is allowed.
    c->CancelInvoke();  // nothing left: harmless
    EXPECT_FALSE(c->IsInvoking());
    Step(20);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedCallsTest, CallsSurviveDeactivationAndDisabling) {
    Caller* inactive = MakeCaller("inactive");
    Caller* disabled = MakeCaller("disabled");
    inactive->Invoke(&Caller::A, 0.25f);
    disabled->Invoke(&Caller::A, 0.25f);
    // One object is deactivated and one component disabled; neither holds back a pending call nor
    // delays it.
    inactive->gameObject()->SetActive(false);
    disabled->enabled(false);
    Step(20);
    EXPECT_EQ((CallLog{"inactive.A@15", "disabled.A@15"}), calls);
}

TEST_F(DelayedCallsTest, DestructionCancelsTheCalls) {
    Caller* object = MakeCaller("object");
    Caller* component = MakeCaller("component");
    Caller* keeps = MakeCaller("keeps");
    for (Caller* c : {object, component, keeps}) c->Invoke(&Caller::A, 0.5f);
    Step();
    // Both ways of destroying are tried, the whole object and the component alone. The third
    // caller shows that other components' calls are left in place.
    Destroy(object->gameObject());
    Destroy(component);
    Step(40);
    EXPECT_EQ((CallLog{"keeps.A@30"}), calls);
}

}  // namespace
}  // namespace engine
