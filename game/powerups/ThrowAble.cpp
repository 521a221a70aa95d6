#include "game/powerups/ThrowAble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {

void ThrowAble::OnEnable() {
    CancelInvoke();
    if (!speedRead_) {
        GameManager* manager = GameManager::instance.get();
        if (PowerUpManager* powerUps = manager ? manager->GetComponent<PowerUpManager>() : nullptr) {
            forwardSpeed = powerUps->GetThrowSpeed();
            speedRead_ = true;
        }
    }
    Launch();
}

// Every throw starts level; only the forward speed carries over.
void ThrowAble::Launch() { velocity = engine::Vector3(0, 0, forwardSpeed); }

void ThrowAble::FixedUpdate() {
    velocity.y -= fallStep;
    engine::Transform* t = transform();
    t->position(t->position() + t->rotation() * (velocity * engine::Time::deltaTime()));
}

}  // namespace tovrin
