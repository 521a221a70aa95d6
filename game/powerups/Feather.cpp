/*
 * Sets up the feather's lane and animator, then answers the runner's contact with a sound, a
 * notice to the run manager and the pick-up animation before the feather is stopped and hidden.
 */
#include "game/powerups/Feather.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {
namespace {

const int kPowerUpActive = engine::Animator::StringToHash("PowerUpActive");

}  // namespace

void Feather::StartKind() {
    gameManager = GameManager::instance;
    animator = GetComponent<engine::Animator>();
    ChooseLane();
}

void Feather::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other) || IgnoresRepeat()) return;
    PlayPickupSound();
    // Each manager and the animator is optional; a missing one skips its own step, and the feather
    // is still hidden.
    if (GameManager* manager = gameManager.get()) manager->NotifyFeatherCollected();
    if (PowerUpManager* powerUps = powerUpManager.get()) cachedDuration = powerUps->GetFeatherDuration();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kPowerUpActive);
    StopMoving();
    Hide();
}

}  // namespace tovrin
