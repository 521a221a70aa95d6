#include "game/track/FallingObstacleTriggerListner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace tovrin {
namespace {

// Only the runner's body sets the fall off; its head collider does not.
constexpr const char* kRunnerTag = "Tovrin";

}  // namespace

void FallingObstacleTriggerListner::Awake() { animator = GetComponent<engine::Animator>(); }

void FallingObstacleTriggerListner::RemapReferences(const engine::CloneMap& map) { animator = map.Map(animator); }

void FallingObstacleTriggerListner::OnTriggerEnter(engine::Collider& other) {
    if (hasFallen || !other.gameObject() || !other.gameObject()->CompareTag(kRunnerTag)) return;
    if (engine::Animator* a = animator.get()) a->SetTrigger(kTriggerFallDown);
    hasFallen = true;
}

void FallingObstacleTriggerListner::OnDisable() {
    hasFallen = false;
    if (engine::Animator* a = animator.get()) a->Rebind();
}

}  // namespace tovrin
