#pragma once
// The counted base of every pick-up objective: its tracker counts events up to `amount` and
// reports once, when the count equals it.
#include <cstdint>
#include <memory>

#include "game/missions/MissionObjective.h"

namespace tovrin {

class PowerUpPickupObjective : public MissionObjective {
public:
    class Tracker : public MissionObjective::Tracker {
    public:
        void UpdateProgress() override;
        void Reset() override;
        // Equality only: a count past the target never reports again until a reset.
        void Increment();

        int count = 0;
        std::shared_ptr<const PowerUpPickupObjective> objective;
    };

    int32_t amount = 0;  // the target count
};

}  // namespace tovrin
