#pragma once
// The carnivorous plant obstacle's own animator: its destroy animation leaves it dead.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace tovrin {

class CarnivourousPlantManager : public engine::Component {
public:
    static inline const int kDestroy = engine::Animator::StringToHash("Destroy");
    static inline const int kDead = engine::Animator::StringToHash("Dead");

    void PlayDestroyed();
};

}  // namespace tovrin
