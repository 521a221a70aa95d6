#pragma once
// A condition a mission checks when its objective is reached; unmet, the count starts over.
// The game defines no kind of its own.
#include <memory>

#include "engine/core/Object.h"

namespace tovrin {

class Mission;

class MissionCondition {
public:
    class Tracker : public engine::Object {
    public:
        void Init(Mission* mission) { owner = mission; }
        virtual bool IsMet() = 0;
        // For a condition kind that gives up on the current count by itself.
        void ResetObjective();

        engine::Ref<Mission> owner;
    };

    virtual ~MissionCondition() = default;
    virtual std::shared_ptr<Tracker> CreateTracker() = 0;
};

}  // namespace tovrin
