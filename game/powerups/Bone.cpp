/*
 * Handles a bone from its setup to its pick-up or removal. StartKind finds the run manager and
 * registers for training steps, contact with the runner announces the bone and hides it, and a
 * training step destroys it.
 */
#include "game/powerups/Bone.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/core/Tags.h"

namespace tovrin {
namespace {

const int kPowerUpActive = engine::Animator::StringToHash("PowerUpActive");

}  // namespace

// The tutorial's list is reached through the tagged run manager, as the tutorial finds it.
void Bone::StartKind() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    // Kept apart from gameManager so that OnDestroy unregisters from the very manager that was
    // registered with.
    trainingList = gameManager;
    if (GameManager* manager = trainingList.get()) manager->AddTrainingStepListener(this);
    animator = GetComponent<engine::Animator>();
    ChooseLane();
}

void Bone::OnDestroy() {
    if (GameManager* manager = trainingList.get()) manager->RemoveTrainingStepListener(this);
}

void Bone::OnTrainingStep() { engine::Destroy(gameObject()); }

void Bone::OnTriggerEnter(engine::Collider& other) {
    // Other colliders and repeated contacts end here, before any sound or notice.
    if (!IsRunner(other) || IgnoresRepeat()) return;
    PlayPickupSound();
    if (GameManager* manager = gameManager.get()) manager->NotifyBoneCollected();
    // The duration is only stored here; the notice above carries no value.
    if (PowerUpManager* powerUps = powerUpManager.get()) cachedDuration = powerUps->GetBoneDuration();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kPowerUpActive);
    StopMoving();
    Hide();
}

}  // namespace tovrin
