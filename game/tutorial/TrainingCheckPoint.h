#pragma once
// The tutorial level's checkpoint: no goal of its own (the course is the manager's); its
// count follows the stored fire total and its marker shows until it is reached.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/checkpoints/CheckPoint.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class GameManager;

class TrainingCheckPoint : public CheckPoint {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    void Begin() override {}
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override;

    engine::Ref<engine::GameObject> marker;

private:
    engine::Ref<GameManager> runManager;
};

}  // namespace tovrin
