// The frame loop's cost per component against a bare loop of virtual calls on the same
// components, and the
// heap allocations of a steady frame (counted by a global operator new).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingNew.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using bench::g_allocations;

constexpr int kComponents = 1000;

class Ticker : public engine::Component {
public:
    void Update() override { counter += 1; }
    // Never finishes: each ticker keeps one waiting routine for its whole life, due again about
    // every 30 frames at 1/60 s, so engine frames carry routine work besides Update.
    engine::Routine Wait() {
        for (;;) co_await engine::WaitForSeconds{0.5f};
    }
    void Start() override { StartRoutine(Wait()); }
    long long counter = 0;
};

// Callers construct an Engine first, and both benchmarks use this scene, so their times cover
// equal component counts.
void BuildScene() {
    engine::Engine::BuildScope scope;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine e;
    engine::ManualClock clock(1.0 / 60.0);
    BuildScene();
    // Untimed first frames keep start-up work out of the measurement.
    for (int i = 0; i < 10; ++i) e.Frame(clock);
    for (auto _ : state) e.Frame(clock);
    // The inverted rate is seconds per component: a 10 microsecond frame over 1000 components
    // gives 1e-8, shown as 10n.
    state.counters["perComponentNs"] =
        benchmark::Counter(static_cast<double>(kComponents), benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame);

// The same component objects, called straight: what the engine adds is the difference.
void BM_BareVirtualLoop(benchmark::State& state) {
    // Frame is never called on this engine; the timed loop holds only the Update calls.
    engine::Engine e;
    BuildScene();
    std::vector<engine::Component*> items;
    for (auto* t : engine::FindObjectsOfType<Ticker>()) items.push_back(t);
    for (auto _ : state) {
        for (engine::Component* c : items) c->Update();
        // Makes the compiler treat the counters' writes as observed, so it cannot drop or merge
        // them across iterations.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareVirtualLoop);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Keyed by full benchmark name, which main looks up; a later run of the same name
        // overwrites the earlier time.
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

long long AllocationsPerSteadyFrame() {
    engine::Engine e;
    engine::ManualClock clock(1.0 / 60.0);
    BuildScene();
    for (int i = 0; i < 120; ++i) e.Frame(clock);  // warm up: pools and lists reach their size
    long long before = g_allocations.load();
    // Ten simulated seconds, so routine wake-ups are counted as well as plain Update frames.
    constexpr int kFrames = 600;
    for (int i = 0; i < kFrames; ++i) e.Frame(clock);
    // Whole-number division: 1200 allocations give 2, fewer than 600 give 0.
    return (g_allocations.load() - before) / kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double engineNs = reporter.times["BM_EngineFrame"];
    double bareNs = reporter.times["BM_BareVirtualLoop"];
    // A benchmark filtered out on the command line reads as 0 from the map, so this also prevents
    // dividing by zero.
    if (bareNs > 0) {
        std::printf("engine frame / bare virtual loop over %d components: %.2fx (target: at most 3x)\n", kComponents,
                    engineNs / bareNs);
    }
    std::printf("heap allocations per steady frame: %lld (target: 0)\n", AllocationsPerSteadyFrame());
    benchmark::Shutdown();
    return 0;
}
