/*
 * Builds the camera's state machine in code and fires the two triggers that drive it. Callers fire
 * only GameStart and GameOver; Intro then passes into Following and Closing into Menu by exit
 * time. The controller is built at the first request and shared after that.
 */
#include "game/camera/CameraAnimationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tovrin {
namespace {

// Clip lengths of the camera's moves, in seconds; the intro fits the controller's wait.
struct CameraAnimationTuning {
    float menuClip = 4.0f;
    // CameraController.cpp switches the animator off 2.5 s after the GameStart trigger, so a
    // longer clip here would be cut short.
    float introClip = 2.5f;
    float followClip = 1.0f;
    float closingClip = 2.0f;
};
constexpr CameraAnimationTuning kTuning{};

std::shared_ptr<const engine::AnimatorController> BuildCameraController() {
    auto c = std::make_shared<engine::AnimatorController>("Camera");
    c->AddTrigger("GameStart");
    c->AddTrigger("GameOver");
    c->AddState("Menu", kTuning.menuClip, true);
    c->AddState("Intro", kTuning.introClip);
    // Where the intro leaves the camera; the scripted follow moves it from there.
    c->AddState("Following", kTuning.followClip, true);
    c->AddState("Closing", kTuning.closingClip);
    c->AddAnyStateTransition("Intro").If("GameStart");
    // Taken from any state, so a run that ends during the intro still goes to Closing.
    c->AddAnyStateTransition("Closing").If("GameOver");
    c->AddTransition("Intro", "Following").ExitTime(1);
    c->AddTransition("Closing", "Menu").ExitTime(1);
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CameraAnimationManager::CameraController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = BuildCameraController();
    return controller;
}

void CameraAnimationManager::Start() {
    animator = GetComponent<engine::Animator>();
    if (!animator) engine::Debug::ErrorFor(*this, "no Animator on the object");
}

// Looks again while the reference is empty, so a trigger fired before Start still finds the
// Animator; with none on the object the trigger is dropped.
engine::Animator* CameraAnimationManager::TargetAnimator() {
    if (!animator) animator = GetComponent<engine::Animator>();
    return animator.get();
}

void CameraAnimationManager::TriggerGameStart() {
    if (engine::Animator* a = TargetAnimator()) a->SetTrigger(kGameStart);
}

void CameraAnimationManager::TriggerGameOver() {
    if (engine::Animator* a = TargetAnimator()) a->SetTrigger(kGameOver);
}

}  // namespace tovrin
