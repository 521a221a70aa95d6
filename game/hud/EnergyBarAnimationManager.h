#pragma once
// Plays the energy bar's animation when the Kolo meter takes in an energy pick-up; it sits
// on the meter's own object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class EnergyBarAnimationManager : public engine::Component {
public:
    static const int animateTriggerId;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void Animate();

    // State: the animation controller on the same object.
    engine::Ref<engine::Animator> animator;
};

}  // namespace tovrin
