/*
 * Finds the runner and the game controller by tag and keeps four of their components for later
 * use.
 */
#include "game/track/WoodBreaker.h"

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TovrinAnimationManager.h"

namespace tovrin {

void WoodBreaker::Start() {
    // When no object carries the tag, the references it would fill are left untouched, so code
    // that uses them has to test them first.
    if (engine::GameObject* runner = engine::GameObject::FindWithTag(tags::kTovrin)) {
        animationManager = runner->GetComponent<TovrinAnimationManager>();
        playerMovement = runner->GetComponent<PlayerMovement>();
        playerAction = runner->GetComponent<PlayerAction>();
    }
    if (engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController)) {
        gameManager = controller->GetComponent<Level1GameManager>();
    }
}

}  // namespace tovrin
