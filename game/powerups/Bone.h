#pragma once
// The bone pick-up: the runner's listener switches the bone throwing on. The tutorial's
// retry removes bones laid for a training step.
#include "engine/core/Object.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/PowerUp.h"

namespace engine {
class Animator;
}

namespace tovrin {

class Bone : public PowerUp, public ITrainingStepListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
    // Destroys the bone.
    void OnTrainingStep() override;

    float cachedDuration = 0;  // read on contact; kept for the record
    engine::Ref<engine::Animator> animator;

protected:
    void StartKind() override;

private:
    engine::Ref<GameManager> trainingList;
};

}  // namespace tovrin
