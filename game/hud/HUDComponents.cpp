/*
 * Finds the GameController object once, at start, and keeps its GameManager; if either is missing,
 * the reference is empty and a warning is logged.
 */
#include "game/hud/HUDComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"

namespace tovrin {

void HUDComponents::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (!gameManager) engine::Debug::WarnFor(*this, "no run manager tagged GameController");
}

}  // namespace tovrin
