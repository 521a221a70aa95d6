/*
 * Ties a tracker to its mission and passes its report on.
 */
#include "game/missions/MissionObjective.h"

#include "game/missions/Mission.h"

namespace tovrin {

void MissionObjective::Tracker::Init(Mission* mission) {
    owner = mission;
    StartTracking();
}

void MissionObjective::Tracker::ReportReached() {
    Mission* mission = owner.get();
    if (!mission || mission->missionObjectiveInstance.get() != this) return;
    mission->OnObjectiveReached();
}

float MissionObjective::Tracker::PercentOf(int count, int amount) {
    // Both counts are converted before the division; in integers 3 of 4 would give 0 instead of
    // 75.
    return static_cast<float>(count) / static_cast<float>(amount) * 100.0f;
}

}  // namespace tovrin
