// Contact finding on a runner track: the time of one physics step with 100, 1,000 and
// 10,000 colliders spread along z at the same density (ground tiles, obstacles and coins
// in three lanes, some moving bodies, the runner). Sweep and prune along z should make the
// step grow about ten times per ten times the colliders; testing every pair would be a
// hundred times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

struct TrackLayout {
    float rowLength = 2.0f;     // metres of track per row of four colliders
    float laneWidth = 2.0f;
    int movingBodyEvery = 20;   // one collider in this many rides a moving body
    float bodySpeed = 3.0f;     // sideways, like a lane change, back and forth
    float runnerStep = 0.2f;    // metres the runner is set forward each step
    float fixedStep = 0.02f;
};
constexpr TrackLayout kLayout{};
constexpr int kSizes[] = {100, 1000, 10000};

struct Track {
    std::vector<engine::Rigidbody*> movers;
    engine::Transform* runner = nullptr;
    float length = 0;
};

Track BuildTrack(int colliders) {
    Track track;
    engine::Engine::BuildScope scope;
    auto* runner = engine::GameObject::Create("Runner");
    runner->AddComponent<engine::CharacterController>();
    track.runner = runner->transform();
    for (int i = 1; i < colliders; ++i) {
        const int row = i / 4;
        const float z = row * kLayout.rowLength;
        const float x = ((i * 7) % 3 - 1) * kLayout.laneWidth;
        engine::GameObject* g = engine::GameObject::Create("Piece");
        switch (i % 4) {
            case 0:  // a ground tile across all lanes
                g->transform()->position({0, -0.5f, z});
                g->AddComponent<engine::BoxCollider>(engine::Vector3(3 * kLayout.laneWidth, 1, kLayout.rowLength));
                break;
            case 1:  // an obstacle in one lane
                g->transform()->position({x, 0.5f, z});
                g->AddComponent<engine::BoxCollider>(engine::Vector3(1.5f, 1, 0.5f));
                break;
            default:  // coins
                g->transform()->position({x, 0.5f, z + (i % 4) * 0.5f});
                g->AddComponent<engine::SphereCollider>(0.4f)->isTrigger(true);
                break;
        }
        if (i % kLayout.movingBodyEvery == 0) {
            auto* body = g->AddComponent<engine::Rigidbody>();
            body->velocity({kLayout.bodySpeed, 0, 0});
            track.movers.push_back(body);
        }
        track.length = z;
    }
    return track;
}

void BM_ContactFinding(benchmark::State& state) {
    engine::Engine e;
    Track track = BuildTrack(static_cast<int>(state.range(0)));
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    float runnerZ = 0;
    int step = 0;
    auto oneStep = [&] {
        if (++step % 10 == 0) {
            for (engine::Rigidbody* b : track.movers) b->velocity(-b->velocity());
        }
        runnerZ += kLayout.runnerStep;
        if (runnerZ > track.length) runnerZ = 0;
        track.runner->position({0, 1, runnerZ});
        world.Step(kLayout.fixedStep);
    };
    for (int i = 0; i < 20; ++i) oneStep();  // settled: the list is sorted, contacts known
    for (auto _ : state) oneStep();
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["contacts"] = static_cast<double>(world.contactCount());
    state.counters["pairTests"] = static_cast<double>(world.pairTestsLastStep());
}
BENCHMARK(BM_ContactFinding)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMicrosecond);

class StepReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            times[r.benchmark_name()] = r.GetAdjustedRealTime();  // in the benchmark's unit, microseconds
            auto it = r.counters.find("pairTests");
            if (it != r.counters.end()) pairTests[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> pairTests;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    StepReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\ncontact finding, time per physics step (10x the colliders each row):\n");
    double previous = 0;
    for (int n : kSizes) {
        const std::string name = "BM_ContactFinding/" + std::to_string(n);
        auto it = reporter.times.find(name);
        if (it == reporter.times.end()) continue;
        std::printf("  %6d colliders: %10.2f us per step, %8.0f shape tests", n, it->second, reporter.pairTests[name]);
        if (previous > 0) std::printf(", %5.1fx the previous (linear: 10x, all pairs: 100x)", it->second / previous);
        std::printf("\n");
        previous = it->second;
    }
    benchmark::Shutdown();
    return 0;
}
