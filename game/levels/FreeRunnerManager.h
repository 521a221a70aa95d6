#pragma once
// The free-runner mode: an endless run in one of the three environments with a reward
// power-up chosen before it and the day or night look of the player's clock. The first
// free run of an installation that has not played the tutorial plays the tutorial first.
#include <string>

#include "engine/core/Object.h"
#include "game/levels/Level.h"

namespace tovrin {

class FreeRunnerCheckPoint;
class TrainingManager;

class FreeRunnerManager : public Level {
public:
    // Takes the tutorial, the looks and the mode's checkpoint from its own object.
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // The environment of the next free run, 1 to 3.
    virtual void SetEnvironment(int environment) { this->environment = environment; }
    // Applies the look, then opens the reward choice or runs the tutorial; a null spawner
    // keeps the one given before.
    virtual void BeginRun(PowerUpSpawner* spawner);

    void StartLevel(PowerUpSpawner*) override {}
    void CheckpointCompleted() override {}
    void LevelCompleted() override {}
    DayNightManager::TimeOfDay CurrentTimeOfDay() const override { return DayNightManager::TimeOfDay::Day; }
    CheckPoint* CurrentCheckPoint() const override;
    // Begins the free run with the chosen reward.
    void RestartEscape(int powerUpKind) override;
    // The pools of the environment are built by it.
    int LevelNumber() const override { return environment; }
    bool IsCompleted() const override { return false; }
    std::string AnalyticsName() const override { return "FreeRunner"; }

    int GetEnvironment() const { return environment; }

    // State.
    engine::Ref<TrainingManager> trainingManager;
    engine::Ref<PowerUpSpawner> powerUpSpawner;
    engine::Ref<DayNightManager> dayNightManager;
    int environment = 1;
    engine::Ref<FreeRunnerCheckPoint> freeRunnerCheckPoint;
};

}  // namespace tovrin
