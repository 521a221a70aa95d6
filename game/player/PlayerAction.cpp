/*
 * Lets the runner throw projectiles on taps while a bone or fire pick-up is running. Start signs
 * up with the run manager for taps and both pick-ups; a pick-up raises its active flag and starts
 * a timed routine that lowers it again. The two kinds do not start over each other: one collected
 * while the other runs is counted as pending, and the other's routine starts it on ending. OnTap
 * reads the flags to choose the projectile, pose and sound.
 */
#include "game/player/PlayerAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/player/TovrinAnimationManager.h"
#include "game/powerups/PowerUpManager.h"
#include "game/powerups/ThrowAble.h"
#include "game/track/ObjectPooler.h"

namespace tovrin {
namespace {

struct ThrowTuning {
    float throwPoseSeconds = 0.05f;  // the attack pose is held this long after the latest throw
};
constexpr ThrowTuning kTuning{};

}  // namespace

void PlayerAction::Start() {
    animationManager = GetComponent<TovrinAnimationManager>();
    gameManager = GameManager::instance;
    GameManager* manager = gameManager.get();
    if (!manager) {
        engine::Debug::LogWarning("PlayerAction: no run manager; taps and pick-ups will not reach the thrower");
        // Without a manager no listener is added, so neither flag is ever raised through these
        // events.
        return;
    }
    powerUpManager = manager->GetComponent<PowerUpManager>();
    if (!powerUpManager) engine::Debug::LogWarning("PlayerAction: the run manager's object has no power-up manager");
    manager->AddTapListener(this);
    manager->AddBoneCollectedListener(this);
    manager->AddFireCollectedListener(this);
}

void PlayerAction::RemapReferences(const engine::CloneMap& map) { map.MapAll(throwPoint, animationManager); }

// Only taps stop; pick-ups still arrive and their timers run on.
void PlayerAction::StopListeningForTaps() {
    if (GameManager* manager = gameManager.get()) manager->RemoveTapListener(this);
}

void PlayerAction::ListenForTaps() {
    if (GameManager* manager = gameManager.get()) manager->AddTapListener(this);
}

void PlayerAction::OnTap(int /*tapCount*/) {
    if (!boneActive && !fireActive) return;
    // Strictly later: after a throw at 10.0 with a cooldown of 0.5, a tap at exactly 10.5 is still
    // dropped.
    if (!(engine::Time::time() > nextThrowTime)) return;

    ObjectPooler* pools = ObjectPooler::Instance();
    ThrowAble* projectile = nullptr;
    if (pools) projectile = boneActive ? pools->GetBoneThrowable() : pools->GetFireThrowable();
    // Leaves before nextThrowTime is moved, so a failed throw costs no cooldown and the next tap
    // may try at once.
    if (!projectile) {
        engine::Debug::LogWarning("PlayerAction: no projectile to throw; the tap is dropped");
        return;
    }
    TovrinAnimationManager* animations = animationManager.get();
    if (animations) {
        if (boneActive) {
            animations->SetAttack(true);
        } else {
            animations->SetConjureFire(true);
        }
    }

    const engine::Transform* from = throwPoint.get();
    if (!from) {
        from = transform();
        if (missingThrowPointLog_.First()) {
            engine::Debug::LogWarning("PlayerAction: no throw point set; projectiles start at the runner");
        }
    }
    // Placed before it is activated: the projectile starts its flight from where it is then.
    engine::Transform* t = projectile->transform();
    t->position(from->position());
    t->rotation(from->rotation());
    projectile->gameObject()->SetActive(true);
    ++throwCount_;

    if (WorldAudioManager* audio = WorldAudioManager::Instance()) {
        if (boneActive) {
            audio->PlayActionClip1();
        } else {
            audio->PlayActionClip3();
        }
    }
    // Lowered here so that ThrowAnimationRoutine can raise the finish flag anew for this throw.
    if (animations) {
        animations->SetFinishAttack(false);
        animations->SetAttackDone(false);
    }
    nextThrowTime = engine::Time::time() + throwCooldown;
    // The earlier throw's routine would otherwise end this pose early. With throws at 1.00 and
    // 1.03, the pose ends at about 1.08, not 1.05.
    StopRoutine(throwAnimationRoutine);
    throwAnimationRoutine = StartRoutine(ThrowAnimationRoutine());
}

engine::Routine PlayerAction::ThrowAnimationRoutine() {
    co_await engine::WaitForSeconds{kTuning.throwPoseSeconds};
    // Asked for again, since the animation manager may have gone during the wait. Both poses are
    // cleared because the routine does not know which kind was thrown.
    if (TovrinAnimationManager* animations = animationManager.get()) {
        animations->SetAttack(false);
        animations->SetConjureFire(false);
        animations->SetFinishAttack(true);
    }
}

void PlayerAction::OnBoneCollected() {
    // Fire is running: the bone is only counted, and FireRoutine starts it later through this same
    // method.
    if (fireActive) {
        ++pendingBones;
        return;
    }
    boneActive = true;
    // Set at each pick-up, so BoneRoutine measures its end from the latest one.
    boneStartTime = engine::Time::time();
    if (PowerUpManager* powerUps = powerUpManager.get()) powerUps->SetBoneActive(true);
    if (TovrinAnimationManager* animations = animationManager.get()) animations->TriggerCollectReward();
    // A pick-up of the running kind restarts the full duration; the rest of the old one is dropped.
    StopRoutine(boneRoutine);
    boneRoutine = StartRoutine(BoneRoutine());
}

void PlayerAction::OnFireCollected() {
    // Mirror of the bone case: BoneRoutine takes this count down when it ends.
    if (boneActive) {
        ++pendingFires;
        return;
    }
    fireActive = true;
    fireStartTime = engine::Time::time();
    if (PowerUpManager* powerUps = powerUpManager.get()) powerUps->SetFireActive(true);
    if (TovrinAnimationManager* animations = animationManager.get()) animations->TriggerCollectReward();
    StopRoutine(fireRoutine);
    fireRoutine = StartRoutine(FireRoutine());
}

// The end test allows the clock's due slack: a wait ends on the frame it falls due, which
// may read a hair before the exact end.
engine::Routine PlayerAction::BoneRoutine() {
    PowerUpManager* powerUps = powerUpManager.get();
    // Read once and used for both the wait and the end test, so a duration that changes meanwhile
    // cannot make them disagree. Without a power-up manager it is 0 and the bone ends almost at
    // once.
    const float waitedDuration = powerUps ? powerUps->GetBoneDuration() : 0.0f;
    co_await engine::WaitForSeconds{waitedDuration};
    if (PowerUpManager* manager = powerUpManager.get()) manager->SetBoneActive(false);
    // Has to come before the pending check: while boneActive is still true, OnFireCollected would
    // only count the fire again instead of starting it.
    if (engine::Time::time() + engine::kDueSlack >= boneStartTime + waitedDuration) boneActive = false;
    if (pendingFires >= 1) {
        // Takes one off per ending: with two fires waiting, one starts now and the count stays at
        // 1.
        --pendingFires;
        OnFireCollected();
    }
}

engine::Routine PlayerAction::FireRoutine() {
    PowerUpManager* powerUps = powerUpManager.get();
    const float waitedDuration = powerUps ? powerUps->GetFireDuration() : 0.0f;
    co_await engine::WaitForSeconds{waitedDuration};
    if (PowerUpManager* manager = powerUpManager.get()) manager->SetFireActive(false);
    // As with the bone, the flag must fall first, or OnBoneCollected would put the bone back among
    // the pending ones.
    if (engine::Time::time() + engine::kDueSlack >= fireStartTime + waitedDuration) fireActive = false;
    if (pendingBones >= 1) {
        --pendingBones;
        OnBoneCollected();
    }
}

void PlayerAction::ReportConfiguration(std::vector<std::string>& out) const {
    engine::ReportUnset(out, throwPoint, "no throw point: projectiles start at the runner");
}

}  // namespace tovrin
