/*
 * Tests coroutine routines started on components: the frame in which each step runs, how the waits
 * end, and what stops a routine and frees its frame. Routines append "what@frame" lines to a
 * shared CallLog, and a test compares that log with the exact order expected. StartRoutine runs
 * the first step itself, and Step then advances the engine frame by frame and resumes the waiting
 * ones. The frame numbers assume 60 frames a second and count from the start of the engine, so
 * tests with several timed cases restart it for each. The last two tests check that frame memory
 * and slots are reused instead of growing.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;
using test::Msg;
using test::Probe;

// "what@frame": every step says in which frame it ran.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// Lives in a routine's frame and tells when that frame is freed.
struct FrameGuard {
    CallLog* log;
    std::string name;
    // Runs when the routine's body ends, or when a suspended frame is destroyed from outside. Both
    // cases therefore leave the same kind of line, and its position in the log tells which steps
    // came before it.
    ~FrameGuard() { log->push_back(At(name + " freed")); }
};

class Runner : public Component {
public:
    explicit Runner(CallLog* log) : log_(log) {}
    void Note(const std::string& what) { log_->push_back(At(what)); }
    void Ping() { Note("ping"); }
    CallLog* log() const { return log_; }
    // Filled in by the test after StartRoutine returns, so a routine may use it only from its
    // second step on.
    RoutineHandle handle;

private:
    CallLog* log_;
};

class RoutineTest : public tovrin_test::SceneFixture {
protected:
    // Routine frames log into calls when freed, so the engine must go first.
    ~RoutineTest() override { engineInstance.reset(); }

    Runner* MakeRunner(const std::string& name = "R") { return Make(name)->AddComponent<Runner>(&calls); }
    std::size_t Running() { return engineInstance->routines().activeCount(); }

    CallLog calls;
};

// Takes a pointer, which is copied into the coroutine frame. The log it points to must outlive the
// routine, because the second step uses it a frame later.
Routine TwoSteps(CallLog* log) {
    log->push_back(At("first"));
    co_await NextFrame{};
    log->push_back(At("second"));
}

Routine NoWait(CallLog* log) {
    log->push_back(At("only"));
    co_return;
}

TEST_F(RoutineTest, TheFirstStepRunsInsideStartRoutine) {
    Runner* r = MakeRunner();
    // Moves the frame count to 2, so that "first@2" shows the current frame and not just a count
    // that starts at zero.
    Step(2);
    calls.push_back("before");
    RoutineHandle h = r->StartRoutine(TwoSteps(&calls));
    calls.push_back("after");
    EXPECT_EQ((CallLog{"before", "first@2", "after"}), calls);
    EXPECT_TRUE(h.IsRunning());

    Step();
    EXPECT_EQ("second@3", calls.back());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(0u, Running());

    RoutineHandle done = r->StartRoutine(NoWait(&calls));
    EXPECT_EQ("only@3", calls.back());
    EXPECT_FALSE(done.IsRunning()) << "a routine that never waits is over when StartRoutine returns";
}

enum class ShortWait { Zero, Negative, NextFrame, ZeroRealtime, AlreadyTrue };
// Between starts the routine outside Step, Update starts it from a component's message, and
// Routine starts it while another routine is being resumed. In the last case the new routine must
// not be picked up again in the same frame.
enum class StartFrom { Between, Update, Routine };

Routine WaitShortly(CallLog* log, ShortWait w) {
    log->push_back(At("before"));
    switch (w) {
        case ShortWait::Zero: co_await WaitForSeconds{0}; break;
        case ShortWait::Negative: co_await WaitForSeconds{-1}; break;
        case ShortWait::NextFrame: co_await NextFrame{}; break;
        case ShortWait::ZeroRealtime: co_await WaitForSecondsRealtime{0}; break;
        case ShortWait::AlreadyTrue: co_await WaitUntil([] { return true; }); break;
    }
    log->push_back(At("after"));
}

Routine LaunchNextFrame(Component* owner, CallLog* log, ShortWait w) {
    co_await NextFrame{};
    owner->StartRoutine(WaitShortly(log, w));
}

TEST_F(RoutineTest, ShortWaitsResumeInTheNextFrameWhereverTheyStart) {
    const ShortWait waits[] = {ShortWait::Zero, ShortWait::Negative, ShortWait::NextFrame, ShortWait::ZeroRealtime,
                               ShortWait::AlreadyTrue};
    for (StartFrom from : {StartFrom::Between, StartFrom::Update, StartFrom::Routine}) {
        for (ShortWait w : waits) {
            SCOPED_TRACE(testing::Message() << "start from " << static_cast<int>(from) << ", wait "
                                            << static_cast<int>(w));
            calls.clear();
            GameObject* g = Make("G");
            Probe* p = g->AddComponent<Probe>(&calls, "p");
            Step();
            switch (from) {
                case StartFrom::Between: p->StartRoutine(WaitShortly(&calls, w)); break;
                case StartFrom::Update:
                    p->On(
                        Msg::Update, [&](Probe& self) { self.StartRoutine(WaitShortly(&calls, w)); }, true);
                    break;
                case StartFrom::Routine: p->StartRoutine(LaunchNextFrame(p, &calls, w)); break;
            }
            // Started between frames, the routine runs in the frame just finished. The other two
            // start inside the next Step, one frame later. With the count at 1, Between gives
            // "before@1" and "after@2", the others "before@2" and "after@3".
            const int64_t startFrame = Time::frameCount() + (from == StartFrom::Between ? 0 : 1);
            Step(3);
            CallLog steps;
            for (const std::string& line : calls) {
                // The Probe is given the same log, so only lines that begin with the routine's own
                // words are kept. rfind with position 0 tests for a prefix.
                if (line.rfind("before@", 0) == 0 || line.rfind("after@", 0) == 0) steps.push_back(line);
            }
            EXPECT_EQ((CallLog{"before@" + std::to_string(startFrame), "after@" + std::to_string(startFrame + 1)}),
                      steps);
            Destroy(g);
            Step();
        }
    }
}

Routine Timed(CallLog* log, bool realtime, float seconds) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    log->push_back(At("done"));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    struct Case {
        bool realtime;
        float scale;
        const char* want;  // frame in which the half-second wait ends, at 60 frames a second
    };
    // Half a second is 30 frames. At scale 2 scaled time passes twice as fast and 15 are enough;
    // at scale 0 it stands still, so nullptr stands for an empty log after 120 frames.
    const Case cases[] = {
        {false, 1.0f, "done@30"}, {false, 2.0f, "done@15"}, {false, 0.0f, nullptr},
        {true, 1.0f, "done@30"},  {true, 2.0f, "done@30"},  {true, 0.0f, "done@30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.realtime ? "real time" : "scaled") << " at scale " << c.scale);
        // Starts the frame count again, so the expected frame is also the number of frames waited.
        // The time scale is set after this, on the new engine.
        RestartEngine();
        calls.clear();
        Time::timeScale(c.scale);
        MakeRunner()->StartRoutine(Timed(&calls, c.realtime, 0.5f));
        Step(120);
        EXPECT_EQ(c.want ? CallLog{c.want} : CallLog{}, calls);
    }
}

TEST_F(RoutineTest, WaitsThatAreNotExactInBinaryEndOnTheirFrame) {
    const struct {
        float seconds;
        // Seconds times 60 gives the frame, for example 0.7 * 60 = 42. As a float, 0.1f is
        // slightly more than a tenth, so an exact comparison with the summed frame times could end
        // a frame late, at 7.
        const char* want;  // at 60 frames a second
    } cases[] = {{0.1f, "done@6"}, {0.7f, "done@42"}, {1.4f, "done@84"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        RestartEngine();
        calls.clear();
        MakeRunner()->StartRoutine(Timed(&calls, false, c.seconds));
        Step(120);
        EXPECT_EQ(CallLog{c.want}, calls);
    }
}

TEST_F(RoutineTest, APauseFreezesWhatIsLeftOfAScaledWait) {
    Runner* r = MakeRunner();
    r->StartRoutine(Timed(&calls, false, 0.5f));
    Step(15);
    // At frame 15 half of the wait is used up. The 60 paused frames lead to frame 75 without using
    // any more, and the remaining 0.25 s takes 15 frames, which gives 90.
    Time::timeScale(0);
    Step(60);
    EXPECT_TRUE(calls.empty());
    Time::timeScale(1);
    Step(30);
    EXPECT_EQ((CallLog{"done@90"}), calls) << "the 0.25 s left when the pause began";
}

Routine WaitForFlag(CallLog* log, const bool* flag, int* checks) {
    // The lambda copies the two pointers, so it reads the test's current flag on each check
    // instead of a value fixed at the start.
    co_await WaitUntil([=] {
        ++*checks;
        return *flag;
    });
    log->push_back(At("flag seen"));
}

TEST_F(RoutineTest, WaitUntilIsCheckedOnceAFrameFromTheNextFrameOn) {
    bool flag = false;
    int checks = 0;
    MakeRunner()->StartRoutine(WaitForFlag(&calls, &flag, &checks));
    // Starting the routine does not evaluate the condition, even though the first step has already
    // reached the wait.
    EXPECT_EQ(0, checks);
    Step(5);
    EXPECT_EQ(5, checks);
    flag = true;
    Step(3);
    // The sixth check sees the flag in frame 6 and ends the wait. The two frames after it must not
    // call the condition again.
    EXPECT_EQ(6, checks);
    EXPECT_EQ((CallLog{"flag seen@6"}), calls);
}

enum class SelfStop { StopOwnHandle, StopAllRoutines, DeactivateOwnObject, DestroyOwnObject };

// The stop comes in the middle of a step, while the coroutine is still executing, so its frame
// can't be freed on the spot. The code after the switch still uses r and guard, and "step3" must
// never appear.
Routine StopsItself(Runner* r, SelfStop how) {
    FrameGuard guard{r->log(), "frame"};
    r->Note("step1");
    co_await NextFrame{};
    r->Note("step2");
    switch (how) {
        case SelfStop::StopOwnHandle: r->StopRoutine(r->handle); break;
        case SelfStop::StopAllRoutines: r->StopAllRoutines(); break;
        case SelfStop::DeactivateOwnObject: r->gameObject()->SetActive(false); break;
        case SelfStop::DestroyOwnObject: Destroy(r->gameObject()); break;
    }
    r->Note("rest of step2");
    co_await NextFrame{};
    r->Note("step3");
}

TEST_F(RoutineTest, ARoutineCanStopItselfSafely) {
    for (SelfStop how : {SelfStop::StopOwnHandle, SelfStop::StopAllRoutines, SelfStop::DeactivateOwnObject,
                         SelfStop::DestroyOwnObject}) {
        SCOPED_TRACE(static_cast<int>(how));
        RestartEngine();
        calls.clear();
        Runner* r = MakeRunner();
        // Tells the cases apart after stepping: when the routine destroyed its own object this
        // reads null, and r must not be touched any more.
        Ref<GameObject> g(r->gameObject());
        r->handle = r->StartRoutine(StopsItself(r, how));
        Step(4);
        // The step that stops it runs to its end; its frame goes when it suspends.
        EXPECT_EQ((CallLog{"step1@0", "step2@1", "rest of step2@1", "frame freed@1"}), calls);
        EXPECT_EQ(0u, Running());
        if (g) {
            EXPECT_FALSE(r->handle.IsRunning());
            g->SetActive(true);
            Step(2);
            EXPECT_EQ(4u, calls.size()) << "reactivating does not bring it back";
        }
    }
}

// Stops itself before StartRoutine has returned a handle, so the stop has to reach a routine that
// is still in its first step.
Routine StopsAllAtOnce(Runner* r) {
    FrameGuard guard{r->log(), "frame"};
    r->StopAllRoutines();
    co_await NextFrame{};
    r->Note("never");
}

TEST_F(RoutineTest, StoppingItselfInItsFirstStepEndsItBeforeStartRoutineReturns) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(StopsAllAtOnce(r));
    EXPECT_FALSE(h.IsRunning());
    // The guard's line is there before any Step, so the frame was freed at the first suspension
    // and did not wait for the next frame.
    EXPECT_EQ((CallLog{"frame freed@0"}), calls);
    Step(2);
    EXPECT_EQ(1u, calls.size());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGoodButKeepsDelayedCalls) {
    Runner* r = MakeRunner();
    r->StartRoutine(Timed(&calls, false, 0.5f));
    // The call has the same delay as the routine above, so both would be due at frame 30. Only the
    // ping arrives, while the object is inactive.
    r->Invoke(&Runner::Ping, 0.5f);
    Step(15);
    r->gameObject()->SetActive(false);
    EXPECT_EQ(0u, Running());
    Step(30);
    EXPECT_EQ((CallLog{"ping@30"}), calls);
    r->gameObject()->SetActive(true);
    Step(60);
    EXPECT_EQ((CallLog{"ping@30"}), calls);
}

// Grandchild, Child and Parent form a nested chain. The guards in the two inner ones show when
// each ends, compared with the steps of its caller.
Routine Grandchild(CallLog* log) {
    FrameGuard guard{log, "grandchild"};
    log->push_back(At("G1"));
    co_await NextFrame{};
    log->push_back(At("G2"));
}

Routine Child(CallLog* log) {
    FrameGuard guard{log, "child"};
    log->push_back(At("C1"));
    co_await NextFrame{};
    log->push_back(At("C2"));
    co_await Grandchild(log);
    log->push_back(At("C3"));
}

Routine Parent(CallLog* log) {
    log->push_back(At("P1"));
    co_await Child(log);
    log->push_back(At("P2"));
    co_await NoWait(log);  // ends without waiting: the parent goes on in the same step
    log->push_back(At("P3"));
}

TEST_F(RoutineTest, AwaitedRoutinesRunInsideTheirCallerInOrder) {
    RoutineHandle h = MakeRunner()->StartRoutine(Parent(&calls));
    Step(4);
    // No frame is lost when entering or leaving an awaited routine: G1 runs in the same frame as
    // C2, and everything from G2 to P3 happens in frame 2. An inner routine's guard goes before
    // its caller continues.
    EXPECT_EQ((CallLog{"P1@0", "C1@0", "C2@1", "G1@1", "G2@2", "grandchild freed@2", "C3@2", "child freed@2", "P2@2",
                       "only@2", "P3@2"}),
              calls);
    EXPECT_FALSE(h.IsRunning());
}

Routine ChildThatWaitsAgain(CallLog* log) {
    co_await Grandchild(log);
    log->push_back(At("C after"));
    co_await NextFrame{};
    log->push_back(At("C again"));
}

// Both levels wait again after an awaited routine has ended, so the engine must go back to
// resuming the caller and not the finished inner routine.
Routine ParentThatWaitsAgain(CallLog* log) {
    co_await ChildThatWaitsAgain(log);
    log->push_back(At("P after"));
    co_await WaitForSeconds{0.05f};
    log->push_back(At("P again"));
    co_await NextFrame{};
    log->push_back(At("P last"));
}

TEST_F(RoutineTest, ACallerWaitsAgainAfterTheRoutineItAwaitedHasEnded) {
    RoutineHandle h = MakeRunner()->StartRoutine(ParentThatWaitsAgain(&calls));
    Step(8);
    // The wait of 0.05 s is three frames long, from "P after" in frame 2 to "P again" in frame 5.
    EXPECT_EQ((CallLog{"G1@0", "G2@1", "grandchild freed@1", "C after@1", "C again@2", "P after@2", "P again@5",
                       "P last@6"}),
              calls);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(0u, Running());
}

TEST_F(RoutineTest, StoppingTheCallerFreesTheRoutinesItAwaits) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(Parent(&calls));
    // After one frame the parent waits on the child, which in turn waits on the grandchild, so
    // three frames are alive when the stop comes.
    Step(1);
    calls.clear();
    r->StopRoutine(h);
    // Freed inside StopRoutine, without another Step, and from the innermost routine outwards.
    EXPECT_EQ((CallLog{"grandchild freed@1", "child freed@1"}), calls);
    Step(3);
    EXPECT_EQ(2u, calls.size());
}

TEST_F(RoutineTest, StoppingAFinishedOrStoppedHandleDoesNothing) {
    Runner* r = MakeRunner();
    RoutineHandle finished = r->StartRoutine(TwoSteps(&calls));
    Step(2);
    ASSERT_FALSE(finished.IsRunning());
    // Likely to reuse the finished routine's slot: the stale handle must not reach it.
    RoutineHandle next = r->StartRoutine(TwoSteps(&calls));
    r->StopRoutine(finished);
    EXPECT_TRUE(next.IsRunning());
    // A default handle was never tied to a routine; stopping it must be as harmless as stopping
    // the same one twice, as done just below.
    RoutineHandle none;
    r->StopRoutine(none);
    r->StopRoutine(next);
    r->StopRoutine(next);
    EXPECT_FALSE(next.IsRunning());
    EXPECT_EQ(0u, Running());
    Step();
    // The last entry has no "second" after it, because that routine was stopped before its next
    // step.
    EXPECT_EQ((CallLog{"first@0", "second@1", "first@2"}), calls);
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
    Runner* a = MakeRunner("A");
    Runner* b = MakeRunner("B");
    // One scaled and one real-time wait, so the stop has to find this component's routines
    // whichever clock they follow.
    RoutineHandle a1 = a->StartRoutine(Timed(&calls, false, 1));
    RoutineHandle a2 = a->StartRoutine(Timed(&calls, true, 1));
    RoutineHandle b1 = b->StartRoutine(Timed(&calls, false, 1));
    a->StopAllRoutines();
    EXPECT_FALSE(a1.IsRunning());
    EXPECT_FALSE(a2.IsRunning());
    EXPECT_TRUE(b1.IsRunning());
    EXPECT_EQ(1u, Running());
}

TEST_F(RoutineTest, ARoutineStartedOnAnotherComponentBelongsToThatOne) {
    Runner* starter = MakeRunner("Starter");
    Runner* owner = MakeRunner("Owner");
    // Ownership follows the component on which StartRoutine is called. Turning off the other
    // object must leave the routine running.
    RoutineHandle h = owner->StartRoutine(Timed(&calls, false, 1));
    starter->gameObject()->SetActive(false);
    EXPECT_TRUE(h.IsRunning());
    owner->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
}

Routine MustNotRun(bool* ran) {
    *ran = true;
    co_return;
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    Runner* r = MakeRunner();
    r->gameObject()->SetActive(false);
    bool ran = false;
    // Calling MustNotRun only creates the coroutine; its body would first run inside StartRoutine.
    // The refusal must therefore come before that first step, and it leaves exactly one warning.
    RoutineHandle h = r->StartRoutine(MustNotRun(&ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(1, log.CountAt(LogLevel::Warning));
    EXPECT_EQ(0u, Running());
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAtTheEndOfTheFrame) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(Child(&calls));
    Destroy(r->gameObject());
    EXPECT_TRUE(h.IsRunning()) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(h.IsRunning());
    // The routine still gets its step in frame 1, which even starts the grandchild. The frames are
    // freed after that, at the end of the same frame.
    EXPECT_EQ((CallLog{"C1@0", "C2@1", "G1@1", "grandchild freed@1", "child freed@1"}), calls);
}

// Throws after a wait, so the exception surfaces while the engine resumes routines and not inside
// StartRoutine.
Routine Throws(CallLog* log) {
    co_await NextFrame{};
    log->push_back(At("throwing"));
    throw std::runtime_error("broken step");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineWithAnError) {
    Runner* r = MakeRunner();
    RoutineHandle bad = r->StartRoutine(Throws(&calls));
    RoutineHandle good = r->StartRoutine(Timed(&calls, false, 0.25f));
    Step(20);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(good.IsRunning());
    // The other routine was started after the failing one and still ends on time, since 0.25 s is
    // 15 frames.
    EXPECT_EQ((CallLog{"throwing@1", "done@15"}), calls);
    EXPECT_TRUE(log.Contains("broken step"));
}

Routine ShortLived() { co_await NextFrame{}; }

Routine EndsAtOnce() { co_return; }

TEST_F(RoutineTest, SteadyPlayTakesRoutineFramesFromThePool) {
    Runner* r = MakeRunner();
    // Child lives for two frames while a new round starts in each, so routines from different
    // rounds overlap and frames of several sizes are in use together.
    auto startSome = [&] {
        for (int i = 0; i < 20; ++i) r->StartRoutine(ShortLived());
        r->StartRoutine(Child(&calls));
    };
    for (int i = 0; i < 5; ++i) {
        startSome();
        Step();
    }
    // Read after five rounds, when the overlap has reached its steady level. The figure is static,
    // so it is compared with itself later and not with a fixed number.
    const std::size_t warm = RoutineFramePool::roomTaken();
    for (int i = 0; i < 50; ++i) {
        startSome();
        Step();
    }
    EXPECT_EQ(warm, RoutineFramePool::roomTaken());
}

TEST_F(RoutineTest, EndedRoutinesHandTheirSlotsOn) {
    Runner* r = MakeRunner();
    // One round starts 40 + 40 + 20 = 100 routines, and the Step at its end finishes those still
    // waiting, so nothing is left running between rounds.
    const auto startAndEndSome = [&] {
        // Some end by themselves, some are stopped, some end inside StartRoutine.
        for (int i = 0; i < 40; ++i) r->StartRoutine(ShortLived());
        for (int i = 0; i < 40; ++i) {
            RoutineHandle h = r->StartRoutine(ShortLived());
            r->StopRoutine(h);
        }
        for (int i = 0; i < 20; ++i) r->StartRoutine(EndsAtOnce());
        Step();
    };
    startAndEndSome();
    Step();
    // One round is enough to reach the peak number of slots. If any of the three ways of ending
    // kept its slot, the count would grow over the next 100 rounds.
    const std::size_t slots = engineInstance->routines().slotCount();
    for (int i = 0; i < 100; ++i) startAndEndSome();
    Step();
    EXPECT_EQ(slots, engineInstance->routines().slotCount()) << "after 10,000 routines came and went";
    EXPECT_EQ(0u, Running());
}

}  // namespace
}  // namespace engine
