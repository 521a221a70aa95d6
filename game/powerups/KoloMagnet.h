#pragma once
// The magnet pick-up. It reacts to every contact; the manager restarts a running magnet.
#include "game/powerups/PowerUp.h"

namespace tovrin {

class KoloMagnet : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tovrin
