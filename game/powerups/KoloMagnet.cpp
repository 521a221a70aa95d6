/*
 * On the runner's touch, starts the magnet through PowerUpManager and then hides the pick-up found
 * by GetComponentInParent, whether or not a manager is set.
 */
#include "game/powerups/KoloMagnet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {

void KoloMagnet::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other)) return;
    PlayPickupSound();
    PlayPickupSound();
    if (PowerUpManager* powerUps = powerUpManager.get()) powerUps->SetMagnetActive(true);
    if (PowerUp* pickUp = GetComponentInParent<PowerUp>()) pickUp->Hide();
}

}  // namespace tovrin
