/*
 * Plays the sound, notifies the run manager and hides on contact with the runner, with no check
 * for repeats.
 */
#include "game/powerups/EnergyPowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"

namespace tovrin {

void EnergyPowerUp::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other)) return;
    PlayPickupSound();
    if (GameManager* manager = gameManager.get()) manager->NotifyEnergyCollected();
    Hide();
}

}  // namespace tovrin
