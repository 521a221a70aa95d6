/*
 * Runs the game without a window: an engine is stepped frame by frame on a manual clock, and what
 * happened is gathered in a RunSummary that SummaryJson turns into JSON text. The Add functions
 * each fill their own part of the summary from live state, such as the player, the saved data and
 * static counters, so they are called after the last frame while the engine still exists. A part
 * that was not filled keeps its defaults, and SummaryJson tests the online flag and the player's
 * tally to decide which groups to print.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/Handheld.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "app/SoundCounter.h"
#include "engine/audio/SoundTable.h"
#include "engine/input/InputSystem.h"
#include "engine/web/WebClient.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/missions/MissionTally.h"
#include "game/online/AnalyticsUtils.h"
#include "game/online/LinkRecorder.h"
#include "game/track/ObjectPooler.h"
#include "game/powerups/PowerUp.h"
#include "platform/Localization.h"
#include "scenes/GameScenes.h"

namespace tovrin::app {

// The static is built on the first call and shared by all callers. RunHeadless polls it between
// frames, so a frame in progress is finished before the run ends.
std::atomic<bool>& StopRequested() {
    static std::atomic<bool> stop{false};
    return stop;
}

std::shared_ptr<AutoPlayer> PlugInAutoPlayer(const AppOptions& options) {
    if (!options.autoplay) return nullptr;
    // Unseeded runs repeat too: the player then starts from a fixed seed of its own.
    constexpr uint32_t kUnseededPlayer = 0x5EED0001u;
    // A given seed of 0 is used as it is: value_or replaces only an absent one.
    auto player = std::make_shared<AutoPlayer>(options.seed.value_or(kUnseededPlayer), options.autoplaySkill);
    player->SetRevive(options.autoplayRevive);
    player->SetOption(options.autoplayOption.value_or(0));
    player->SetFreeRun(options.autoplayFreeRun.value_or(0));
    player->SetConsent(options.autoplayConsent);
    engine::InputSystem::Get().AddSource(player);
    return player;
}

// Without a player the summary stays untouched and its autoplay field empty, which makes
// SummaryJson leave out the whole group of play figures.
void AddAutoPlayTally(RunSummary& summary, AutoPlayer* player, const AppOptions& options) {
    if (!player) return;
    // Observe comes before Tally, so the tally is taken after the player's last look at the game.
    player->Observe();
    summary.autoplay = player->Tally();
    // This is the option itself, not the fallback seed the player may have started from, so an
    // unseeded run reports null.
    summary.seed = options.seed;
    // With no manager the high score and totals keep their zeros, and highScoreVerified stays
    // true.
    if (const PersistentManager* saved = PersistentManager::GetInstance()) {
        summary.highScore = saved->GetHighScore();
        summary.highScoreVerified = SharedPreferences::IsHighScoreVerified();
        summary.totalKolos = saved->GetTotalKolos();
        summary.totalGems = saved->GetTotalGems();
    }
    summary.analyticsEvents = AnalyticsUtils::EventCount();
    summary.analyticsSent = AnalyticsUtils::SentCount();
    summary.consent = SharedPreferences::GetGameAnalyticsPermissionGranted();
    summary.language = platform::Localization::CurrentLanguage();
    summary.linksRecorded = LinkRecorder::Count();
    summary.missionsArmed = MissionTally::Armed();
    summary.missionsCompleted = MissionTally::Completed();
    summary.movies = {engine::Handheld::Plays().begin(), engine::Handheld::Plays().end()};
    if (const ObjectPooler* pools = ObjectPooler::Instance()) {
        summary.poolSizes = {{"bone", static_cast<int>(pools->bonePool().instances.size())},
                             {"fire", static_cast<int>(pools->firePool().instances.size())},
                             {"fireAsh", static_cast<int>(pools->fireAshPool().instances.size())}};
    }
    if (const engine::Engine* engine = engine::Engine::TryCurrent()) {
        summary.sceneObjects = static_cast<long long>(engine->objectCount());
    }
}

void WorstFrame::Begin() { start_ = std::chrono::steady_clock::now(); }

// The engine clock is read after the frame and compared strictly: a frame ending at exactly 1.0 s
// is skipped, one ending at 1.01 s counts. The length itself is wall time in milliseconds.
void WorstFrame::End() {
    // The first second builds and warms the scene; play starts after it.
    constexpr double kWarmUpSeconds = 1.0;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    if (engine::Time::realtimeSinceStartup() > kWarmUpSeconds && ms > worst_) worst_ = ms;
}

// An offline run returns with online still false, and SummaryJson then prints neither the web
// counts nor the worst frame.
void AddOnlineTally(RunSummary& summary, const AppOptions& options, const WorstFrame& worst) {
    if (!options.onlineConfig) return;
    summary.online = true;
    summary.webRequests = engine::WebClient::requestsSent();
    summary.webFailed = engine::WebClient::requestsFailed();
    summary.worstFrameMs = worst.milliseconds();
}

void AddSoundTally(RunSummary& summary, const SoundCounter& counter) {
    summary.sounds = counter.Heard();
    summary.silentPlays = counter.silentPlays();
}

RunSummary RunHeadless(const AppOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    // Declared before the engine, the counter hears plays made while the scene loads, and it is
    // destroyed after the engine, so a play during teardown still finds a live sink.
    const SoundCounter sounds(engine::SoundTable::Load(WorldAudioManager::SoundTablePath()));
    engine::Engine engine;
    engine::ManualClock clock(options.fixedDt);
    std::shared_ptr<AutoPlayer> player = PlugInAutoPlayer(options);
    engine.LoadSceneNow(options.scene ? options.scene->c_str() : scenes::FirstScene());

    RunSummary summary;
    WorstFrame worst;
    while (!engine.quitRequested() && !StopRequested().load()) {
        // The small slack absorbs rounding in summed steps: ten steps of 0.1 add up to
        // 0.9999999999999999, and without it a limit of 1 second would run an eleventh frame. A
        // limit of 0 runs no frame.
        if (options.seconds && engine::Time::realtimeSinceStartup() + 1e-9 >= *options.seconds) break;
        worst.Begin();
        engine.Frame(clock);
        worst.End();
        summary.frames++;
    }
    // The tallies are taken before the quit message goes out, so whatever the game does in answer
    // to it stays out of these figures.
    AddAutoPlayTally(summary, player.get(), options);
    AddOnlineTally(summary, options, worst);
    AddSoundTally(summary, sounds);
    engine.SendApplicationQuit();
    summary.gameSeconds = engine::Time::realtimeSinceStartup();
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}

// The library's default object sorts its keys, so the output is alphabetical whatever the order of
// assignment here.
std::string SummaryJson(const RunSummary& s) {
    nlohmann::json j;
    j["frames"] = s.frames;
    // Microseconds are plenty, and keep sums of frame lengths from printing as 9.999999999.
    j["gameSeconds"] = std::round(s.gameSeconds * 1e6) / 1e6;
    j["wallSeconds"] = s.wallSeconds;
    if (s.online) {
        j["web"] = {{"requests", s.webRequests}, {"failed", s.webFailed}};
        j["worstFrameMs"] = std::round(s.worstFrameMs * 1e3) / 1e3;
    }
    // The sound counts are printed only with a player's tally too, although RunHeadless fills them
    // on every run.
    if (const auto& a = s.autoplay) {
        j["sounds"] = s.sounds;
        j["silentPlays"] = s.silentPlays;
        j["runs"] = a->runs;
        j["crashes"] = a->crashes;
        j["revives"] = a->revives;
        j["gemsSpent"] = a->gemsSpent;
        j["checkpointsPassed"] = a->checkpointsPassed;
        j["levelsWon"] = a->levelsWon;
        // Made an array explicitly, so a run without wins prints [] and not null.
        nlohmann::json wonAt = nlohmann::json::array();
        for (double at : a->levelsWonAt) wonAt.push_back(std::round(at * 1e3) / 1e3);
        j["levelsWonAt"] = wonAt;
        j["escapeBest"] = a->escapeBest;
        j["tutorialDone"] = a->tutorialDone;
        j["tutorialCrashes"] = a->tutorialCrashes;
        j["tutorialPlaces"] = a->tutorialPlaces;
        j["distance"] = std::round(a->distance * 1e3) / 1e3;
        j["score"] = a->score;
        j["kolo"] = a->kolo;
        j["gems"] = a->gems;
        j["koloMeterFills"] = a->koloMeterFills;
        j["totalKolos"] = s.totalKolos;
        j["totalGems"] = s.totalGems;
        j["obstaclesPlaced"] = a->obstaclesPlaced;
        nlohmann::json byLevel = nlohmann::json::object();
        // The index becomes the key and levels without obstacles are left out: counts of 0, 4, 0,
        // 2 print as {"1":4,"3":2}.
        for (std::size_t level = 0; level < a->obstaclesByLevel.size(); ++level) {
            if (a->obstaclesByLevel[level] > 0) byLevel[std::to_string(level)] = a->obstaclesByLevel[level];
        }
        j["obstaclesByLevel"] = byLevel;
        j["throws"] = a->throws;
        j["popUps"] = a->popUps;
        j["prizeBoxes"] = a->prizeBoxes;
        j["prizesClaimed"] = a->prizesClaimed;
        j["prizeKolo"] = a->prizeKolo;
        j["prizeGems"] = a->prizeGems;
        j["drops"] = {{"periodic", a->dropsPeriodic}, {"meterReward", a->dropsMeterReward}, {"onDemand", a->dropsOnDemand}};
        j["poolSizes"] = s.poolSizes;
        j["sceneObjects"] = s.sceneObjects;
        j["linksRecorded"] = s.linksRecorded;
        j["look"] = a->looks;
        j["level"] = a->levels;
        // A free run plays no checkpoint of the campaign.
        nlohmann::json checkpoints = nlohmann::json::array();
        // A negative checkpoint becomes null instead of being dropped, so later entries keep their
        // position: 2, -1, 3 prints as [2,null,3].
        for (int c : a->checkpoints) checkpoints.push_back(c >= 0 ? nlohmann::json(c) : nlohmann::json(nullptr));
        j["checkpoint"] = checkpoints;
        j["analyticsEvents"] = s.analyticsEvents;
        j["analyticsSent"] = s.analyticsSent;
        j["consent"] = s.consent;
        j["language"] = s.language;
        j["firstLaunch"] = a->firstLaunch;
        j["missionsArmed"] = s.missionsArmed;
        j["missionsCompleted"] = nlohmann::json(s.missionsCompleted);
        j["movies"] = s.movies;
        j["carriedAway"] = a->carriedAway;
        j["eggDives"] = a->eggDives;
        j["undergroundKolo"] = a->undergroundKolo;
        j["seed"] = s.seed ? nlohmann::json(*s.seed) : nlohmann::json(nullptr);
        j["highScore"] = s.highScore;
        j["highScoreVerified"] = s.highScoreVerified;
        // By kind, the kinds the track can hold only.
        static constexpr std::pair<PowerUp::Type, const char*> kKinds[] = {
            {PowerUp::ENERGY_BAR, "ENERGY_BAR"}, {PowerUp::SHIELD, "SHIELD"}, {PowerUp::KOLO_MAGNET, "KOLO_MAGNET"},
            {PowerUp::LIGHTNING, "LIGHTNING"},   {PowerUp::FIRE, "FIRE"},     {PowerUp::BONE, "BONE"},
            {PowerUp::FEATHER, "FEATHER"},       {PowerUp::EGG, "EGG"},       {PowerUp::DASH_POTION, "DASH_POTION"},
            {PowerUp::KOLO_STACK, "KOLO_STACK"}};
        nlohmann::json taken = nlohmann::json::object();
        // The enum value is the index, so powerUps needs a slot for each kind listed. Kinds never
        // taken are printed with 0, unlike the empty levels above.
        for (const auto& [kind, name] : kKinds) taken[name] = a->powerUps[static_cast<std::size_t>(kind)];
        j["powerUps"] = taken;
    }
    // Without an indent argument dump writes a single line. It throws on text that is not valid
    // UTF-8, so the names put in above must be.
    return j.dump();
}

}  // namespace tovrin::app
