#pragma once
// The free-runner mode: an endless run in one of the three environments. Until its
// reward choice and look land it begins the run at once: run started and the speed
// announced, the world moving.
#include <string>

#include "engine/core/Object.h"
#include "game/levels/Level.h"

namespace tovrin {

class FreeRunnerManager : public Level {
public:
    void RemapReferences(const engine::CloneMap& map) override;

    virtual void SetEnvironment(int environment) { this->environment = environment; }
    virtual void BeginRun(PowerUpSpawner* spawner);

    void StartLevel(PowerUpSpawner* spawner) override { BeginRun(spawner); }
    void CheckpointCompleted() override {}
    void LevelCompleted() override {}
    DayNightManager::TimeOfDay CurrentTimeOfDay() const override { return DayNightManager::TimeOfDay::Day; }
    CheckPoint* CurrentCheckPoint() const override { return nullptr; }
    void RestartEscape(int /*powerUpKind*/) override {}
    int LevelNumber() const override { return environment; }
    bool IsCompleted() const override { return false; }
    std::string AnalyticsName() const override { return "FreeRunner"; }

    int GetEnvironment() const { return environment; }

private:
    int environment = 1;
    engine::Ref<PowerUpSpawner> powerUpSpawner;
};

}  // namespace tovrin
