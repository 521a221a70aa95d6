#pragma once
// The tutorial's hint overlay: fires the jump, lane-change and stop triggers on its own
// animator, which the manager hands it once the overlay is switched on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class TrainingUIAnimationManager : public engine::Component {
public:
    // Must come first: takes the animator of its own object.
    void Init();
    void ShowJumpHint();
    void ShowLeftHint();
    void StopHint();

private:
    void Fire(int trigger);
    engine::Ref<engine::Animator> animator;
};

}  // namespace tovrin
