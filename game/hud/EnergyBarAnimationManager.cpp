/*
 * Start finds the animator on the component's own object, and Animate sets its trigger through an
 * id hashed once from the name; with no animator the call does nothing.
 */
#include "game/hud/EnergyBarAnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace tovrin {

const int EnergyBarAnimationManager::animateTriggerId = engine::Animator::StringToHash("EnergyBarAnimate");

void EnergyBarAnimationManager::Start() { animator = GetComponent<engine::Animator>(); }

void EnergyBarAnimationManager::Animate() {
    if (engine::Animator* a = animator.get()) a->SetTrigger(animateTriggerId);
}

void EnergyBarAnimationManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(animator); }

}  // namespace tovrin
