#pragma once
// Method calls on components after a delay in scaled time (Invoke).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

class DelayedCalls {
public:
    // Room for the calls a busy scene keeps pending, so steady play never grows the lists.
    static constexpr std::size_t kRoom = 512;
    DelayedCalls() {
        calls_.reserve(kRoom);
        due_.reserve(kRoom);
    }

    void Schedule(Component* target, Component::Thunk thunk, const unsigned char* method, float seconds);
    void Cancel(Component* target);
    void Cancel(Component* target, Component::Thunk thunk, const unsigned char* method);
    bool Has(const Component* target, Component::Thunk thunk, const unsigned char* method) const;
    // Runs every call that is due, earliest first.
    void RunDue();
    void Clear();

private:
    struct Call {
        Component* target;
        Component::Thunk thunk;
        unsigned char method[Component::kMethodSize];
        TimeStamp due;
        int64_t frame;
        uint64_t sequence;
    };
    bool Same(const Call& c, Component::Thunk thunk, const unsigned char* method) const;

    std::vector<Call> calls_;
    std::vector<Call> due_;
    uint64_t nextSequence_ = 0;
};

}  // namespace engine
