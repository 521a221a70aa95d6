#pragma once
// The feather pick-up: the runner's listener switches the feather on.
#include "game/powerups/PowerUp.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class Feather : public PowerUp {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    float cachedDuration = 0;  // read on contact; kept for the record
    engine::Ref<engine::Animator> animator;

protected:
    void StartKind() override;
};

}  // namespace tovrin
