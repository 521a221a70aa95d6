// The cost of GetComponent on an object laid out like the game's obstacles (a collider, a
// body, a few behaviours): a look-up that finds its component, one by an interface, one by
// a base class, one that finds nothing, against reading a pointer kept from before.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace {

class IBreakable {
public:
    virtual ~IBreakable() = default;
    virtual void Break() = 0;
};

class Sign : public engine::Component {
public:
    int points = 10;
};

class Crate : public engine::Component, public IBreakable {
public:
    void Break() override { ++breaks; }
    int breaks = 0;
};

// A look-up that hits the last component, as the game's movers do with their body.
struct Obstacle {
    Obstacle() {
        engine::Engine::BuildScope scope;
        object = engine::GameObject::Create("Obstacle");
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<Sign>();
        object->AddComponent<Crate>();
        body = object->AddComponent<engine::Rigidbody>();
    }
    engine::GameObject* object;
    engine::Rigidbody* body;
};

// One look-up of T on the obstacle, over and over.
template <class T>
void LookUp(benchmark::State& state) {
    engine::Engine e;
    Obstacle o;
    for (auto _ : state) benchmark::DoNotOptimize(o.object->GetComponent<T>());
}

void BM_LookupHit(benchmark::State& state) { LookUp<engine::Rigidbody>(state); }
BENCHMARK(BM_LookupHit);
void BM_LookupByInterface(benchmark::State& state) { LookUp<IBreakable>(state); }
BENCHMARK(BM_LookupByInterface);
void BM_LookupByBaseClass(benchmark::State& state) { LookUp<engine::Collider>(state); }
BENCHMARK(BM_LookupByBaseClass);
void BM_LookupMiss(benchmark::State& state) { LookUp<engine::CharacterController>(state); }
BENCHMARK(BM_LookupMiss);

void BM_CachedPointer(benchmark::State& state) {
    engine::Engine e;
    Obstacle o;
    engine::Rigidbody* kept = o.body;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kept);
        benchmark::DoNotOptimize(kept->isKinematic());
    }
}
BENCHMARK(BM_CachedPointer);

class TimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ns = [&](const char* name) { return reporter.times.count(name) ? reporter.times[name] : -1.0; };
    std::printf("\nGetComponent on a four-component object: hit %.1f ns (target: at most 5 ns), by interface %.1f ns, "
                "by base class %.1f ns, miss %.1f ns; a kept pointer %.1f ns\n",
                ns("BM_LookupHit"), ns("BM_LookupByInterface"), ns("BM_LookupByBaseClass"), ns("BM_LookupMiss"),
                ns("BM_CachedPointer"));
    benchmark::Shutdown();
    return 0;
}
