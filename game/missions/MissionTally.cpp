/*
 * Keeps one count per mission id in a static map that Expect seeds with zeros and CountCompleted
 * raises.
 */
#include "game/missions/MissionTally.h"

namespace tovrin {

long long MissionTally::armed = 0;
std::map<std::string, int, std::less<>> MissionTally::completed;

void MissionTally::CountCompleted(std::string_view id) {
    // The transparent comparator lets the string_view be looked up without building a std::string.
    if (auto it = completed.find(id); it != completed.end()) {
        ++it->second;
        return;
    }
    completed.emplace(std::string(id), 1);
}

void MissionTally::Expect(std::string_view id) {
    // An id already present keeps its count.
    if (completed.find(id) == completed.end()) completed.emplace(std::string(id), 0);
}

std::map<std::string, int> MissionTally::Completed() {
    std::map<std::string, int> out;
    for (const auto& [id, times] : completed) {
        // Leaves out ids that were only expected and never completed.
        if (times > 0) out.emplace(id, times);
    }
    return out;
}

void MissionTally::Clear() {
    armed = 0;
    completed.clear();
}

}  // namespace tovrin
