#include "engine/core/DelayedCalls.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

class Caller : public Component {
public:
    explicit Caller(CallLog* log) : log_(log) {}
    void A() { log_->push_back(At(name() + ".A")); }
    void B() { log_->push_back(At(name() + ".B")); }
    void CancelsB() {
        log_->push_back(At(name() + ".CancelsB"));
        CancelInvoke(&Caller::B);
    }
    void Chains() {
        log_->push_back(At(name() + ".Chains"));
        Invoke(&Caller::A, 0);
    }

private:
    CallLog* log_;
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
    const Case cases[] = {
        {0.5f, 1.0f, "c.A@30"}, {0.5f, 2.0f, "c.A@15"}, {0.5f, 0.0f, nullptr},
        {0.0f, 1.0f, "c.A@1"},  {-3.0f, 1.0f, "c.A@1"},  {0.0f, 0.0f, "c.A@1"},
        // Not exact in binary: 0.1f is a hair over six frames and must not cost a seventh.
        {0.1f, 1.0f, "c.A@6"},  {1.4f, 1.0f, "c.A@84"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " at scale " << c.scale);
        RestartEngine();
        calls.clear();
        Time::timeScale(c.scale);
        Caller* caller = MakeCaller();
        caller->Invoke(&Caller::A, c.delay);
        EXPECT_TRUE(caller->IsInvoking(&Caller::A));
        Step(120);
        EXPECT_EQ(c.want ? CallLog{c.want} : CallLog{}, calls);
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
    EXPECT_EQ((CallLog{"x.B@15", "y.B@30", "x.A@30", "y.A@30"}), calls);
}

TEST_F(DelayedCallsTest, CallsMadeDuringTheWalkWaitForTheNextFrame) {
    Caller* c = MakeCaller();
    c->Invoke(&Caller::Chains, 0);
    Step(3);
    EXPECT_EQ((CallLog{"c.Chains@1", "c.A@2"}), calls);
}

TEST_F(DelayedCallsTest, ACallCancelledByAnEarlierOneOfTheSameFrameDoesNotRun) {
    Caller* c = MakeCaller();
    c->Invoke(&Caller::CancelsB, 0.25f);
    c->Invoke(&Caller::B, 0.25f);
    c->Invoke(&Caller::A, 0.25f);
    Step(20);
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

    c->CancelInvoke(&Caller::A);
    EXPECT_FALSE(c->IsInvoking(&Caller::A));
    EXPECT_TRUE(c->IsInvoking(&Caller::B));
    EXPECT_TRUE(other->IsInvoking(&Caller::A)) << "another component's calls are its own";
    Step(20);
    EXPECT_EQ((CallLog{"c.B@15", "other.A@15"}), calls);

    calls.clear();
    c->Invoke(&Caller::A, 0.25f);
    c->Invoke(&Caller::B, 0.25f);
    c->CancelInvoke();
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
    Destroy(object->gameObject());
    Destroy(component);
    Step(40);
    EXPECT_EQ((CallLog{"keeps.A@30"}), calls);
}

}  // namespace
}  // namespace engine
