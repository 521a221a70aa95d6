/*
 * Turns hint requests into animator triggers, with the trigger names hashed once into constants.
 * Init has to find the animator before a hint can show.
 */
#include "game/tutorial/TrainingUIAnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tovrin {
namespace {

const int kTrainingJump = engine::Animator::StringToHash("TrainingJump");
const int kTrainingLeft = engine::Animator::StringToHash("TrainingLeft");
const int kTriggerStop = engine::Animator::StringToHash("TriggerStop");

}  // namespace

void TrainingUIAnimationManager::Init() {
    animator = GetComponent<engine::Animator>();
    if (!animator) engine::Debug::WarnFor(*this, "no animator on the hint overlay; no hint shows");
}

void TrainingUIAnimationManager::ShowJumpHint() { Fire(kTrainingJump); }
void TrainingUIAnimationManager::ShowLeftHint() { Fire(kTrainingLeft); }
void TrainingUIAnimationManager::StopHint() { Fire(kTriggerStop); }

// Without an animator the request is dropped silently; the warning comes from Init, so repeated
// hints do not fill the log.
void TrainingUIAnimationManager::Fire(int trigger) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(trigger);
}

}  // namespace tovrin
