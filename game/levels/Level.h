#pragma once
// Base of the campaign levels and the free-runner mode: what the run manager, the
// checkpoints and the pools ask of the level being played.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/DayNightManager.h"

namespace tovrin {

class CheckPoint;
class GUIManager;
class PigeonAnimationManager;
class PowerUpSpawner;

class Level : public engine::Component {
public:
    // Starts or resumes this run of the level; a null spawner keeps the one given before.
    virtual void StartLevel(PowerUpSpawner* spawner) = 0;
    virtual void CheckpointCompleted() = 0;
    virtual void LevelCompleted() = 0;
    virtual DayNightManager::TimeOfDay CurrentTimeOfDay() const = 0;
    // Null while the level has no checkpoint to play.
    virtual CheckPoint* CurrentCheckPoint() const = 0;
    // Begins the escape run with the power-up kind chosen on the options panel.
    virtual void RestartEscape(int powerUpKind) = 0;
    // 1 to 3; the free runner answers with its environment.
    virtual int LevelNumber() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual std::string AnalyticsName() const = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    // Scene value: the distance the level's escape run must reach (also shown on level select).
    int escapeDistance = 0;

    // References the scene sets: the pigeon of each look, the in-run screen whose quit
    // ends the level after its outro.
    engine::Ref<PigeonAnimationManager> dayPigeon;
    engine::Ref<PigeonAnimationManager> nightPigeon;
    engine::Ref<GUIManager> guiManager;
};

}  // namespace tovrin
