#pragma once
// What a mission counts towards, and the tracker each activation makes of it: the tracker
// hears game events through the run manager and tells its mission when the target is reached.
#include <memory>

#include "engine/core/Object.h"

namespace tovrin {

class Mission;

class MissionObjective : public std::enable_shared_from_this<MissionObjective> {
public:
    // An engine object, so the run manager's lists pass over it once it is gone.
    class Tracker : public engine::Object {
    public:
        // Sets the owner, then subscribes.
        void Init(Mission* mission);
        virtual void StartTracking() = 0;
        virtual void UpdateProgress() = 0;
        virtual void Reset() = 0;
        // Only the tracker of the owner's latest activation is heard: an earlier one may still
        // be counting in the same run, and a completed mission must not complete again in it.
        void ReportReached();

        float progress = 0;  // percent of the target reached; nothing reads it in play
        engine::Ref<Mission> owner;

    protected:
        // In single precision, as the editor shows it; a target of 0 gives infinity.
        static float PercentOf(int count, int amount);
    };

    virtual ~MissionObjective() = default;
    // Objectives live in shared pointers: every tracker keeps the objective it counts for.
    virtual std::shared_ptr<Tracker> CreateTracker() = 0;
};

}  // namespace tovrin
