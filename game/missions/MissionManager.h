#pragma once
// Arms the current mission set at every run start, and keeps every tracker it armed for as
// long as it lives: the run manager's lists still hold the earlier runs' trackers.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class MissionSet;

class MissionManager : public engine::Component, public IRunStartedListener {
public:
    MissionManager() = default;
    // A copy arms the same sets; the trackers stay with the original.
    MissionManager(const MissionManager& other);

    void Start() override;
    void OnRunStarted() override;

    // Scene values.
    std::shared_ptr<MissionSet> currentSet;
    std::vector<std::shared_ptr<MissionSet>> missionSets;  // every set the game has; only currentSet is armed

    // State. Every tracker armed here, so none is freed under a list that still holds it.
    std::vector<std::shared_ptr<engine::Object>> armedTrackers;

private:
    engine::LogOnce noSetLog;
};

}  // namespace tovrin
