#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "scenes/GameScenes.h"

namespace tovrin::app {

std::atomic<bool>& StopRequested() {
    static std::atomic<bool> stop{false};
    return stop;
}

RunSummary RunHeadless(const AppOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    engine::ManualClock clock(options.fixedDt);
    engine.LoadSceneNow(options.scene ? options.scene->c_str() : scenes::FirstScene());

    RunSummary summary;
    while (!engine.quitRequested() && !StopRequested().load()) {
        if (options.seconds && engine::Time::realtimeSinceStartup() + 1e-9 >= *options.seconds) break;
        engine.Frame(clock);
        summary.frames++;
    }
    engine.SendApplicationQuit();
    summary.gameSeconds = engine::Time::realtimeSinceStartup();
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}

std::string SummaryJson(const RunSummary& s) {
    nlohmann::json j;
    j["frames"] = s.frames;
    // Microseconds are plenty, and keep sums of frame lengths from printing as 9.999999999.
    j["gameSeconds"] = std::round(s.gameSeconds * 1e6) / 1e6;
    j["wallSeconds"] = s.wallSeconds;
    return j.dump();
}

}  // namespace tovrin::app
