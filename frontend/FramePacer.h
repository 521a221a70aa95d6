#pragma once
// Keeps the window from drawing faster than it should: with vsync the swap already
// waits, and this only catches drivers that accept vsync yet never wait (a virtual X
// server); without vsync it caps the rate. Never above 60 a second: several game rules
// advance once a frame and would run faster on a quicker screen.
#include <chrono>

namespace tovrin::frontend {

class FramePacer {
public:
    static constexpr double kMostFramesPerSecond = 60.0;

    // The rate for the game's own target (0: none), the vsync state and the screen's
    // reported refresh (0: unknown); at most kMostFramesPerSecond.
    static double RateFor(int targetFrameRate, bool vsync, int refreshRate);

    // framesPerSecond <= 0 turns the cap off.
    void SetRate(double framesPerSecond);
    // Sleeps until a frame's length has passed since the previous call.
    void Wait();
    std::chrono::steady_clock::duration period() const { return period_; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_{};
    Clock::time_point last_ = Clock::now();
};

}  // namespace tovrin::frontend
