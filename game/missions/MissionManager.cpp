/*
 * Subscribes to the run manager once in Start, then arms currentSet at each run start it is told
 * of.
 */
#include "game/missions/MissionManager.h"

#include "game/core/GameManager.h"
#include "game/missions/MissionSet.h"

namespace tovrin {

// armedTrackers starts empty and noSetLog starts fresh, so the copy gives its own warning when it
// has no set.
MissionManager::MissionManager(const MissionManager& other)
    : engine::Component(other), currentSet(other.currentSet), missionSets(other.missionSets) {}

void MissionManager::Start() {
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Debug::WarnFor(*this, "no run manager in the scene; no mission is armed");
        return;
    }
    manager->AddRunStartedListener(this);
}

void MissionManager::OnRunStarted() {
    MissionSet* set = currentSet.get();
    if (!set) {
        if (noSetLog.First()) engine::Debug::WarnFor(*this, "no current mission set; no mission is armed");
        return;
    }
    // The list only grows: each run adds its trackers behind those of earlier runs.
    set->ActivateAll(&armedTrackers);
}

}  // namespace tovrin
