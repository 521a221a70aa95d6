#pragma once
// The first campaign level: the bones and dash potions, then the escape from the farmer.
// On a first play the tutorial owns the run and starts the level again when it is done.
#include "engine/core/Object.h"
#include "game/levels/CampaignLevel.h"

namespace tovrin {

class TrainingManager;

class LevelOne : public CampaignLevel {
public:
    LevelOne() : CampaignLevel(1) {}

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // State: the tutorial on the same scene object, taken at the first frame.
    engine::Ref<TrainingManager> trainingManager;

protected:
    bool TutorialTakesOver() override;
};

}  // namespace tovrin
