#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"
#include "game/missions/MissionTally.h"
#include "game/online/AnalyticsUtils.h"
#include "game/track/ObjectPooler.h"
#include "game/powerups/PowerUp.h"
#include "scenes/GameScenes.h"

namespace tovrin::app {

std::atomic<bool>& StopRequested() {
    static std::atomic<bool> stop{false};
    return stop;
}

std::shared_ptr<AutoPlayer> PlugInAutoPlayer(const AppOptions& options) {
    if (!options.autoplay) return nullptr;
    // Unseeded runs repeat too: the player then starts from a fixed seed of its own.
    constexpr uint32_t kUnseededPlayer = 0x5EED0001u;
    auto player = std::make_shared<AutoPlayer>(options.seed.value_or(kUnseededPlayer), options.autoplaySkill);
    player->SetRevive(options.autoplayRevive);
    player->SetOption(options.autoplayOption.value_or(0));
    player->SetFreeRun(options.autoplayFreeRun.value_or(0));
    engine::InputSystem::Get().AddSource(player);
    return player;
}

void AddAutoPlayTally(RunSummary& summary, AutoPlayer* player, const AppOptions& options) {
    if (!player) return;
    player->Observe();
    summary.autoplay = player->Tally();
    summary.seed = options.seed;
    if (const PersistentManager* saved = PersistentManager::GetInstance()) {
        summary.highScore = saved->GetHighScore();
        summary.highScoreVerified = SharedPreferences::IsHighScoreVerified();
        summary.totalKolos = saved->GetTotalKolos();
        summary.totalGems = saved->GetTotalGems();
    }
    summary.analyticsEvents = AnalyticsUtils::EventCount();
    summary.missionsArmed = MissionTally::Armed();
    summary.missionsCompleted = MissionTally::Completed();
    if (const ObjectPooler* pools = ObjectPooler::Instance()) {
        summary.poolSizes = {{"bone", static_cast<int>(pools->bonePool().instances.size())},
                             {"fire", static_cast<int>(pools->firePool().instances.size())},
                             {"fireAsh", static_cast<int>(pools->fireAshPool().instances.size())}};
    }
    if (const engine::Engine* engine = engine::Engine::TryCurrent()) {
        summary.sceneObjects = static_cast<long long>(engine->objectCount());
    }
}

RunSummary RunHeadless(const AppOptions& options) {
    auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    engine::ManualClock clock(options.fixedDt);
    std::shared_ptr<AutoPlayer> player = PlugInAutoPlayer(options);
    engine.LoadSceneNow(options.scene ? options.scene->c_str() : scenes::FirstScene());

    RunSummary summary;
    while (!engine.quitRequested() && !StopRequested().load()) {
        if (options.seconds && engine::Time::realtimeSinceStartup() + 1e-9 >= *options.seconds) break;
        engine.Frame(clock);
        summary.frames++;
    }
    AddAutoPlayTally(summary, player.get(), options);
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
    if (const auto& a = s.autoplay) {
        j["runs"] = a->runs;
        j["crashes"] = a->crashes;
        j["revives"] = a->revives;
        j["gemsSpent"] = a->gemsSpent;
        j["checkpointsPassed"] = a->checkpointsPassed;
        j["levelsWon"] = a->levelsWon;
        nlohmann::json wonAt = nlohmann::json::array();
        for (double at : a->levelsWonAt) wonAt.push_back(std::round(at * 1e3) / 1e3);
        j["levelsWonAt"] = wonAt;
        j["escapeBest"] = a->escapeBest;
        j["distance"] = std::round(a->distance * 1e3) / 1e3;
        j["score"] = a->score;
        j["kolo"] = a->kolo;
        j["gems"] = a->gems;
        j["koloMeterFills"] = a->koloMeterFills;
        j["totalKolos"] = s.totalKolos;
        j["totalGems"] = s.totalGems;
        j["obstaclesPlaced"] = a->obstaclesPlaced;
        nlohmann::json byLevel = nlohmann::json::object();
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
        j["look"] = a->looks;
        j["level"] = a->levels;
        // A free run plays no checkpoint of the campaign.
        nlohmann::json checkpoints = nlohmann::json::array();
        for (int c : a->checkpoints) checkpoints.push_back(c >= 0 ? nlohmann::json(c) : nlohmann::json(nullptr));
        j["checkpoint"] = checkpoints;
        j["analyticsEvents"] = s.analyticsEvents;
        j["missionsArmed"] = s.missionsArmed;
        j["missionsCompleted"] = nlohmann::json(s.missionsCompleted);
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
        for (const auto& [kind, name] : kKinds) taken[name] = a->powerUps[static_cast<std::size_t>(kind)];
        j["powerUps"] = taken;
    }
    return j.dump();
}

}  // namespace tovrin::app
