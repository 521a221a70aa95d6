#include "game/tutorial/TrainingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/player/PlayerMovement.h"

namespace tovrin {

// The tutorial paces the run itself, so the difficulty must not climb under it.
void TrainingManager::Start() {
    gameManager = GameManager::instance;
    if (GameManager* gm = gameManager.get()) gm->StopDifficultyRamp();
    if (!playerMovement) engine::Debug::LogWarning("TrainingManager: no runner movement set; steps move nothing");
}

void TrainingManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(playerMovement); }

void TrainingManager::BeginStep() {
    PlayerMovement* movement = playerMovement.get();
    if (!movement) return;
    movement->SetTrainingLock(true);
    movement->edgeBumpHarmless = true;
}

void TrainingManager::ReleaseRunner() {
    if (PlayerMovement* movement = playerMovement.get()) movement->SetTrainingLock(false);
}

void TrainingManager::EndStep() {
    PlayerMovement* movement = playerMovement.get();
    if (!movement) return;
    movement->SetTrainingLock(false);
    movement->edgeBumpHarmless = false;
}

}  // namespace tovrin

namespace tovrin {

bool TrainingManager::IsTrainingDone() const {
    const PersistentManager* saved = PersistentManager::GetInstance();
    return finishedThisRun || (saved && saved->IsTrainingFinished());
}

void TrainingManager::StartTraining() {
    finishedThisRun = true;
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        saved->MarkTrainingFinished();
    } else {
        engine::Debug::LogWarning("TrainingManager: no saved progress; the tutorial counts as done for this run only");
    }
    StopRoutine(handBackRoutine);
    handBackRoutine = StartRoutine(HandBackRoutine());
}

// Handed back a frame later: the level is still inside its own start when it calls us.
engine::Routine TrainingManager::HandBackRoutine() {
    co_await engine::NextFrame{};
    if (GameManager* gm = GameManager::instance.get(); gm && startedFromFreeRunner) {
        gm->StartFreeRunner(freeRunnerLevel);
    } else if (gm) {
        gm->StartLevel(1);
    }
}

}  // namespace tovrin
