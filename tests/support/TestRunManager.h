#pragma once
// A stand-in level driver for run-manager tests: just enough to move the run state and
// to end a level the way the real one does (run state HOME, speed 0, run ended told).
#include "engine/core/Object.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"

namespace tovrin_test {

class TestRunManager : public tovrin::GameManager {
public:
    void EnterState(RunState state) { SetRunState(state); }

    void GameOver(bool) override {}
    void StartLevel(int) override { SetRunState(STARTING); }
    void StartFreeRunner(int) override {}
    void AddKolo() override {}
    void AddKolo(int) override {}
    void AddGem() override {}
    void AddGem(int) override {}
    int GetHighScore() const override { return 0; }
    int GetRunKolo() const override { return 0; }
    int GetDifficultyLevel() const override { return difficulty; }
    void CompleteLevel() override {
        SetRunState(HOME);
        runSpeed = 0;
        NotifySpeedChanged();
        NotifyRunEnded();
    }
    tovrin::DayNightManager::TimeOfDay GetCurrentTimeOfDay() const override {
        return tovrin::DayNightManager::TimeOfDay::Day;
    }
    tovrin::Level* GetCurrentLevel() const override { return currentLevel.get(); }
    void StopDifficultyRamp() override {}
    void SetDifficultyLevel(int level) override { difficulty = level; }

    int difficulty = 1;
    // The level being played, for the panels that hand a choice to it.
    engine::Ref<tovrin::Level> currentLevel;
};

}  // namespace tovrin_test
