#pragma once
// Holds the animation controller of a pick-up's effect, so the pick-up finds it on itself.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class PowerUpAnimationManager : public engine::Component {
public:
    static inline const int kShieldActivate = engine::Animator::StringToHash("ShieldActivate");
    static inline const int kShieldDeactivate = engine::Animator::StringToHash("ShieldDeactivate");

    void Start() override { animator = GetComponent<engine::Animator>(); }

    engine::Ref<engine::Animator> animator;
};

}  // namespace tovrin
