/*
 * Each of the three plays fills the shared animator reference if it is empty and then sets its own
 * trigger, from a hash computed once at program start.
 */
#include "game/tutorial/ScaffoldingAnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace tovrin {
namespace {

const int kZoomInOut = engine::Animator::StringToHash("ZoomInOut");
const int kBobbing = engine::Animator::StringToHash("BobbingAnimation");
const int kBobbingSmall = engine::Animator::StringToHash("BobbingSmallAndColorChange");

}  // namespace

void ScaffoldingAnimationManager::PlayZoomInOut() {
    // A failed lookup is not remembered: the trigger is skipped, and the next play searches again.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kZoomInOut);
}

void ScaffoldingAnimationManager::PlayBobbing() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kBobbing);
}

void ScaffoldingAnimationManager::PlayBobbingSmallAndColorChange() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kBobbingSmall);
}

}  // namespace tovrin
