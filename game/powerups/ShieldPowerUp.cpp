/*
 * Ignores contacts by anything but the runner, then plays the sound, turns the manager's shield on
 * and hides the pick-up.
 */
#include "game/powerups/ShieldPowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {

void ShieldPowerUp::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other)) return;
    PlayPickupSound();
    if (PowerUpManager* powerUps = powerUpManager.get()) powerUps->SetShieldActive(true);
    Hide();
}

}  // namespace tovrin
