/*
 * Builds the runner's animator state machine and sets its parameters while the game runs.
 * CharacterController hands out one shared graph whose transitions test triggers and bools by
 * name. The small public methods go through Trigger or SetBool, which address the same parameters
 * by hashed id, so the names here and in the header's id constants have to match. Start connects
 * to the run manager, whose run start plays the opening. The farmer's capture also starts a
 * routine that turns the object after a delay.
 */
#include "game/player/TovrinAnimationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"

namespace tovrin {
namespace {

// Clip lengths of the runner's states, in seconds, and the capture turn.
struct AnimationTuning {
    float idleClip = 2.0f;
    float introClip = 1.2f;
    float runClip = 0.7f;
    float jumpClip = 0.8f;
    float glideClip = 1.0f;
    float rollDownClip = 0.6f;
    float strafeClip = 0.35f;
    float edgeBumpClip = 0.5f;
    float collectClip = 0.6f;
    float throwClip = 0.4f;
    float throwFinishClip = 0.3f;
    float deathClip = 1.5f;
    float carriedClip = 2.0f;
    float captureTurnDegrees = -90.0f;
};
constexpr AnimationTuning kTuning{};

std::shared_ptr<const engine::AnimatorController> BuildCharacterController() {
    auto c = std::make_shared<engine::AnimatorController>("Tovrin");
    for (const char* trigger : {"GameStart", "FarmerCarryAway", "DogCarryAway", "CollectReward", "TriggerRollDown",
                                "TriggerLeft", "TriggerRight", "LEFT_COLLISION", "RIGHT_COLLISION"}) {
        c->AddTrigger(trigger);
    }
    // Bools keep their value until a setter changes it, so whoever raises one also has to lower
    // it.
    for (const char* flag : {"IsJumping", "IsGliding", "Attack", "ConjureFire", "FinishAttack", "AttackDone",
                             "Collision", "IsDead"}) {
        c->AddBool(flag);
    }

    c->AddState("Idle", kTuning.idleClip, true);  // the menu pose, until the first run
    c->AddState("Intro", kTuning.introClip);
    c->AddState("Run", kTuning.runClip, true);
    c->AddState("Jump", kTuning.jumpClip);
    c->AddState("Glide", kTuning.glideClip, true);
    c->AddState("RollDown", kTuning.rollDownClip);
    c->AddState("StrafeLeft", kTuning.strafeClip);
    c->AddState("StrafeRight", kTuning.strafeClip);
    c->AddState("BumpLeft", kTuning.edgeBumpClip);
    c->AddState("BumpRight", kTuning.edgeBumpClip);
    c->AddState("CollectReward", kTuning.collectClip);
    c->AddState("Throw", kTuning.throwClip, true);
    c->AddState("ConjureFire", kTuning.throwClip, true);
    c->AddState("ThrowFinish", kTuning.throwFinishClip);
    c->AddState("Crash", kTuning.deathClip);  // ran into an obstacle
    c->AddState("Dead", kTuning.deathClip);   // any other end of the run
    c->AddState("CarriedByFarmer", kTuning.carriedClip, true);
    c->AddState("CarriedByDog", kTuning.carriedClip, true);

    // The end of a run and a capture win over everything; "Collision" only picks the fall.
    c->AddAnyStateTransition("Crash").If("IsDead").If("Collision");
    // Crash and Dead test Collision in opposite ways, so at most one of them matches: IsDead with
    // Collision true gives Crash, with Collision false Dead.
    c->AddAnyStateTransition("Dead").If("IsDead").IfNot("Collision");
    c->AddAnyStateTransition("CarriedByFarmer").If("FarmerCarryAway");
    c->AddAnyStateTransition("CarriedByDog").If("DogCarryAway");
    c->AddAnyStateTransition("Intro").If("GameStart");
    c->AddTransition("Intro", "Run").ExitTime(1);

    // A revive (and the tutorial's restart) gets up with a roll.
    for (const char* down : {"Crash", "Dead", "CarriedByFarmer", "CarriedByDog"}) {
        // IsDead has to be false again before the roll can start; until then the runner stays
        // down.
        c->AddTransition(down, "RollDown").If("TriggerRollDown").IfNot("IsDead");
    }

    // Moves: from the run and from the air.
    for (const char* moving : {"Run", "Jump", "Glide"}) {
        // Strafes, bumps, rolls and pick-ups have no move transitions of their own; they go back
        // to Run before another move can start.
        c->AddTransition(moving, "RollDown").If("TriggerRollDown");
        c->AddTransition(moving, "StrafeLeft").If("TriggerLeft");
        c->AddTransition(moving, "StrafeRight").If("TriggerRight");
        c->AddTransition(moving, "BumpLeft").If("LEFT_COLLISION");
        c->AddTransition(moving, "BumpRight").If("RIGHT_COLLISION");
        c->AddTransition(moving, "CollectReward").If("CollectReward");
        c->AddTransition(moving, "Throw").If("Attack");
        c->AddTransition(moving, "ConjureFire").If("ConjureFire");
    }
    c->AddTransition("Run", "Glide").If("IsGliding");
    c->AddTransition("Run", "Jump").If("IsJumping");
    c->AddTransition("Jump", "Glide").If("IsGliding");
    c->AddTransition("Jump", "Run").IfNot("IsJumping");
    // Both flags decide how a glide ends: jumping without gliding falls back to Jump, while both
    // false lands in Run. Testing IsJumping in each keeps the two transitions from matching
    // together.
    c->AddTransition("Glide", "Jump").IfNot("IsGliding").If("IsJumping");
    c->AddTransition("Glide", "Run").IfNot("IsGliding").IfNot("IsJumping");

    // A throw holds its pose until the throw routine finishes it.
    for (const char* throwing : {"Throw", "ConjureFire"}) {
        // FinishAttack is a bool, so it has to be false again before the next throw; left true, it
        // would match as soon as the throw state is entered.
        c->AddTransition(throwing, "ThrowFinish").If("FinishAttack");
    }
    for (const char* oneShot : {"RollDown", "StrafeLeft", "StrafeRight", "BumpLeft", "BumpRight", "CollectReward",
                                "ThrowFinish"}) {
        // Each of these plays once, a strafe for 0.35 seconds for example. If the runner is still
        // in the air afterwards, Run's own tests of IsJumping and IsGliding lead on to Jump or
        // Glide.
        c->AddTransition(oneShot, "Run").ExitTime(1);
    }
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TovrinAnimationManager::CharacterController() {
    // A function-local static is initialised on the first call, once even with several threads;
    // later calls return the same read-only graph.
    static const std::shared_ptr<const engine::AnimatorController> controller = BuildCharacterController();
    return controller;
}

void TovrinAnimationManager::Start() {
    gameManager = GameManager::instance;
    if (GameManager* gm = gameManager.get()) {
        gm->AddRunStartedListener(this);
        gm->AddShieldStateListener(this);
    } else {
        engine::Debug::ErrorFor(*this, "no run manager; the run start will not play the opening animation");
    }
    animator = GetComponent<engine::Animator>();
    if (!animator) {
        engine::Debug::ErrorFor(*this, "no Animator on the object");
    }
}

engine::Animator* TovrinAnimationManager::TargetAnimator() {
    // An empty reference is looked up again on each call, so an Animator added after Start is
    // still found; without one the result is null.
    if (!animator) animator = GetComponent<engine::Animator>();
    return animator.get();
}

void TovrinAnimationManager::Trigger(int id) {
    // Without an Animator the request is dropped, not kept for later.
    if (engine::Animator* a = TargetAnimator()) a->SetTrigger(id);
}

void TovrinAnimationManager::SetBool(int id, bool value) {
    if (engine::Animator* a = TargetAnimator()) a->SetBool(id, value);
}

void TovrinAnimationManager::OnRunStarted() { Trigger(kGameStart); }

void TovrinAnimationManager::OnShieldStateChanged(bool /*on*/) {}

// The trigger is set at once, and the turn follows turnDelay seconds later.
void TovrinAnimationManager::TriggerFarmerCarryAway() {
    Trigger(kFarmerCarryAway);
    // Each capture turns once; nothing is stopped, so captures add up.
    StartRoutine(TurnRoutine());
}

engine::Routine TovrinAnimationManager::TurnRoutine() {
    co_await engine::WaitForSeconds{turnDelay};
    engine::Transform* t = transform();
    // The rotation is read after the wait, so the turn adds to whatever direction the object has
    // by then: from 0 degrees one capture gives -90, two give -180.
    t->rotation(t->rotation() * engine::Quaternion::Euler(0, kTuning.captureTurnDegrees, 0));
}

void TovrinAnimationManager::TriggerDogCarryAway() { Trigger(kDogCarryAway); }
void TovrinAnimationManager::TriggerCollectReward() { Trigger(kCollectReward); }
void TovrinAnimationManager::TriggerRollDown() { Trigger(kTriggerRollDown); }
void TovrinAnimationManager::TriggerLeft() { Trigger(kTriggerLeft); }
void TovrinAnimationManager::TriggerRight() { Trigger(kTriggerRight); }
void TovrinAnimationManager::TriggerLeftCollision() { Trigger(kLeftCollision); }
void TovrinAnimationManager::TriggerRightCollision() { Trigger(kRightCollision); }

// Writing both flags in one call keeps a flag of the earlier pose from lingering.
void TovrinAnimationManager::SetJumpPose(bool jumping, bool gliding) {
    SetBool(kIsJumping, jumping);
    SetBool(kIsGliding, gliding);
}

void TovrinAnimationManager::ResetJumpPose() { SetJumpPose(false, false); }

void TovrinAnimationManager::SetAttack(bool value) { SetBool(kAttack, value); }
void TovrinAnimationManager::SetConjureFire(bool value) { SetBool(kConjureFire, value); }
void TovrinAnimationManager::SetFinishAttack(bool value) { SetBool(kFinishAttack, value); }
void TovrinAnimationManager::SetAttackDone(bool value) { SetBool(kAttackDone, value); }
// Has to be set before the animator evaluates IsDead, since this value chooses between Crash and
// Dead.
void TovrinAnimationManager::SetCollision(bool value) { SetBool(kCollision, value); }
void TovrinAnimationManager::SetIsDead(bool value) { SetBool(kIsDead, value); }

}  // namespace tovrin
