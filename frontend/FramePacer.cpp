/*
 * Spaces frames by sleeping until one period after the last recorded time, where the period comes
 * from a rate that RateFor can choose and SetRate stores.
 */
#include "frontend/FramePacer.h"

#include <algorithm>
#include <thread>

namespace tovrin::frontend {

double FramePacer::RateFor(int targetFrameRate, bool vsync, int refreshRate) {
    double rate = kMostFramesPerSecond;
    // The game's target wins over the screen: 30 on a 144 Hz screen stays 30, while no target with
    // vsync there gives 144, cut to 60 below.
    if (targetFrameRate > 0) {
        rate = targetFrameRate;
    } else if (vsync && refreshRate > 0) {
        rate = refreshRate;
    }
    return std::min(rate, kMostFramesPerSecond);
}

void FramePacer::SetRate(double framesPerSecond) {
    // A zero period makes Wait skip the sleep.
    period_ = framesPerSecond > 0
                  ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                  : Clock::duration::zero();
}

void FramePacer::Wait() {
    Clock::time_point due = last_ + period_;
    Clock::time_point now = Clock::now();
    if (period_ > Clock::duration::zero() && now < due) {
        std::this_thread::sleep_until(due);
        now = Clock::now();
    }
    // A late frame starts the next period from now, rather than rushing to catch up.
    last_ = std::max(now, due);
}

}  // namespace tovrin::frontend
