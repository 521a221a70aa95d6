#pragma once
// The first campaign level. It reads its place in the campaign from the saved progress
// when it starts; StartLevel begins the run: the checkpoint's drops, run started and the
// speed announced, the world moving, the level's special side obstacle handed to the
// spawner.
#include <string>

#include "engine/core/Object.h"
#include "game/levels/Level.h"

namespace tovrin {

class Obstacle;
class ObstacleSpawner;
class PigeonAnimationManager;

class LevelOne : public Level {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void StartLevel(PowerUpSpawner* spawner) override;
    void CheckpointCompleted() override;
    void LevelCompleted() override;
    DayNightManager::TimeOfDay CurrentTimeOfDay() const override { return timeOfDay; }
    CheckPoint* CurrentCheckPoint() const override { return nullptr; }
    void RestartEscape(int powerUpKind) override;
    int LevelNumber() const override { return 1; }
    bool IsCompleted() const override { return isCompleted; }
    std::string AnalyticsName() const override { return "Level1"; }

    // Checkpoints of the level already passed, as stored.
    int GetCurrentIndex() const { return currentIndex; }

    // Scene values.
    engine::Ref<ObstacleSpawner> obstacleSpawner;
    engine::Ref<Obstacle> specialObstacle;
    // How many checkpoints the level has; the stored index never passes it.
    int checkPointCount = 3;
    // The look of the level's runs, until its checkpoints carry their own.
    DayNightManager::TimeOfDay timeOfDay = DayNightManager::TimeOfDay::Day;
    // References the scene sets: the pigeon that flies after each look is applied.
    engine::Ref<PigeonAnimationManager> dayPigeon;
    engine::Ref<PigeonAnimationManager> nightPigeon;

private:
    void BeginRun();
    // The look of the level (its colours as level 1), then that look's pigeon takes off.
    void ApplyLook();

    engine::Ref<PowerUpSpawner> powerUpSpawner;
    bool isCompleted = false;
    int currentIndex = 0;
};

}  // namespace tovrin
