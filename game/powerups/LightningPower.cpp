#include "game/powerups/LightningPower.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/track/Obstacle.h"

namespace tovrin {

// A falling obstacle's collider sits on a child, so its obstacle is found further up.
void LightningPower::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* hit = other.gameObject();
    Obstacle* obstacle = nullptr;
    if (hit->CompareTag("Obstacle") || hit->CompareTag("RunningObstacle")) {
        obstacle = hit->GetComponent<Obstacle>();
    } else if (hit->CompareTag("FallingObstacles")) {
        obstacle = hit->GetComponentInParent<Obstacle>();
    }
    if (!obstacle) return;
    obstacle->DestroyObstacle();
    obstacle->AwardBreakPoints();
}

}  // namespace tovrin
