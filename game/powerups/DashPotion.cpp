#include "game/powerups/DashPotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {

void DashPotion::StartKind() {
    animator = GetComponent<engine::Animator>();
    ChooseLane();
}

// The dash is announced before the manager decides: a potion during a dash goes to the stock.
void DashPotion::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other) || IgnoresRepeat()) return;
    PlayPickupSound();
    if (GameManager* manager = gameManager.get()) manager->NotifyDashState(true);
    if (PowerUpManager* powerUps = powerUpManager.get()) powerUps->SetDashActive(true);
    StopMoving();
    Hide();
}

}  // namespace tovrin
