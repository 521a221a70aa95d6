#pragma once
// An objective asset that counts the magnet switching on and off, up to a target of its own;
// several missions may share one asset, each activation with its own tracker.
#include <cstdint>
#include <memory>

#include "game/missions/MissionObjective.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class CollectMagnetMissionObjective : public MissionObjective {
public:
    class Tracker : public MissionObjective::Tracker, public IMagnetStateListener {
    public:
        void StartTracking() override;
        void UpdateProgress() override;
        void Reset() override;
        void OnMagnetStateChanged(bool on) override;

        int count = 0;
        std::shared_ptr<const CollectMagnetMissionObjective> objective;
    };

    std::shared_ptr<MissionObjective::Tracker> CreateTracker() override;

    int32_t amount = 0;  // the target count
};

}  // namespace tovrin
