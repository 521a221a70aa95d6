#include "game/track/WoodBreaker.h"

#include "engine/core/GameObject.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TovrinAnimationManager.h"

namespace tovrin {
namespace {

struct WoodBreakerTuning {
    const char* runnerTag = "Tovrin";
    const char* runManagerTag = "GameController";
};
constexpr WoodBreakerTuning kTuning{};

}  // namespace

void WoodBreaker::Start() {
    if (engine::GameObject* runner = engine::GameObject::FindWithTag(kTuning.runnerTag)) {
        animationManager = runner->GetComponent<TovrinAnimationManager>();
        playerMovement = runner->GetComponent<PlayerMovement>();
        playerAction = runner->GetComponent<PlayerAction>();
    }
    if (engine::GameObject* controller = engine::GameObject::FindWithTag(kTuning.runManagerTag)) {
        gameManager = controller->GetComponent<Level1GameManager>();
    }
}

}  // namespace tovrin
