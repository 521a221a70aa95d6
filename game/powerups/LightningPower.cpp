#include "game/powerups/LightningPower.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/track/Obstacle.h"
#include "game/core/Tags.h"

namespace tovrin {

// A falling obstacle's collider sits on a child, so its obstacle is found further up.
void LightningPower::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* hit = other.gameObject();
    Obstacle* obstacle = nullptr;
    if (hit->CompareTag(tags::kObstacle) || hit->CompareTag(tags::kRunningObstacle)) {
        obstacle = hit->GetComponent<Obstacle>();
    } else if (hit->CompareTag(tags::kFallingObstacles)) {
        obstacle = hit->GetComponentInParent<Obstacle>();
    }
    if (!obstacle) return;
    obstacle->DestroyObstacle();
    obstacle->AwardBreakPoints();
}

}  // namespace tovrin
