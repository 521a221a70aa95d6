/*
 * Turns the runner's first contact into the lightning power, then stops and hides the pick-up.
 */
#include "game/powerups/Lightning.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {
namespace {

const int kPowerUpActive = engine::Animator::StringToHash("PowerUpActive");

}  // namespace

void Lightning::StartKind() {
    animator = GetComponent<engine::Animator>();
    ChooseLane();
}

void Lightning::OnTriggerEnter(engine::Collider& other) {
    // The runner test comes first because IgnoresRepeat marks the pick-up as collected; another
    // collider must not use up that one contact.
    if (!IsRunner(other) || IgnoresRepeat()) return;
    PlayPickupSound();
    if (GameManager* manager = gameManager.get()) manager->NotifyLightningCollected();
    // While lightning already runs, the manager adds one to the stock instead of restarting it.
    if (PowerUpManager* powerUps = powerUpManager.get()) powerUps->SetLightningActive(true);
    StopMoving();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kPowerUpActive);
    Hide();
}

}  // namespace tovrin
