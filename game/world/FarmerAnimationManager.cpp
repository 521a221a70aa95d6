/*
 * Builds the farmer's state machine and fires its triggers. Start finds the animator and joins the
 * run manager's run-started list, through which OnRunStarted later sets the farmer running;
 * OnDestroy leaves that list. Without an animator both Play calls do nothing.
 */
#include "game/world/FarmerAnimationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace tovrin {

std::shared_ptr<const engine::AnimatorController> FarmerAnimationManager::FarmerStates() {
    // The function-local static runs the lambda on the first call only; later calls return the
    // same controller, which is const so that no user can change it for the others.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Farmer");
        // The two trigger names must match the strings hashed into kStartGame and kCarryAway, or
        // the Play calls would address triggers this controller does not have.
        c->AddTrigger("StartGame");
        c->AddTrigger("CarryAway");
        c->AddState("Idle", 1.0f, true);
        c->AddState("Running", 0.8f, true);
        c->AddState("CarryingAway", 1.5f, true);
        c->AddTransition("Idle", "Running").If("StartGame");
        // The any-state transition lets the carry-away begin from Idle as well as Running. No
        // transition leads back out of CarryingAway.
        c->AddAnyStateTransition("CarryingAway").If("CarryAway");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void FarmerAnimationManager::Start() {
    animator = GetComponent<engine::Animator>();
    if (!animator) engine::Debug::LogWarning("FarmerAnimationManager on " + gameObject()->name() + ": no animator; the farmer stands still");
    gameManager = GameManager::instance.get();
    if (GameManager* gm = gameManager.get()) {
        gm->AddRunStartedListener(this);
    } else {
        engine::Debug::LogWarning("FarmerAnimationManager: no run manager; the farmer does not set off with the run");
    }
}

// A farmer destroyed at the start of another level leaves the list at once.
void FarmerAnimationManager::OnDestroy() {
    if (GameManager* gm = GameManager::instance.get()) gm->RemoveRunStartedListener(this);
}

void FarmerAnimationManager::OnRunStarted() { PlayStartGame(); }

void FarmerAnimationManager::PlayStartGame() {
    if (engine::Animator* a = animator.get()) a->SetTrigger(kStartGame);
}

void FarmerAnimationManager::PlayCarryAway() {
    if (engine::Animator* a = animator.get()) a->SetTrigger(kCarryAway);
}

}  // namespace tovrin
