#pragma once
// An obstacle of the tutorial course: a bare hit rewinds the course through its manager;
// with the shield or a dash running, or hit by a projectile, it breaks instead.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class ObstacleAnimationManager;
class PowerUpManager;
class TrainingManager;

class TrainingObstalce : public engine::Component {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnCharacterOrProjectileContact(engine::Collider& other);
    // The break reaction: animation, sound, "+100", switched off a little later.
    void Break();

    // Set on the placed copy by the manager.
    engine::Ref<TrainingManager> trainingManager;

    // State.
    bool hit = false;
    engine::Ref<ObstacleAnimationManager> obstacleAnimation;
    engine::Ref<PowerUpManager> powerUpManager;

private:
    void Setup();
    void SwitchOff();
    bool setUp = false;
};

}  // namespace tovrin
