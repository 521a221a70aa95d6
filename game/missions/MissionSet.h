#pragma once
// An ordered list of missions, armed together at every run start; the missions report
// their completion to it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace tovrin {

class Mission;

class MissionSet : public engine::Object {
public:
    // Arms every mission in list order; an empty entry is passed over with a log line. Each
    // tracker armed also goes into `keep`, when given, so that it outlives the activation.
    void ActivateAll(std::vector<std::shared_ptr<engine::Object>>* keep = nullptr);
    void OnMissionCompleted(Mission& completed);

    std::string name;
    std::vector<std::shared_ptr<Mission>> missions;
};

}  // namespace tovrin
