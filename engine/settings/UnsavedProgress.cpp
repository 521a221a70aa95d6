/*
 * Keeps one process-wide list of distinct causes, which any thread may change or read, since each
 * function holds the same mutex while it touches the list.
 */
#include "engine/settings/UnsavedProgress.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct UnsavedState {
    std::mutex mutex;
    std::vector<std::string> causes;  // in the order they were first reported
};

// Built on the first call, so reporting works even while other statics are still being set up.
UnsavedState& State() {
    static UnsavedState state;
    return state;
}

}  // namespace

void UnsavedProgress::Report(std::string_view cause) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (std::find(s.causes.begin(), s.causes.end(), cause) == s.causes.end()) s.causes.emplace_back(cause);
}

void UnsavedProgress::Withdraw(std::string_view cause) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.causes, cause);
}

std::vector<std::string> UnsavedProgress::Causes() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The copy is made under the lock, so callers can walk it while others report.
    return s.causes;
}

bool UnsavedProgress::Any() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return !s.causes.empty();
}

void UnsavedProgress::ResetForTests() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.causes.clear();
}

}  // namespace engine
