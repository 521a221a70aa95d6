#pragma once
// Why this session's progress may not be on disk at quit: each store reports its causes here, so
// the game can say so once instead of calling a lost session saved.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UnsavedProgress {
public:
    // A cause stays until withdrawn; reporting one again changes nothing.
    static void Report(std::string_view cause);
    // For causes a later success mends (a save that failed and then went through).
    static void Withdraw(std::string_view cause);
    static std::vector<std::string> Causes();
    static bool Any();
    static void ResetForTests();
};

}  // namespace engine
