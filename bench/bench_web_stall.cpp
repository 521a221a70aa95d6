// Frames of the game scene with requests that never end: 20 on a server that takes them and
// never answers, 5 on one that answers a byte a second, side by side with no request at all.
// The web layer polls without waiting, so each frame's wall time must stay where it was.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "scenes/GameScenes.h"
#include "tests/support/servers/TestWebServer.h"

namespace {

struct StallTuning {
    int frames = 600;
    int hanging = 20;
    int dripping = 5;
};
constexpr StallTuning kTuning{};

void BM_FramesWhileRequestsStall(benchmark::State& state) {
    const bool stalled = state.range(0) != 0;
    engine::Debug::SetStderrEnabled(false);
    engine::WebAddress::RestrictToLoopback(true);
    tovrin_test::TestWebServer server;
    server.SetReply("GET /hang", {200, "{}", "application/json", {}});
    server.SetReply("GET /drip", {200, std::string(4096, ' '), "application/json", {}});
    server.SetFault("GET /hang", *tovrin_test::WebFault::Parse("hang"));
    server.SetFault("GET /drip", *tovrin_test::WebFault::Parse("drip"));
    tovrin::scenes::RegisterGameScenes();

    double worstMs = 0, totalMs = 0;
    long long frames = 0;
    for (auto _ : state) {
        engine::Engine engine;
        engine::ManualClock clock(1.0 / 60.0);
        engine.LoadSceneNow(tovrin::scenes::FirstScene());
        std::vector<std::unique_ptr<engine::WebRequest>> requests;
        if (stalled) {
            for (int i = 0; i < kTuning.hanging + kTuning.dripping; ++i) {
                auto r = engine::WebRequest::Get(server.Url(i < kTuning.hanging ? "/hang" : "/drip"));
                (void)r->SendWebRequest();
                requests.push_back(std::move(r));
            }
        }
        for (int i = 0; i < kTuning.frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine.Frame(clock);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worstMs = std::max(worstMs, ms);
            totalMs += ms;
            ++frames;
        }
        state.counters["transfersAtEnd"] = static_cast<double>(engine::WebClient::Get().transfersRunning());
        requests.clear();
    }
    state.counters["meanFrameMs"] = totalMs / static_cast<double>(frames);
    state.counters["worstFrameMs"] = worstMs;
    state.counters["handlesLeft"] = static_cast<double>(engine::WebClient::openHandles());
    server.Stop();
}
BENCHMARK(BM_FramesWhileRequestsStall)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
