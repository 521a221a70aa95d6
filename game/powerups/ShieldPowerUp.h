#pragma once
// The shield pick-up. It reacts to every contact; the manager restarts a running shield.
#include "game/powerups/PowerUp.h"

namespace tovrin {

class ShieldPowerUp : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tovrin
