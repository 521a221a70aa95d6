/*
 * Fires the fall trigger on the runner's first contact and ignores later ones until the object is
 * disabled, which rearms it.
 */
#include "game/track/FallingObstacleTriggerListner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace tovrin {

void FallingObstacleTriggerListner::Awake() { animator = GetComponent<engine::Animator>(); }

void FallingObstacleTriggerListner::RemapReferences(const engine::CloneMap& map) { map.MapAll(animator); }

void FallingObstacleTriggerListner::OnTriggerEnter(engine::Collider& other) {
    if (hasFallen || !other.gameObject() || !other.gameObject()->CompareTag(tags::kTovrin)) return;  // the body only, never the head
    if (engine::Animator* a = animator.get()) a->SetTrigger(kTriggerFallDown);
    hasFallen = true;
}

void FallingObstacleTriggerListner::OnDisable() {
    hasFallen = false;
    // Rebind puts the animator back in its initial state; clearing the flag alone would leave a
    // reused obstacle in its fallen pose.
    if (engine::Animator* a = animator.get()) a->Rebind();
}

}  // namespace tovrin
