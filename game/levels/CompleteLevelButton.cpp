/*
 * Finds the run manager by tag in Start, registers for the run's end, and on a click completes the
 * level and clears the saved escape distance. Start has to run before a click can do anything.
 */
#include "game/levels/CompleteLevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"

namespace tovrin {

void CompleteLevelButton::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    // Stays null when no object has the tag or the object has no GameManager; onClick checks for
    // that.
    mGameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (GameManager* manager = mGameManager.get()) {
        manager->AddRunEndedListener(this);
    } else {
        engine::Debug::WarnFor(*this, "no run manager on \"GameController\"; the button completes nothing");
    }
}

void CompleteLevelButton::onClick() {
    GameManager* manager = mGameManager.get();
    if (!manager) {
        if (missingLog.First()) engine::Debug::WarnFor(*this, "no run manager; the level is not completed");
        return;
    }
    manager->CompleteLevel();
    // The escape is won: the next escape of the campaign starts its distance from nothing.
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetDistanceRunOnEscape(0);
}

// Deactivates the whole object, so something else must activate it again.
void CompleteLevelButton::OnRunEnded() { gameObject()->SetActive(false); }

}  // namespace tovrin
