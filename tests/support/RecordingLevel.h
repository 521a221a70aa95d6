#pragma once
// A level that writes what it is asked into a journal and, unless told to wait (an intro, a
// tutorial, an options panel), begins the run the way a campaign level does.
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/levels/FreeRunnerManager.h"
#include "game/levels/Level.h"
#include "game/levels/Level1GameManager.h"

namespace tovrin_test {

class RecordingLevel : public tovrin::Level {
public:
    using TimeOfDay = tovrin::DayNightManager::TimeOfDay;

    void StartLevel(tovrin::PowerUpSpawner* spawner) override {
        Record("start level " + std::to_string(number));
        spawnerGiven = spawner;
        if (beginsRun) BeginRun();
    }
    void BeginRun() {
        tovrin::GameManager* manager = tovrin::GameManager::instance.get();
        manager->NotifyRunStarted();
        manager->NotifySpeedChanged();
        static_cast<tovrin::Level1GameManager*>(manager)->StartActiveMover();
    }
    void CheckpointCompleted() override { Record("checkpoint completed"); }
    void LevelCompleted() override { Record("level completed"); }
    TimeOfDay CurrentTimeOfDay() const override { return timeOfDay; }
    tovrin::CheckPoint* CurrentCheckPoint() const override { return checkPoint; }
    void RestartEscape(int kind) override { Record("restart escape " + std::to_string(kind)); }
    int LevelNumber() const override { return number; }
    bool IsCompleted() const override { return false; }
    std::string AnalyticsName() const override { return "Level" + std::to_string(number); }

    int number = 1;
    TimeOfDay timeOfDay = TimeOfDay::Day;
    bool beginsRun = true;
    tovrin::PowerUpSpawner* spawnerGiven = nullptr;
    tovrin::CheckPoint* checkPoint = nullptr;
    std::vector<std::string>* journal = nullptr;

private:
    void Record(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// The free-runner mode, writing its set-up into the same kind of journal; it begins no run.
class RecordingFreeRunner : public tovrin::FreeRunnerManager {
public:
    using TimeOfDay = tovrin::DayNightManager::TimeOfDay;

    void SetEnvironment(int environment) override {
        FreeRunnerManager::SetEnvironment(environment);
        if (journal) journal->push_back("set environment " + std::to_string(environment));
    }
    void BeginRun(tovrin::PowerUpSpawner* spawner) override {
        spawnerGiven = spawner;
        if (journal) journal->push_back("begin free run");
    }
    TimeOfDay CurrentTimeOfDay() const override { return timeOfDay; }

    TimeOfDay timeOfDay = TimeOfDay::Day;
    tovrin::PowerUpSpawner* spawnerGiven = nullptr;
    std::vector<std::string>* journal = nullptr;
};

}  // namespace tovrin_test
