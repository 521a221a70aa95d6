/*
 * Turns requests to snap or to be destroyed into animator triggers, with a separate dead flag that
 * lasts until the component is disabled. The animator is looked up in Start; without one, the two
 * Play calls warn once and change nothing.
 */
#include "game/world/CarnivourousPlantManager.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void CarnivourousPlantManager::Start() { plantAnimator = GetComponent<engine::Animator>(); }

// Back in its pool the plant is alive again for its next use.
void CarnivourousPlantManager::OnDisable() { SetDead(false); }

void CarnivourousPlantManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(plantAnimator); }

engine::Animator* CarnivourousPlantManager::AnimatorOrWarn() {
    engine::Animator* animator = plantAnimator.get();
    if (!animator && missingAnimatorLog_.First()) engine::Debug::WarnFor(*this, "no animator; the plant does not move");
    return animator;
}

void CarnivourousPlantManager::PlayEat() {
    if (engine::Animator* animator = AnimatorOrWarn()) animator->SetTrigger(kEatTovrin);
}

void CarnivourousPlantManager::PlayDestroyed() {
    if (engine::Animator* animator = AnimatorOrWarn()) animator->SetTrigger(kDestroy);
    SetDead(true);
}

void CarnivourousPlantManager::SetDead(bool dead) {
    // Reads the reference directly instead of through AnimatorOrWarn, so that OnDisable raises no
    // warning for a plant without an animator.
    if (engine::Animator* animator = plantAnimator.get()) animator->SetBool(kDead, dead);
}

}  // namespace tovrin
