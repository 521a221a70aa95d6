/*
 * Turns the runner's contact with the egg into a sound and a notice to the run manager, then stops
 * and hides the egg. A missing manager skips only its own step.
 */
#include "game/powerups/Egg.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {

void Egg::StartKind() { gameManager = GameManager::instance; }

void Egg::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other) || IgnoresRepeat()) return;
    PlayPickupSound();
    if (GameManager* manager = gameManager.get()) manager->NotifyEggCollected();
    if (PowerUpManager* powerUps = powerUpManager.get()) cachedDuration = powerUps->GetEggDuration();
    StopMoving();
    Hide();
}

}  // namespace tovrin
