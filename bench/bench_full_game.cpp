// The whole game scene played headless by the automatic player, as `tovrin --headless
// --autoplay` runs it: simulated seconds per CPU second of the process (first: it does not follow
// the disk) and per wall second, heap allocations per frame of steady play after a warm-up
// (operator new calls, and every malloc-family call of the process, libraries' included), with and without the
// frames in which the pools' sweep destroys idle instances, component look-ups per frame,
// the heap that the armed missions' trackers take to count pick-ups,
// the scene's object count early and late in one long run (and how much of it the pools'
// instances hold), and the peak resident memory of the process. Played with the save-me
// offers declined, and with each run's video revive taken, so the offer's countdown ticks
// are counted too.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoPlayer.h"
#include "bench/CountingMalloc.h"
#include "app/SoundCounter.h"
#include "bench/CountingNew.h"
#include "engine/audio/SoundTable.h"
#include "engine/core/Engine.h"
#include "engine/core/MemoryPool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/input/InputSystem.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/hud/BreakScore.h"
#include "game/hud/GUIManager.h"
#include "game/core/SharedPreferences.h"
#include "game/levels/Level1GameManager.h"
#include "game/missions/MissionManager.h"
#include "game/media/Ads.h"
#include "game/powerups/FireAshParticle.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/ThrowAble.h"
#include "game/shop/PrizeBox.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"
#include "game/world/Platform.h"
#include "game/core/SharedPreferences.h"
#include "platform/InstallStores.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"

namespace {

using bench::g_allocations;
using bench::g_mallocFamilyCalls;

// CPU seconds of every thread of the process: the settings writer's included, its waits on the
// disk not.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct BenchTuning {
    double frameSeconds = 1.0 / 60.0;
    double warmUpSeconds = 60;      // pools, lists and routine frames reach their sizes
    double measuredSeconds = 240;   // of play for the allocation count
    int framesPerIteration = 60;    // one simulated second
    uint32_t seed = 1;
    double skill = 0.9;             // as `tovrin --autoplay` plays: runs end and restart
    double steadySkill = 1.0;       // one long run, for play that has settled
    int hudUpdates = 100000;        // of each HUD counter, once its text has had its longest length
    int missionEvents = 100000;     // pick-up events told to each armed mission tracker
    double missionsArmedBy = 5;     // seconds of play: the first run has started
    double objectCountEarly = 60;   // seconds of play at the first object count
    double objectCountLate = 600;   // and at the second
};
constexpr BenchTuning kTuning{};

// Every launch starts as a first launch, in a data folder of its own under this one, so that
// the progress one part of the bench stores does not change the play of the next; the player
// has done the first-run course, so the figures are of the game's own play.
std::filesystem::path g_benchFolder;

void StartFromEmptyFolder() {
    static int launches = 0;
    tovrin::platform::CloseStores();
    const std::filesystem::path folder = g_benchFolder / std::to_string(++launches);
    std::filesystem::create_directories(folder);
    tovrin::platform::InstallStores(folder);
    // A player past the first launch's questions: the figures are of play.
    tovrin::SharedPreferences::SetGameOpeningFirstTime(true);
    tovrin::SharedPreferences::SetTrainingFinished();
}

// One launch of the game with the automatic player plugged in.
struct Game {
    explicit Game(double skill, tovrin::app::AutoRevive revive = tovrin::app::AutoRevive::NONE)
        : clock(kTuning.frameSeconds) {
        StartFromEmptyFolder();
        engine::Random::InitState(kTuning.seed);
        player = std::make_shared<tovrin::app::AutoPlayer>(kTuning.seed, skill);
        player->SetRevive(revive);
        // The figures are of play, not of loading levels: the player stays in a run past its
        // checkpoint instead of leaving it for the next one.
        player->SetLeavePassedRuns(false);
        engine::InputSystem::Get().AddSource(player);
        engine.LoadSceneNow(tovrin::scenes::kFullGameScene);
    }
    void Play(double seconds) {
        const auto frames = static_cast<long long>(seconds / kTuning.frameSeconds + 0.5);
        for (long long i = 0; i < frames; ++i) engine.Frame(clock);
    }

    // Every play goes through the headless game's counting sink, as in a headless launch.
    tovrin::app::SoundCounter sounds{engine::SoundTable::Load(tovrin::WorldAudioManager::SoundTablePath())};
    engine::Engine engine;
    engine::ManualClock clock;
    std::shared_ptr<tovrin::app::AutoPlayer> player;
};

void BM_FullGamePlayed(benchmark::State& state) {
    Game game(kTuning.skill, static_cast<tovrin::app::AutoRevive>(state.range(0)));
    game.Play(kTuning.warmUpSeconds);
    const uint64_t lookupsBefore = engine::GameObject::lookupCount();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        for (int i = 0; i < kTuning.framesPerIteration; ++i) game.engine.Frame(game.clock);
    }
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double simulated = static_cast<double>(state.iterations()) * kTuning.framesPerIteration * kTuning.frameSeconds;
    state.counters["simSecondsPerCpuSecond"] = cpu > 0 ? simulated / cpu : 0;
    state.counters["simSecondsPerWallSecond"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["lookupsPerFrame"] = benchmark::Counter(
        static_cast<double>(engine::GameObject::lookupCount() - lookupsBefore),
        benchmark::Counter::kAvgIterations);
    game.player->Observe();
    state.counters["runs"] = game.player->Tally().runs;
    state.counters["revives"] = static_cast<double>(game.player->Tally().revives);
}
// As `tovrin --autoplay` plays (the offers declined), and with each run's video revive taken.
BENCHMARK(BM_FullGamePlayed)
    ->ArgName("revive")
    ->Arg(static_cast<int>(tovrin::app::AutoRevive::NONE))
    ->Arg(static_cast<int>(tovrin::app::AutoRevive::VIDEO))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

struct AllocationCount {
    long long runningFrames = 0;
    long long runningAllocations = 0;
    long long runningMallocCalls = 0;  // malloc-family calls, those of operator new included
    long long worstRunningMallocFrame = 0;
    long long worstRunningFrame = 0;
    long long framesWithAllocations = 0;
    long long sweepFrames = 0;  // running frames in which the pools swept
    long long sweepAllocations = 0;
    // Slabs the engine's free lists took in running frames, each for a new peak of live
    // objects or routines: from reserved address space, so no heap allocation, but shown.
    long long poolGrowth = 0;
    long long poolGrowthFrames = 0;
    long long allFrames = 0;
    long long allAllocations = 0;
    // Frames of the save-me countdown after the one that opened the panel: the offer's ticks,
    // and apart the frames in which the player pressed one of its buttons.
    long long offerFrames = 0;
    long long offerAllocations = 0;
    long long pressFrames = 0;
    long long pressAllocations = 0;
    long long popUps = 0;  // points pop-ups shown over broken obstacles, all scenes together
    int runs = 0;
    long long revives = 0;
};

// Room the engine's free lists have taken (a slab of object and component blocks, of routine
// frames): each one for a new peak of what is alive at once.
std::size_t FreeListGrowth() { return engine::MemoryPool::roomTaken() + engine::RoutineFramePool::roomTaken(); }

// Frames in which a run goes on (not the crash, the offer or the reload to the next run)
// are steady play; the rest is counted apart.
AllocationCount CountAllocations(double skill, tovrin::app::AutoRevive revive = tovrin::app::AutoRevive::NONE) {
    Game game(skill, revive);
    game.Play(kTuning.warmUpSeconds);
    AllocationCount count;
    // Pop-ups are counted per scene; a reload starts a new count.
    const tovrin::BreakScore* popUpScene = tovrin::BreakScore::Instance();
    int popUpsBefore = popUpScene ? popUpScene->shownCount() : 0;
    const auto frames = static_cast<long long>(kTuning.measuredSeconds / kTuning.frameSeconds);
    for (long long i = 0; i < frames; ++i) {
        auto* driver = dynamic_cast<tovrin::Level1GameManager*>(tovrin::GameManager::instance.get());
        const bool running = driver && tovrin::GameManager::GetRunState() == tovrin::GameManager::RUNNING &&
                             !driver->IsDead() && !driver->HasRunEnded();
        const tovrin::ObjectPooler* pools = tovrin::ObjectPooler::Instance();
        const int sweepsBefore = pools ? pools->sweepsRun() : 0;
        const std::size_t poolBefore = FreeListGrowth();
        const engine::GameObject* panel = driver ? driver->mSaveMePanel.get() : nullptr;
        const bool offerBefore = panel && panel->activeSelf();
        const tovrin::Ads* ads = driver ? driver->mAds.get() : nullptr;
        const int videosBefore = ads ? ads->ShowsRequested() : 0;
        const bool noticeBefore = driver && driver->IsNotEnoughCurrencyOpen();
        const long long before = g_allocations.load();
        const long long mallocsBefore = g_mallocFamilyCalls.load();
        game.engine.Frame(game.clock);
        const long long made = g_allocations.load() - before;
        const long long mallocs = g_mallocFamilyCalls.load() - mallocsBefore;
        const bool sameScene = driver == tovrin::GameManager::instance.get();
        const bool swept = sameScene && pools == tovrin::ObjectPooler::Instance() && pools &&
                           pools->sweepsRun() != sweepsBefore;
        ++count.allFrames;
        count.allAllocations += made;
        if (const tovrin::BreakScore* popUp = tovrin::BreakScore::Instance()) {
            if (popUp != popUpScene) {
                popUpScene = popUp;
                popUpsBefore = 0;
            }
            count.popUps += popUp->shownCount() - popUpsBefore;
            popUpsBefore = popUp->shownCount();
        }
        if (offerBefore && sameScene && driver->mSaveMePanel.get() && driver->mSaveMePanel->activeSelf()) {
            const bool pressed = (ads && ads->ShowsRequested() != videosBefore) ||
                                 driver->IsNotEnoughCurrencyOpen() != noticeBefore;
            (pressed ? count.pressFrames : count.offerFrames) += 1;
            (pressed ? count.pressAllocations : count.offerAllocations) += made;
        }
        if (running && sameScene) {
            ++count.runningFrames;
            count.runningAllocations += made;
            count.runningMallocCalls += mallocs;
            count.worstRunningMallocFrame = std::max(count.worstRunningMallocFrame, mallocs);
            count.worstRunningFrame = std::max(count.worstRunningFrame, made);
            if (made > 0) ++count.framesWithAllocations;
            const auto grown = static_cast<long long>(FreeListGrowth() - poolBefore);
            count.poolGrowth += grown;
            if (grown > 0) ++count.poolGrowthFrames;
            if (swept) {
                ++count.sweepFrames;
                count.sweepAllocations += made;
            }
        }
    }
    game.player->Observe();
    count.runs = game.player->Tally().runs;
    count.revives = game.player->Tally().revives;
    return count;
}

// The HUD's counters set as the level driver sets them, every frame with a new value:
// warmed once with their longest texts, then counted. -1 when the scene has no screen.
long long HudCounterAllocations() {
    Game game(kTuning.steadySkill);
    game.Play(1);
    auto* screen = game.engine.FindObjectOfType<tovrin::GUIManager>();
    if (!screen) return -1;
    screen->SetDistanceText(-2147483647);
    screen->SetKoloText(-2147483647);
    screen->SetGemText(-2147483647);
    const long long before = g_allocations.load();
    for (int i = 0; i < kTuning.hudUpdates; ++i) {
        screen->SetDistanceText(i * 7919);
        screen->SetKoloText(i);
        screen->SetGemText(-i);
    }
    return g_allocations.load() - before;
}

// The armed missions' trackers told of pick-ups as the run manager's lists tell them, on past
// their targets, so each also completes once on the way. -1 when the scene armed no mission.
long long MissionCountAllocations() {
    Game game(kTuning.steadySkill);
    game.Play(kTuning.missionsArmedBy);
    auto* missions = game.engine.FindObjectOfType<tovrin::MissionManager>();
    if (!missions || missions->armedTrackers.empty()) return -1;
    const long long before = g_allocations.load();
    for (int i = 0; i < kTuning.missionEvents; ++i) {
        for (const auto& tracker : missions->armedTrackers) {
            if (auto* bone = dynamic_cast<tovrin::IBoneCollectedListener*>(tracker.get())) bone->OnBoneCollected();
            if (auto* magnet = dynamic_cast<tovrin::IMagnetStateListener*>(tracker.get())) {
                magnet->OnMagnetStateChanged(i % 2 == 0);
            }
            if (auto* dash = dynamic_cast<tovrin::IDashStateListener*>(tracker.get())) dash->OnDashStateChanged(i % 2 == 0);
        }
    }
    return g_allocations.load() - before;
}

std::size_t Subtree(const engine::GameObject* object) {
    std::size_t n = 1;
    for (const engine::GameObject* child : object->children()) n += Subtree(child);
    return n;
}

template <class T>
std::size_t ObjectsOf(const tovrin::ObjectPooler::Pool<T>& pool) {
    std::size_t n = 0;
    for (const auto& instance : pool.instances) {
        if (const T* kept = instance.get()) n += Subtree(kept->gameObject());
    }
    return n;
}
template <class T>
std::size_t ObjectsOf(const std::vector<tovrin::ObjectPooler::Pool<T>>& family) {
    std::size_t n = 0;
    for (const auto& pool : family) n += ObjectsOf(pool);
    return n;
}

// The objects of every pooled instance, children included: the part of the scene that follows
// the run's demand, growing in a busy stretch and shrinking at the sweeps.
std::size_t PooledObjects() {
    const tovrin::ObjectPooler* p = tovrin::ObjectPooler::Instance();
    if (!p) return 0;
    return ObjectsOf(p->bonePool()) + ObjectsOf(p->firePool()) + ObjectsOf(p->obstaclePools()) +
           ObjectsOf(p->platformPools()) + ObjectsOf(p->specialKoloPool()) + ObjectsOf(p->undergroundKoloPool()) +
           ObjectsOf(p->koloPool()) + ObjectsOf(p->prizeBoxPool()) + ObjectsOf(p->powerUpPools()) +
           ObjectsOf(p->fireAshPool());
}

struct ObjectCount {
    std::size_t all = 0;
    std::size_t pooled = 0;  // of `all`, in the pools' instances
};

// The scene's objects after 60 s and after 600 s of one long run: recycled scenery and pools
// that stop growing keep the two apart only by the pools' slack, so the objects outside the
// pools match.
std::pair<ObjectCount, ObjectCount> ObjectCounts() {
    Game game(kTuning.steadySkill);
    game.Play(kTuning.objectCountEarly);
    const ObjectCount early{game.engine.objectCount(), PooledObjects()};
    game.Play(kTuning.objectCountLate - kTuning.objectCountEarly);
    return {early, {game.engine.objectCount(), PooledObjects()}};
}

// The most resident memory the process has had, from the kernel's own record.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return -1;
}

class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto it = r.counters.find("simSecondsPerCpuSecond");
            if (it != r.counters.end()) simSecondsPerCpuSecond = it->second.value;
            it = r.counters.find("simSecondsPerWallSecond");
            if (it != r.counters.end()) simSecondsPerWallSecond = it->second.value;
            it = r.counters.find("lookupsPerFrame");
            if (it != r.counters.end()) lookupsPerFrame = it->second.value / kTuning.framesPerIteration;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double simSecondsPerCpuSecond = 0;
    double simSecondsPerWallSecond = 0;
    double lookupsPerFrame = 0;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetStderrEnabled(false);
    // Saved progress in folders of its own, each launch as a first launch.
    char folder[] = "/tmp/tovrin-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_full_game: mkdtemp");
        return 1;
    }
    g_benchFolder = folder;
    tovrin::scenes::RegisterGameScenes();

    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const AllocationCount steady = CountAllocations(kTuning.steadySkill);
    const AllocationCount restarting = CountAllocations(kTuning.skill);
    const AllocationCount reviving = CountAllocations(kTuning.skill, tovrin::app::AutoRevive::VIDEO);
    const long long hud = HudCounterAllocations();
    const long long missionCounts = MissionCountAllocations();
    const auto [objectsEarly, objectsLate] = ObjectCounts();

    auto perFrame = [](long long allocations, long long frames) {
        return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    };
    std::printf("simulated seconds per CPU second: %.0f (CPU ms per simulated second: %.3f)\n",
                reporter.simSecondsPerCpuSecond,
                reporter.simSecondsPerCpuSecond > 0 ? 1000.0 / reporter.simSecondsPerCpuSecond : 0.0);
    std::printf("simulated seconds per wall second: %.0f (target: at least 1000)\n", reporter.simSecondsPerWallSecond);
    std::printf("component look-ups per frame: %.1f\n", reporter.lookupsPerFrame);
    std::printf("heap allocations per frame of steady play after %.0f s: %.3f, worst frame %lld, %lld of %lld frames "
                "allocate (%d run; target: 0)\n",
                kTuning.warmUpSeconds, perFrame(steady.runningAllocations, steady.runningFrames),
                steady.worstRunningFrame, steady.framesWithAllocations, steady.runningFrames, steady.runs);
    std::printf("malloc-family calls per frame of steady play (operator new's and the libraries' included): %.3f, "
                "worst frame %lld (target: 0); with runs ending: %.3f; with video revives: %.3f per running frame\n",
                perFrame(steady.runningMallocCalls, steady.runningFrames), steady.worstRunningMallocFrame,
                perFrame(restarting.runningMallocCalls, restarting.runningFrames),
                perFrame(reviving.runningMallocCalls, reviving.runningFrames));
    std::printf("  in the %lld frames the pools swept: %.3f per frame; in the others: %.3f per frame\n",
                steady.sweepFrames, perFrame(steady.sweepAllocations, steady.sweepFrames),
                perFrame(steady.runningAllocations - steady.sweepAllocations, steady.runningFrames - steady.sweepFrames));
    std::printf("  the engine's free lists took %lld slabs of reserved room in %lld frames for new peaks of live "
                "objects and routines (the object counts below), without the heap\n",
                steady.poolGrowth, steady.poolGrowthFrames);
    std::printf("with runs ending and restarting (skill %.1f, %d runs): %.3f per running frame, %.3f per frame with "
                "the crashes and reloads\n",
                kTuning.skill, restarting.runs, perFrame(restarting.runningAllocations, restarting.runningFrames),
                perFrame(restarting.allAllocations, restarting.allFrames));
    std::printf("with crashes and video revives (skill %.1f, %d runs, %lld revives): %.3f per running frame\n",
                kTuning.skill, reviving.runs, reviving.revives,
                perFrame(reviving.runningAllocations, reviving.runningFrames));
    std::printf("  the save-me offer's ticks: %lld heap allocations over %lld frames (target: 0); the %lld frames "
                "with a press on the panel: %lld (target: 0)\n",
                reviving.offerAllocations + restarting.offerAllocations, reviving.offerFrames + restarting.offerFrames,
                reviving.pressFrames, reviving.pressAllocations);
    std::printf("points pop-ups: %.2f per simulated second of steady play (%lld in %.0f s), %.2f with runs ending\n",
                static_cast<double>(steady.popUps) / kTuning.measuredSeconds, steady.popUps, kTuning.measuredSeconds,
                static_cast<double>(restarting.popUps) / kTuning.measuredSeconds);
    std::printf("HUD counters: %lld heap allocations over %d updates of each once warm (target: 0)\n", hud,
                kTuning.hudUpdates);
    std::printf("mission trackers: %lld heap allocations over %d pick-up events told to each, completions "
                "included (target: 0; -1: no mission armed)\n",
                missionCounts, kTuning.missionEvents);
    std::printf("scene objects after %.0f s of one run: %zu, after %.0f s: %zu; outside the pools' instances: %zu "
                "and %zu\n",
                kTuning.objectCountEarly, objectsEarly.all, kTuning.objectCountLate, objectsLate.all,
                objectsEarly.all - objectsEarly.pooled, objectsLate.all - objectsLate.pooled);
    std::printf("peak resident memory: %.1f MB (target: under 64 MB)\n", PeakResidentMegabytes());

    tovrin::platform::CloseStores();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    benchmark::Shutdown();
    return 0;
}
