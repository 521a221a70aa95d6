#include "game/tutorial/ScaffoldingAnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace tovrin {
namespace {

const int kZoomInOut = engine::Animator::StringToHash("ZoomInOut");

}  // namespace

void ScaffoldingAnimationManager::PlayZoomInOut() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kZoomInOut);
}

}  // namespace tovrin
