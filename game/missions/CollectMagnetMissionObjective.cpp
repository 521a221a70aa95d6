#include "game/missions/CollectMagnetMissionObjective.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace tovrin {

std::shared_ptr<MissionObjective::Tracker> CollectMagnetMissionObjective::CreateTracker() {
    auto tracker = std::allocate_shared<Tracker>(engine::PoolAllocator<Tracker>{});
    tracker->objective = std::static_pointer_cast<const CollectMagnetMissionObjective>(shared_from_this());
    return tracker;
}

void CollectMagnetMissionObjective::Tracker::StartTracking() {
    engine::Debug::LogDebug("CollectMagnetMissionObjective: tracking the magnet");
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Debug::LogWarning("CollectMagnetMissionObjective: no run manager; this mission counts nothing");
        return;
    }
    manager->AddMagnetStateListener(this);
}

void CollectMagnetMissionObjective::Tracker::UpdateProgress() { progress = PercentOf(count, objective->amount); }

// Progress keeps its last value until the next count.
void CollectMagnetMissionObjective::Tracker::Reset() { count = 0; }

void CollectMagnetMissionObjective::Tracker::OnMagnetStateChanged(bool) {
    // The line is built only when someone reads debug lines: a counted pick-up takes nothing from the heap.
    if (engine::Debug::DebugEnabled()) {
        engine::Debug::LogDebug("CollectMagnetMissionObjective: magnet event " + std::to_string(count + 1) + " of " +
                                std::to_string(objective->amount));
    }
    ++count;
    UpdateProgress();
    if (count == objective->amount) ReportReached();
}

}  // namespace tovrin
