#pragma once
// The egg pick-up: the runner's listener dives underground.
#include "game/powerups/PowerUp.h"

namespace tovrin {

class Egg : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    float cachedDuration = 0;  // read on contact; kept for the record

protected:
    void StartKind() override;
};

}  // namespace tovrin
