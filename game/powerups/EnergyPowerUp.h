#pragma once
// The energy pick-up: each contact is one more energy event for the Kolo meter.
#include "game/powerups/PowerUp.h"

namespace tovrin {

class EnergyPowerUp : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tovrin
