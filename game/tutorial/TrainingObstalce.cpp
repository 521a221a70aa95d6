/*
 * Sorts contacts into a crash or a break. The runner's contact starts the manager's crash routine,
 * or calls Break under a shield or dash; a throwable's contact calls Break and switches the
 * throwable off. The hit flag is raised by the first contact that counts and is not cleared here,
 * so an obstacle reacts once.
 */
#include "game/tutorial/TrainingObstalce.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/hud/BreakScore.h"
#include "game/player/PlayerMovement.h"
#include "game/powerups/PowerUpManager.h"
#include "game/track/ObstacleAnimationManager.h"
#include "game/tutorial/TrainingManager.h"

namespace tovrin {
namespace {

struct Tuning {
    float brokenSeconds = 2.5f;
    int breakPoints = 100;
};
constexpr Tuning kTuning;

}  // namespace

void TrainingObstalce::Start() { Setup(); }

void TrainingObstalce::Setup() {
    if (setUp) return;
    setUp = true;
    if (engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController)) {
        powerUpManager = controller->GetComponent<PowerUpManager>();
    }
    obstacleAnimation = GetComponent<ObstacleAnimationManager>();
}

void TrainingObstalce::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(trainingManager, obstacleAnimation, powerUpManager);
}

void TrainingObstalce::OnTriggerEnter(engine::Collider& other) { OnCharacterOrProjectileContact(other); }

void TrainingObstalce::OnCharacterOrProjectileContact(engine::Collider& other) {
    if (hit) return;
    // A contact may come before Start, so the lookups are ensured here too; setUp makes a repeated
    // call return at once.
    Setup();
    engine::GameObject* otherObject = other.gameObject();
    if (!otherObject) return;
    TrainingManager* manager = trainingManager.get();
    if (otherObject->CompareTag(tags::kTovrin)) {
        // A finished course leaves its last obstacle harmless, and one rewind at a time.
        if (manager && (manager->IsTrainingDone() || manager->IsCrashed())) return;
        // Raised after the check above, so a contact ignored during a crash leaves the obstacle
        // able to react later.
        hit = true;
        if (CompareTag(tags::kDryingCloth)) {
            const PlayerMovement* movement = otherObject->GetComponent<PlayerMovement>();
            if (ObstacleAnimationManager* animation = obstacleAnimation.get(); animation && movement) {
                animation->PlayClothAnimation(movement->GetLane());
            }
        }
        const PowerUpManager* powerUps = powerUpManager.get();
        const bool protectedRun = powerUps && (powerUps->IsShieldActive() || powerUps->IsDashActive());
        if (!protectedRun) {
            // Started on the manager because CrashRoutine destroys this obstacle partway and its
            // remaining steps must still run.
            if (manager) manager->StartRoutine(manager->OnObstacleHit(*this));
            return;
        }
        if (obstacleAnimation) Break();
    } else if (otherObject->CompareTag(tags::kThrowable)) {
        hit = true;
        Break();
        otherObject->SetActive(false);
    }
}

void TrainingObstalce::Break() {
    if (ObstacleAnimationManager* animation = obstacleAnimation.get()) animation->PlayDestroyAnimation();
    // The object stays active for 2.5 seconds so the break can be seen; hit is already set by
    // then, so touching the remains does nothing.
    Invoke(&TrainingObstalce::SwitchOff, kTuning.brokenSeconds);
    if (WorldAudioManager* audio = WorldAudioManager::Instance()) audio->PlayObstacleSound();
    if (BreakScore* popUp = BreakScore::Instance()) popUp->Show(gameObject(), kTuning.breakPoints);
}

void TrainingObstalce::SwitchOff() {
    if (ObstacleAnimationManager* animation = obstacleAnimation.get()) animation->ResetAnimations();
    gameObject()->SetActive(false);
}

}  // namespace tovrin
