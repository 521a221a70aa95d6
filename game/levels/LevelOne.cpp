#include "game/levels/LevelOne.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/PersistentManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/PowerUpSpawner.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleSpawner.h"
#include "game/world/PigeonAnimationManager.h"

namespace tovrin {
namespace {

struct LevelOneTuning {
    int levelNumber = 1;  // what "LevelsComplete" becomes when the level is won
};
constexpr LevelOneTuning kTuning{};

}  // namespace

void LevelOne::Start() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) {
        engine::Debug::LogWarning("LevelOne: no saved progress; the level starts from its first checkpoint");
        return;
    }
    isCompleted = saved->GetLevelsComplete() > 0;
    currentIndex = saved->GetLevel1CheckPoint();
}

void LevelOne::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(obstacleSpawner, specialObstacle, dayPigeon, nightPigeon, powerUpSpawner);
}

void LevelOne::StartLevel(PowerUpSpawner* spawner) {
    if (spawner) powerUpSpawner = spawner;
    ApplyLook();
    BeginRun();
}

void LevelOne::ApplyLook() {
    const bool day = timeOfDay == DayNightManager::TimeOfDay::Day;
    if (auto* look = GetComponent<DayNightManager>()) {
        if (day) {
            look->SetDay(LevelNumber());
        } else {
            look->SetNight(LevelNumber());
        }
    } else {
        engine::Debug::LogWarning("LevelOne: no DayNightManager beside it; the scene keeps its look");
    }
    if (PigeonAnimationManager* pigeon = (day ? dayPigeon : nightPigeon).get()) {
        pigeon->StartFlight();
    } else {
        engine::Debug::LogWarning(std::string("LevelOne: no ") + (day ? "day" : "night") + " pigeon set; none flies");
    }
}

void LevelOne::RestartEscape(int /*powerUpKind*/) { BeginRun(); }

void LevelOne::BeginRun() {
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Debug::LogError("LevelOne: no run manager; the run cannot begin");
        return;
    }
    manager->NotifyRunStarted();
    manager->NotifySpeedChanged();
    if (auto* driver = dynamic_cast<Level1GameManager*>(manager)) driver->StartActiveMover();
    if (ObstacleSpawner* spawner = obstacleSpawner.get()) {
        spawner->SetSpecialObstacle(specialObstacle.get());
    } else {
        engine::Debug::LogWarning("LevelOne: no obstacle spawner set; the special side obstacle is not handed over");
    }
}

void LevelOne::CheckpointCompleted() {
    if (currentIndex < checkPointCount) ++currentIndex;
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetLevel1CheckPoint(currentIndex);
}

void LevelOne::LevelCompleted() {
    isCompleted = true;
    PersistentManager* saved = PersistentManager::GetInstance();
    if (!saved) {
        engine::Debug::LogWarning("LevelOne: no saved progress; the completed level is not kept");
        return;
    }
    saved->SetLevelsComplete(kTuning.levelNumber);
    saved->UnlockLevel2();
}

}  // namespace tovrin
