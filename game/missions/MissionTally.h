#pragma once
// What the missions did over this launch, for the run summary: activations, and completions
// by mission id. Held in memory only; a relaunch starts from nothing.
#include <map>
#include <string>
#include <string_view>

namespace tovrin {

class MissionTally {
public:
    static void CountArmed() { ++armed; }
    static void CountCompleted(std::string_view id);
    // Room for a mission's completions before play, so completing one takes nothing from the heap.
    static void Expect(std::string_view id);

    static long long Armed() { return armed; }
    // Ids completed at least once, with how often.
    static std::map<std::string, int> Completed();
    static void Clear();

private:
    static long long armed;
    static std::map<std::string, int, std::less<>> completed;
};

}  // namespace tovrin
