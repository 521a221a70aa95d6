#pragma once
// The fire pick-up: the runner's listener switches the fire throwing on.
#include "game/powerups/PowerUp.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class Fire : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    float cachedDuration = 0;  // read on contact; kept for the record
    engine::Ref<engine::Animator> animator;

protected:
    void StartKind() override;
};

}  // namespace tovrin
