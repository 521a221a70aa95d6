#pragma once
// Keeps the window from drawing faster than it should: with vsync the swap already
// waits, and this only catches drivers that accept vsync yet never wait (a virtual X
// server); without vsync it caps the rate.
#include <chrono>

namespace tovrin::frontend {

class FramePacer {
public:
    // framesPerSecond <= 0 turns the cap off.
    void SetRate(double framesPerSecond);
    // Sleeps until a frame's length has passed since the previous call.
    void Wait();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_{};
    Clock::time_point last_ = Clock::now();
};

}  // namespace tovrin::frontend
