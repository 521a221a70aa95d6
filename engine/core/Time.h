#pragma once
// Game clocks. Every time stamp the game compares with the clock uses TimeStamp,
// the same type the clock reads in, so comparisons never mix precisions.
#include <cstdint>

namespace engine {

using TimeStamp = double;

// Durations are floats: 0.1f is a little more than 0.1, so a wait of 0.1f would end a frame
// late at 60 fps. Due times are compared with this much slack, far below any frame length.
inline constexpr TimeStamp kDueSlack = 1e-5;

struct TimeState {
    TimeStamp time = 0;               // scaled game time
    TimeStamp unscaledTime = 0;
    TimeStamp realtimeSinceStartup = 0;
    TimeStamp fixedTime = 0;
    TimeStamp levelLoadTime = 0;
    float deltaTime = 0;
    float smoothDeltaTime = 0;  // deltaTime eased over the last frames, for frame-rate readouts
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

class Time {
public:
    // Inside a physics step the game clock reads the fixed-step clock.
    static TimeStamp time() { return state().inFixedTimeStep ? state().fixedTime : state().time; }
    static TimeStamp unscaledTime() { return state().unscaledTime; }
    static TimeStamp realtimeSinceStartup() { return state().realtimeSinceStartup; }
    static TimeStamp fixedTime() { return state().fixedTime; }
    static TimeStamp timeSinceLevelLoad() { return state().time - state().levelLoadTime; }
    // Inside a physics step this is the fixed step, as components expect.
    static float deltaTime() { return state().inFixedTimeStep ? state().fixedDeltaTime : state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float smoothDeltaTime() { return state().smoothDeltaTime; }
    static float fixedDeltaTime() { return state().fixedDeltaTime; }
    static void fixedDeltaTime(float seconds);
    static float timeScale() { return state().timeScale; }
    static void timeScale(float scale);
    static float maximumDeltaTime() { return state().maximumDeltaTime; }
    static int64_t frameCount() { return state().frameCount; }
    static bool inFixedTimeStep() { return state().inFixedTimeStep; }

    static TimeState& state() { return current_; }

private:
    static inline TimeState current_{};
};

// Where frame lengths come from: a manual clock for tests and headless runs,
// the wall clock for the window.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double NextDelta() = 0;
};

class ManualClock : public FrameClock {
public:
    explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextDelta() override { return step_; }
    void step(double s) { step_ = s; }
    double step() const { return step_; }

private:
    double step_;
};

class WallClock : public FrameClock {
public:
    WallClock();
    double NextDelta() override;

private:
    int64_t last_;
};

}  // namespace engine
