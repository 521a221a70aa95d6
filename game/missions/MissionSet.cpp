/*
 * Arms the missions of a set one after another, hands their trackers to the caller's list, and
 * records each completion reported back.
 */
#include "game/missions/MissionSet.h"

#include <string>

#include "engine/core/Log.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionTally.h"

namespace tovrin {

void MissionSet::ActivateAll(std::vector<std::shared_ptr<engine::Object>>* keep) {
    for (std::size_t i = 0; i < missions.size(); ++i) {
        Mission* mission = missions[i].get();
        if (!mission) {
            engine::Debug::LogWarning("MissionSet \"" + name + "\": entry " + std::to_string(i) +
                                      " holds no mission; passed over");
            continue;
        }
        // Set before Activate, so the mission already knows its set when its tracker starts
        // counting.
        mission->missionSet = this;
        mission->Activate();
        // A mission without an objective tracker has nothing to keep, and its condition tracker is
        // then left out as well.
        if (!keep || !mission->missionObjectiveInstance) continue;
        keep->push_back(mission->missionObjectiveInstance);
        if (mission->missionConditionInstance) keep->push_back(mission->missionConditionInstance);
    }
}

void MissionSet::OnMissionCompleted(Mission& completed) {
    // Completion is reported at the error level so it stands out in the game log.
    engine::Debug::LogError("Mission Completed");
    MissionTally::CountCompleted(completed.id);
}

}  // namespace tovrin
