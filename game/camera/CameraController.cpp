/*
 * Switches the camera between its animator and a scripted follow, driven by the run manager's
 * start and end events. A run start fires the intro trigger and waits; then the animator goes off
 * and isFollowing lets LateUpdate call Follow. A run end cancels a pending wait, hands the camera
 * back to the animator and fires the closing trigger. Follow keeps lastTargetY between frames to
 * tell climbing from falling.
 */
#include "game/camera/CameraController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraAnimationManager.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {
namespace {

// Multipliers on followSpeed; the scene sets followSpeed and the height bands.
struct CameraTuning {
    float introSeconds = 2.5f;   // the animator's intro move, before following takes over
    float climbRate = 10.0f;     // rising in the low and middle bands
    float riseHighRate = 2.0f;   // rising above the upper limit
    float settleRate = 1.0f;     // level or falling in the high and middle bands
    float dropLowRate = 10.0f;   // level or falling to the low band
    float eggMoveRate = 100.0f;  // the dive underground: the camera keeps up at once
};
constexpr CameraTuning kTuning{};

}  // namespace

void CameraController::Start() {
    engine::GameObject* controllerObject = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controllerObject ? controllerObject->GetComponent<GameManager>() : nullptr;
    cameraAnimation = GetComponent<CameraAnimationManager>();
    powerUpManager = controllerObject ? controllerObject->GetComponent<PowerUpManager>() : nullptr;
    if (!target) engine::Debug::ErrorFor(*this, "no target to follow");
    if (!cameraAnimation) {
        engine::Debug::ErrorFor(*this, "no CameraAnimationManager on the camera");
    }
    if (!powerUpManager) {
        engine::Debug::WarnFor(*this, "no PowerUpManager on the \"" + std::string(tags::kGameController) +
                                          "\" object; the egg dive is not followed");
    }
    if (GameManager* gm = gameManager.get()) {
        gm->AddRunEndedListener(this);
        gm->AddRunStartedListener(this);
    } else {
        engine::Debug::ErrorFor(*this, "no run manager on an object tagged \"" + std::string(tags::kGameController) +
                                           "\"; the camera will not follow");
    }
}

// The two managers are left out because Start finds them by tag.
void CameraController::RemapReferences(const engine::CloneMap& map) { map.MapAll(target, cameraAnimation); }

void CameraController::OnRunStarted() {
    // A second start during the wait drops the first intro, so at most one wait is pending.
    StopRoutine(introRoutine);
    introRoutine = StartRoutine(IntroRoutine());
}

void CameraController::OnRunEnded() {
    // An intro still waiting must not switch following back on after the run.
    StopRoutine(introRoutine);
    // IntroRoutine switched it off; it has to be on for the closing move to play, and OnRunStarted
    // counts on it too, as it fires its trigger without enabling the animator.
    SetAnimatorEnabled(true);
    isFollowing = false;
    if (CameraAnimationManager* anim = cameraAnimation.get()) anim->TriggerGameOver();
}

engine::Routine CameraController::IntroRoutine() {
    if (CameraAnimationManager* anim = cameraAnimation.get()) anim->TriggerGameStart();
    co_await engine::WaitForSeconds{kTuning.introSeconds};
    // Off before following starts, or the animator and Follow would both move the camera.
    SetAnimatorEnabled(false);
    isFollowing = true;
}

void CameraController::SetAnimatorEnabled(bool on) {
    if (engine::Animator* a = GetComponent<engine::Animator>()) a->enabled(on);
}

void CameraController::LateUpdate() {
    if (isFollowing) Follow();
}

void CameraController::Follow() {
    engine::GameObject* runner = target.get();
    if (!runner) return;
    engine::Transform* self = transform();
    const engine::Vector3 runnerPosition = runner->transform()->position();

    targetPosition = self->position();
    targetPosition.x = runnerPosition.x;
    // Added to the camera's own height, not the runner's: it shifts the point the height blend
    // below starts from.
    targetPosition.y += offset.y;
    targetPosition.z = offset.z;

    const float h = runnerPosition.y;
    const float dt = engine::Time::deltaTime();
    float goal = 0;
    float rate = 0;
    // Level counts as falling, and a height exactly on lowerLimit depends on the direction: with
    // limits 2 and 5, reaching 2 on the way up aims at middleHeight, resting at 2 aims at
    // lowHeight. At 5 both directions aim at h + highOffset.
    if (h > lastTargetY) {
        if (h < lowerLimit) {
            goal = lowHeight;
            rate = kTuning.climbRate;
        } else if (h < upperLimit) {
            goal = middleHeight;
            rate = kTuning.climbRate;
        } else {
            goal = h + highOffset;
            rate = kTuning.riseHighRate;
        }
    } else {
        if (h >= upperLimit) {
            goal = h + highOffset;
            rate = kTuning.settleRate;
        } else if (h > lowerLimit) {
            goal = middleHeight;
            rate = kTuning.settleRate;
        } else {
            goal = lowHeight;
            rate = kTuning.dropLowRate;
        }
    }
    targetPosition.y = engine::Mathf::Lerp(targetPosition.y, goal, rate * followSpeed * dt);
    lastTargetY = h;

    const bool egg = powerUpManager && powerUpManager->IsEggActive();
    // The height is eased twice, by the blend above and by this one. With followSpeed 2, a 0.02 s
    // frame, offset.y 0 and climbRate 10, the factors are 0.4 and 0.04, so the camera covers 1.6%
    // of the height gap; the egg raises the second factor to 4.
    const float move = (egg ? kTuning.eggMoveRate : 1.0f) * followSpeed * dt;
    self->position(engine::Vector3::Lerp(self->position(), targetPosition, move));
}

}  // namespace tovrin
