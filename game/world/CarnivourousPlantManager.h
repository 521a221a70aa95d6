#pragma once
// The carnivorous plant obstacle's own animator: it snaps at the runner, and its destroy
// animation leaves it dead until it goes back to its pool.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace tovrin {

class CarnivourousPlantManager : public engine::Component {
public:
    static inline const int kDestroy = engine::Animator::StringToHash("Destroy");
    static inline const int kEatTovrin = engine::Animator::StringToHash("EatTovrin");
    static inline const int kDead = engine::Animator::StringToHash("Dead");

    void Start() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void PlayEat();
    void PlayDestroyed();
    // Only when the plant has its animator.
    void SetDead(bool dead);

    // Found on the first frame: the animator on the plant's own object.
    engine::Ref<engine::Animator> plantAnimator;

private:
    engine::Animator* AnimatorOrWarn();

    engine::LogOnce missingAnimatorLog_;
};

}  // namespace tovrin
