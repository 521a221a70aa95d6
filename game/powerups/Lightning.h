#pragma once
// The lightning pick-up: switches the obstacle breaker on through the manager.
#include "game/powerups/PowerUp.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class Lightning : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    float cachedDuration = 0;  // never set
    engine::Ref<engine::Animator> animator;

protected:
    void StartKind() override;
};

}  // namespace tovrin
