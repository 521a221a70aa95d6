/*
 * Runs frames of chosen lengths and checks which phases a frame goes through, how many fixed steps
 * fit into it and what the clocks read afterwards. A module and a busy component log the phases,
 * while StepCounter counts its calls and notes the times it saw from inside them. The timing tests
 * choose the frame length and the time settings, then step and compare; cases that need clocks at
 * zero begin with a new engine.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/engine/core/CallLog.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

using test::CallLog;
using test::Msg;
using test::Probe;

class FrameLoopTest : public tovrin_test::SceneFixture {};

class RecordingModule : public IEngineModule {
public:
    // Registers itself with the engine that is current now and leaves it in the destructor, so it
    // must be destroyed while that engine is still the current one.
    explicit RecordingModule(CallLog* log) : log_(log) { Engine::Current().AddModule(this); }
    ~RecordingModule() override { Engine::Current().RemoveModule(this); }
    void OnFrameBegin() override { log_->push_back("module.FrameBegin"); }
    void OnPhysicsStep() override { log_->push_back("module.PhysicsStep"); }
    void OnFrameEnd() override { log_->push_back("module.FrameEnd"); }

private:
    CallLog* log_;
};

// Has a delayed call and a routine due in the first frame, so every phase shows up once.
class Busy : public Probe {
public:
    using Probe::Probe;
    void Awake() override {
        Probe::Awake();
        StartRoutine(EveryFrame());
        // A delay of zero does not run here inside Awake; the call waits for the delayed-call
        // phase, after Update of the first frame.
        Invoke(&Busy::Ping, 0);
    }
    void Ping() { log()->push_back(label() + ".Invoke"); }

private:
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            log()->push_back(label() + ".Routine");
        }
    }
};

TEST_F(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
    CallLog calls;
    RecordingModule module(&calls);
    SetFrameLength(0.02);  // exactly one fixed step
    BeginBuild();
    // Destroying in LateUpdate brings OnDisable and OnDestroy into the same frame, which places
    // them between LateUpdate and the module's frame end.
    Make("B")->AddComponent<Busy>(&calls, "b")->On(Msg::LateUpdate,
                                                   [](Probe& self) { Destroy(self.gameObject()); });
    EndBuild();
    calls.clear();
    Step();
    EXPECT_EQ((CallLog{"module.FrameBegin", "b.Start", "b.FixedUpdate", "module.PhysicsStep", "b.Update", "b.Invoke",
                       "b.Routine", "b.LateUpdate", "b.OnDisable", "b.OnDestroy", "module.FrameEnd"}),
              calls);
}

class StepCounter : public Component {
public:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltaSeen = Time::deltaTime();
        inFixedStep = Time::inFixedTimeStep();
        // Runs after the readings are stored, so what the hook changes shows up in the next step's
        // readings.
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void Update() override {
        ++updates;
        deltaSeen = Time::deltaTime();
    }
    int fixedSteps = 0;
    int updates = 0;
    float fixedDeltaSeen = -1;
    float deltaSeen = -1;
    bool inFixedStep = false;
    std::function<void(StepCounter&)> onFixedUpdate;
};

TEST_F(FrameLoopTest, FixedStepsFollowTheTimeScaleAndUpdateAlwaysRuns) {
    struct Case {
        float scale;
        double frameLength;
        int frames;
        int wantFixedSteps;
        double wantGameTime;
    };
    const float maxDelta = Time::maximumDeltaTime();
    // With a step of 0.02, 60 frames of 1/60 give one second of real time: at scale 0.5 that is
    // 0.5 of game time and 0.5 / 0.02 = 25 steps. In the last case three one-second frames still
    // give just 50 steps, about a third of a second of game time each.
    const Case cases[] = {
        {0.0f, 1.0 / 60.0, 60, 0, 0.0},
        {0.5f, 1.0 / 60.0, 60, 25, 0.5},
        {1.0f, 1.0 / 60.0, 60, 50, 1.0},
        {2.0f, 1.0 / 60.0, 60, 100, 2.0},
        // A long frame counts for at most maximumDeltaTime of game time.
        {1.0f, 1.0, 3, 50, 3.0 * maxDelta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", frame " << c.frameLength);
        RestartEngine();
        Time::timeScale(c.scale);
        SetFrameLength(c.frameLength);
        auto* counter = Make("Counter")->AddComponent<StepCounter>();
        Step(c.frames);
        EXPECT_EQ(c.wantFixedSteps, counter->fixedSteps);
        EXPECT_EQ(c.frames, counter->updates);
        EXPECT_NEAR(c.wantGameTime, Time::time(), 1e-6);
        EXPECT_NEAR(c.frameLength * c.frames, Time::realtimeSinceStartup(), 1e-9);
        EXPECT_EQ(c.frames, Time::frameCount());
    }
}

TEST_F(FrameLoopTest, FixedStepsAsLongAsTheFramesComeOncePerFrameForGood) {
    // Neither 1/60 as a float step nor 1/60 as a double frame is exact, and they differ.
    Time::fixedDeltaTime(1.0f / 60.0f);
    SetFrameLength(1.0 / 60.0);
    auto* counter = Make("Counter")->AddComponent<StepCounter>();
    int lastSteps = 0;
    int unevenFrames = 0;
    const int frames = 60 * 60 * 10;  // ten minutes of play
    for (int i = 0; i < frames; ++i) {
        Step();
        // Compared frame by frame, because a frame with no step followed by one with two would
        // leave the total right.
        if (counter->fixedSteps - lastSteps != 1) ++unevenFrames;
        lastSteps = counter->fixedSteps;
    }
    EXPECT_EQ(0, unevenFrames);
    EXPECT_EQ(frames, counter->fixedSteps);
}

TEST_F(FrameLoopTest, AFrameRunsAtMostAHundredFixedStepsAndDropsTheTimeLeftOver) {
    struct Case {
        int stepsOfTime;  // the frame's length in fixed steps
        int wantSteps;
    };
    const Case cases[] = {{99, 99}, {100, 100}, {101, 100}, {150, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepsOfTime);
        // Destroys the old engine before the new one is built; assigning directly would have both
        // alive for a moment.
        engineInstance.reset();
        engineInstance = std::make_unique<Engine>();
        // Exact in binary, so the frame holds exactly that many steps.
        const float step = 1.0f / 1024.0f;
        Time::fixedDeltaTime(step);
        auto* counter = Make("Counter")->AddComponent<StepCounter>();
        // For 150 steps this is 150 / 1024, about 0.146 seconds, below the limit on a frame's game
        // time, so the cap on steps is what takes effect.
        SetFrameLength(c.stepsOfTime * static_cast<double>(step));
        Step();
        EXPECT_EQ(c.wantSteps, counter->fixedSteps);
        // Time past the cap is not carried into the next frame.
        SetFrameLength(0);
        // Adds no time of its own, so a step here could come only from a remainder, such as the 50
        // steps left over in the last case.
        Step();
        EXPECT_EQ(c.wantSteps, counter->fixedSteps);
    }
}

TEST_F(FrameLoopTest, TheFixedStepLengthIsReadAtEachStep) {
    Time::fixedDeltaTime(0.05f);
    SetFrameLength(0.1);
    auto* counter = Make("Counter")->AddComponent<StepCounter>();
    counter->onFixedUpdate = [](StepCounter& self) {
        if (self.fixedSteps == 1) Time::fixedDeltaTime(0.01f);
    };
    Step();
    // One step of 0.05, then the remaining 0.05 in steps of 0.01.
    EXPECT_EQ(6, counter->fixedSteps);
    EXPECT_FLOAT_EQ(0.01f, counter->fixedDeltaSeen);
}

TEST_F(FrameLoopTest, ClocksReadScaledAndUnscaledTimeInEachPhase) {
    Time::timeScale(0.5f);
    SetFrameLength(0.1);
    auto* counter = Make("Counter")->AddComponent<StepCounter>();
    // Four frames of 0.1 give 0.4 seconds unscaled and 0.2 at half speed, which holds 0.2 / 0.02 =
    // 10 fixed steps.
    Step(4);
    EXPECT_FLOAT_EQ(0.05f, counter->deltaSeen);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), counter->fixedDeltaSeen) << "a fixed step reads the step length";
    EXPECT_TRUE(counter->inFixedStep);
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(0.05f, Time::deltaTime());
    EXPECT_FLOAT_EQ(0.1f, Time::unscaledDeltaTime());
    EXPECT_NEAR(0.2, Time::time(), 1e-9);
    EXPECT_NEAR(0.4, Time::unscaledTime(), 1e-9);
    EXPECT_NEAR(0.4, Time::realtimeSinceStartup(), 1e-9);
    EXPECT_EQ(4, Time::frameCount());
    EXPECT_EQ(10, counter->fixedSteps);
    EXPECT_NEAR(0.2, Time::fixedTime(), 1e-6);
}

TEST_F(FrameLoopTest, UnusableFrameLengthsCountAsZero) {
    const double cases[] = {-0.5, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    auto* counter = Make("Counter")->AddComponent<StepCounter>();
    for (double dt : cases) {
        SCOPED_TRACE(dt);
        const int64_t frame = Time::frameCount();
        // Calls Frame directly, so the bad length reaches the engine as it is. The frame still
        // counts and Update still runs; just the clocks stand still.
        engineInstance->Frame(dt);
        EXPECT_EQ(frame + 1, Time::frameCount());
        EXPECT_EQ(0.0, Time::time());
        EXPECT_EQ(0.0, Time::realtimeSinceStartup());
    }
    EXPECT_EQ(3, counter->updates);
    EXPECT_EQ(0, counter->fixedSteps);
}

class Quitter : public Component {
public:
    void Update() override {
        if (++updates == 10) Engine::Current().Quit();
    }
    int updates = 0;
};

TEST_F(FrameLoopTest, RunForStepsUntilTheTimeIsUpOrQuitIsAsked) {
    EXPECT_EQ(60, engineInstance->RunFor(clock, 1.0));
    Make("Q")->AddComponent<Quitter>();
    // Five seconds would be 300 frames, but the tenth Update asks to quit. That frame is counted,
    // and the request stays set, so the next run makes no frame at all.
    EXPECT_EQ(10, engineInstance->RunFor(clock, 5.0));
    EXPECT_TRUE(engineInstance->quitRequested());
    EXPECT_EQ(0, engineInstance->RunFor(clock, 1.0));
}

}  // namespace
}  // namespace engine
