/*
 * Lets a condition restart its mission's objective count; without an owner or an objective tracker
 * nothing happens.
 */
#include "game/missions/MissionCondition.h"

#include "game/missions/Mission.h"

namespace tovrin {

void MissionCondition::Tracker::ResetObjective() {
    Mission* mission = owner.get();
    if (mission && mission->missionObjectiveInstance) mission->missionObjectiveInstance->Reset();
}

}  // namespace tovrin
