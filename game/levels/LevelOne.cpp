/*
 * Hands the first level's run to the tutorial while that is unfinished: TutorialTakesOver answers
 * true only once it has started the training.
 */
#include "game/levels/LevelOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/tutorial/TrainingManager.h"

namespace tovrin {

void LevelOne::Start() {
    CampaignLevel::Start();
    // A reference that is already set is kept; only an empty one is looked up.
    if (!trainingManager) trainingManager = GetComponent<TrainingManager>();
}

void LevelOne::RemapReferences(const engine::CloneMap& map) {
    CampaignLevel::RemapReferences(map);
    map.MapAll(trainingManager);
}

bool LevelOne::TutorialTakesOver() {
    TrainingManager* training = trainingManager.get();
    if (!training) {
        engine::Debug::WarnFor(*this, "no TrainingManager beside it; the tutorial is skipped");
        return false;
    }
    if (training->IsTrainingDone()) return false;
    // Without a GameManager both notices are skipped, yet the training still starts.
    if (GameManager* manager = GameManager::instance.get()) {
        manager->NotifyRunStarted();
        manager->NotifySpeedChanged();
    }
    training->StartTraining();
    return true;
}

}  // namespace tovrin
