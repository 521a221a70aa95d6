/*
 * Checks new clock settings before they reach the shared time state, and measures real frame
 * lengths with a steady clock.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Time::fixedDeltaTime(float seconds) {
    // NaN passes the less-than test, so isfinite is needed to stop it.
    if (!std::isfinite(seconds) || seconds < 0.0001f) {
        Debug::LogWarning("Time: ignoring fixed step of " + std::to_string(seconds) + " s");
        return;
    }
    state().fixedDeltaTime = seconds;
}

void Time::timeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Debug::LogWarning("Time: ignoring time scale " + std::to_string(scale));
        return;
    }
    state().timeScale = scale;
}

namespace {
int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

WallClock::WallClock() : last_(NowNanos()) {}

double WallClock::NextDelta() {
    int64_t now = NowNanos();
    // Subtracting as integers first keeps nanosecond precision: 16,666,667 ns becomes about 0.0167
    // s. The first call measures from construction.
    double dt = static_cast<double>(now - last_) * 1e-9;
    last_ = now;
    return dt;
}

}  // namespace engine
