#pragma once
// A small track for the track's tests: the run manager's object (a level driver that
// records game overs, and a power-up manager that records the calls it gets), the
// spawner's object, the points pop-up and the world audio, plus object templates.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/hud/BreakScore.h"
#include "game/levels/Level.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/track/ObstacleSpawner.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {

class TestLevel : public tovrin::Level {
public:
    void StartLevel(tovrin::PowerUpSpawner*) override {}
    void CheckpointCompleted() override {}
    void LevelCompleted() override {}
    tovrin::DayNightManager::TimeOfDay CurrentTimeOfDay() const override {
        return tovrin::DayNightManager::TimeOfDay::Day;
    }
    tovrin::CheckPoint* CurrentCheckPoint() const override { return nullptr; }
    void RestartEscape(int) override {}
    int LevelNumber() const override { return number; }
    bool IsCompleted() const override { return false; }
    std::string AnalyticsName() const override { return "test level"; }

    int number = 1;
};

// The real level driver's scoring, with game overs recorded instead of played out.
class RecordingLevelDriver : public tovrin::Level1GameManager {
public:
    void Start() override {}
    void GameOver(bool caught) override { gameOvers.push_back(caught); }
    tovrin::Level* GetCurrentLevel() const override { return level.get(); }
    void EnterState(RunState state) { SetRunState(state); }

    engine::Ref<tovrin::Level> level;
    std::vector<bool> gameOvers;
};

// The real power-up manager, with a journal of the calls that switch things.
class WatchedPowerUps : public tovrin::PowerUpManager {
public:
    struct Call {
        std::string what;
        double gameTime;
    };
    void SetShieldActive(bool on) override {
        Record(on ? "shield on" : "shield off");
        PowerUpManager::SetShieldActive(on);
    }
    void SetBoneActive(bool on) override {
        Record(on ? "bone on" : "bone off");
        PowerUpManager::SetBoneActive(on);
    }
    void SetFireActive(bool on) override {
        Record(on ? "fire on" : "fire off");
        PowerUpManager::SetFireActive(on);
    }
    // Fixed values for the throwing modes instead of the upgrade tables.
    float GetBoneDuration() override { return timedSeconds ? *timedSeconds : PowerUpManager::GetBoneDuration(); }
    float GetFireDuration() override { return timedSeconds ? *timedSeconds : PowerUpManager::GetFireDuration(); }
    float GetThrowSpeed() override { return throwSpeed ? *throwSpeed : PowerUpManager::GetThrowSpeed(); }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }

    std::vector<Call> calls;
    std::optional<float> timedSeconds;
    std::optional<float> throwSpeed;

private:
    void Record(std::string what) { calls.push_back({std::move(what), engine::Time::time()}); }
};

class TrackScene : public testing_support::SceneFixture {
protected:
    // Inside a build: the run manager's object, the spawner's object, the pop-up and the audio.
    void MakeTrackServices(bool withSpawner = true) {
        auto* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        driver = controller->AddComponent<RecordingLevelDriver>();
        powerUps = controller->AddComponent<WatchedPowerUps>();
        level = Make("Level")->AddComponent<TestLevel>();
        driver->level = level;
        if (withSpawner) {
            auto* spawnerObject = Make("ObstacleSpawner");
            spawnerObject->tag(tovrin::tags::kObstacleSpawner);
            spawner = spawnerObject->AddComponent<tovrin::ObstacleSpawner>();
        }
        popUp = Make("BreakScore")->AddComponent<tovrin::BreakScore>();
        audio = Make("WorldAudio")->AddComponent<tovrin::WorldAudioManager>();
    }

    // An inactive object template carrying one component of T.
    template <class T>
    static T* Template(const std::string& name, std::string_view tag = tovrin::tags::kUntagged) {
        auto* object = engine::GameObject::CreateTemplate(name);
        object->tag(tag);
        return object->template AddComponent<T>();
    }

    RecordingLevelDriver* driver = nullptr;
    WatchedPowerUps* powerUps = nullptr;
    TestLevel* level = nullptr;
    tovrin::ObstacleSpawner* spawner = nullptr;
    tovrin::BreakScore* popUp = nullptr;
    tovrin::WorldAudioManager* audio = nullptr;
};

}  // namespace tovrin_test
