/*
 * Pays out a stack of Kolo on the runner's first contact. OnTriggerEnter filters the contacts;
 * Grant itself has no repeat test, so each direct call pays again.
 */
#include "game/powerups/KoloStack.h"

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {

void KoloStack::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other) || IgnoresRepeat()) return;
    PlayPickupSound();
    Grant();
}

void KoloStack::Grant() {
    PowerUpManager* powerUps = powerUpManager.get();
    // Without a power-up manager the amount is 0, and the event is still raised with it.
    lastAmount = powerUps ? powerUps->GetKoloStackAmount() : 0;
    if (GameManager* manager = gameManager.get()) {
        manager->AddKolo(lastAmount);
        manager->NotifyKoloStackCollected(lastAmount);
    }
    Hide();
}

}  // namespace tovrin
