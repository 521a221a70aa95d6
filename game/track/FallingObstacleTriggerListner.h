#pragma once
// The part of an obstacle that falls once when the runner comes near. The fall itself is
// its animator's clip; a reused obstacle stands upright again.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class FallingObstacleTriggerListner : public engine::Component {
public:
    static inline const int kTriggerFallDown = engine::Animator::StringToHash("TriggerFallDown");

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A destroyed obstacle passes true so it no longer falls.
    void SetHasFallen(bool value) { hasFallen = value; }

    engine::Ref<engine::Animator> animator;
    bool hasFallen = false;
};

}  // namespace tovrin
