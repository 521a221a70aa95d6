/*
 * Ties the tutorial's marker to the checkpoint state and its count to saved progress. Start shows
 * the marker while the checkpoint is not reached. CurrentCount reads the stored fire total anew on
 * each call.
 */
#include "game/tutorial/TrainingCheckPoint.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"

namespace tovrin {

void TrainingCheckPoint::Start() {
    if (engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController)) {
        runManager = controller->GetComponent<GameManager>();
    }
    if (engine::GameObject* shown = marker.get()) shown->SetActive(!isReached);
}

void TrainingCheckPoint::RemapReferences(const engine::CloneMap& map) {
    CheckPoint::RemapReferences(map);
    map.MapAll(marker);
}

void TrainingCheckPoint::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, marker, "no marker: nothing shows where the tutorial checkpoint is");
}

int TrainingCheckPoint::CurrentCount() {
    const PersistentManager* saved = PersistentManager::GetInstance();
    // The inherited currentCount is refreshed too: a stored 40 sets it and is returned, no saved
    // progress gives 0.
    currentCount = saved ? saved->GetFireCollected() : 0;
    return currentCount;
}

}  // namespace tovrin
