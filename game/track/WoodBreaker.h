#pragma once
// A trigger that stands beside the three-lane chooser on some track segments. It looks up
// the runner's components and the level driver when it starts and keeps them; a contact
// with its trigger has no effect, whatever the collider's tag.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class Level1GameManager;
class PlayerAction;
class PlayerMovement;
class TovrinAnimationManager;

class WoodBreaker : public engine::Component {
public:
    void Start() override;

    // State: found at the start.
    engine::Ref<TovrinAnimationManager> animationManager;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<PlayerAction> playerAction;
    engine::Ref<Level1GameManager> gameManager;
};

}  // namespace tovrin
