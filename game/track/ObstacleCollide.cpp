/*
 * Reacts only to the runner's tag, showing the bump before the collider goes off.
 */
#include "game/track/ObstacleCollide.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "game/core/Tags.h"
#include "game/player/PlayerMovement.h"

namespace tovrin {

void ObstacleCollide::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(tags::kTovrin)) return;
    if (auto* movement = collision.gameObject->GetComponent<PlayerMovement>()) movement->ShowCollision();
    // Also reached when the tagged object has no PlayerMovement: the tag alone decides.
    if (auto* solid = GetComponent<engine::MeshCollider>()) solid->enabled(false);
}

}  // namespace tovrin
