/*
 * Keeps pending calls in one unsorted list and runs those that have come due when Engine::Frame
 * calls RunDue, after Update and before the routines tick. Scheduling, cancelling and running also
 * adjust the target's invokeCount_, which Component's early returns rely on. Entries hold plain
 * pointers, so the engine cancels a component's calls before deleting it.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Comparing raw bytes works because PackMethod zeroes the buffer before copying the method pointer
// in.
bool DelayedCalls::Same(const Call& c, Component::Thunk thunk, const unsigned char* method) const {
    return c.thunk == thunk && std::memcmp(c.method, method, Component::kMethodSize) == 0;
}

void DelayedCalls::Schedule(Component* target, Component::Thunk thunk, const unsigned char* method, float seconds) {
    Call c;
    c.target = target;
    c.thunk = thunk;
    std::memcpy(c.method, method, Component::kMethodSize);
    // A zero or negative delay is due at once, yet the frame stamp holds it until a later frame.
    c.due = Time::time() + (seconds > 0 ? seconds : 0);
    c.frame = Time::frameCount();
    c.sequence = nextSequence_++;
    calls_.push_back(c);
    target->invokeCount_++;
}

void DelayedCalls::Cancel(Component* target) {
    auto it = std::remove_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.target == target; });
    calls_.erase(it, calls_.end());
    target->invokeCount_ = 0;
}

void DelayedCalls::Cancel(Component* target, Component::Thunk thunk, const unsigned char* method) {
    auto it = std::remove_if(calls_.begin(), calls_.end(),
                             [&](const Call& c) { return c.target == target && Same(c, thunk, method); });
    // Counted before the erase, while the tail from it still spans the matches.
    target->invokeCount_ -= static_cast<int>(calls_.end() - it);
    calls_.erase(it, calls_.end());
}

bool DelayedCalls::Has(const Component* target, Component::Thunk thunk, const unsigned char* method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target == target && Same(c, thunk, method); });
}

void DelayedCalls::RunDue() {
    if (calls_.empty()) return;
    TimeStamp now = Time::time();
    int64_t frame = Time::frameCount();
    // Due calls are copied out, since running them may add to or remove from calls_.
    due_.clear();
    for (const Call& c : calls_) {
        if (c.frame < frame && c.due <= now + kDueSlack) due_.push_back(c);
    }
    if (due_.empty()) return;
    std::sort(due_.begin(), due_.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (const Call& d : due_) {
        // An earlier call may have cancelled this one.
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.sequence == d.sequence; });
        if (it == calls_.end()) continue;
        // Removed before it runs, so a method that schedules itself again adds a fresh entry.
        calls_.erase(it);
        d.target->invokeCount_--;
        d.thunk(d.target, d.method);
    }
}

void DelayedCalls::Clear() {
    for (const Call& c : calls_) c.target->invokeCount_ = 0;
    calls_.clear();
}

}  // namespace engine
