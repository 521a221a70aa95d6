#pragma once
// The dash potion pick-up: announces the dash, then asks the manager for it.
#include "game/powerups/PowerUp.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class DashPotion : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    float cachedDuration = 0;  // never set
    engine::Ref<engine::Animator> animator;

protected:
    void StartKind() override;
};

}  // namespace tovrin
