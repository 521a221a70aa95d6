/*
 * Fires a text trigger when the runner enters and uses fired to hold back repeats until the runner
 * leaves. Other objects neither fire it nor re-arm it.
 */
#include "game/tutorial/TriggerTraining.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace tovrin {
namespace {

const int kTrainingText = engine::Animator::StringToHash("TrainingText");

bool IsRunner(engine::Collider& other) {
    const engine::GameObject* object = other.gameObject();
    return object && object->CompareTag(tags::kTovrin);
}

}  // namespace

void TriggerTraining::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other) || fired) return;
    engine::Animator* animator = textAnimator.get();
    // Returns before fired is set, so an entry while the text is disabled or hidden does not use
    // up the showing; a later enter event can still play it.
    if (!animator || !animator->enabled() || !animator->gameObject()->activeInHierarchy()) return;
    animator->SetTrigger(kTrainingText);
    fired = true;
}

void TriggerTraining::OnTriggerExit(engine::Collider& other) {
    if (IsRunner(other)) fired = false;
}

void TriggerTraining::RemapReferences(const engine::CloneMap& map) { map.MapAll(textAnimator); }

void TriggerTraining::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, textAnimator, "no text animator: the zone plays nothing");
}

}  // namespace tovrin
