#pragma once
// Drives the runner's animator: every move, throw, pick-up, crash, revive and capture
// reaches the animator through one operation here, which sets one parameter by id.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class GameManager;

class TovrinAnimationManager : public engine::Component, public IRunStartedListener, public IShieldStateListener {
public:
    // Parameter ids, computed once from their fixed names.
    static inline const int kGameStart = engine::Animator::StringToHash("GameStart");
    static inline const int kFarmerCarryAway = engine::Animator::StringToHash("FarmerCarryAway");
    static inline const int kDogCarryAway = engine::Animator::StringToHash("DogCarryAway");
    static inline const int kCollectReward = engine::Animator::StringToHash("CollectReward");
    static inline const int kTriggerRollDown = engine::Animator::StringToHash("TriggerRollDown");
    static inline const int kTriggerLeft = engine::Animator::StringToHash("TriggerLeft");
    static inline const int kTriggerRight = engine::Animator::StringToHash("TriggerRight");
    static inline const int kLeftCollision = engine::Animator::StringToHash("LEFT_COLLISION");
    static inline const int kRightCollision = engine::Animator::StringToHash("RIGHT_COLLISION");
    static inline const int kIsJumping = engine::Animator::StringToHash("IsJumping");
    static inline const int kIsGliding = engine::Animator::StringToHash("IsGliding");
    static inline const int kAttack = engine::Animator::StringToHash("Attack");
    static inline const int kConjureFire = engine::Animator::StringToHash("ConjureFire");
    static inline const int kFinishAttack = engine::Animator::StringToHash("FinishAttack");
    static inline const int kAttackDone = engine::Animator::StringToHash("AttackDone");
    static inline const int kCollision = engine::Animator::StringToHash("Collision");
    static inline const int kIsDead = engine::Animator::StringToHash("IsDead");

    // The runner's state machine with all 17 parameters, for the scene builder to hand
    // to the runner's Animator. Built once and shared.
    static std::shared_ptr<const engine::AnimatorController> CharacterController();

    void Start() override;

    void OnRunStarted() override;
    void OnShieldStateChanged(bool on) override;

    void TriggerFarmerCarryAway();
    void TriggerDogCarryAway();
    void TriggerCollectReward();
    void TriggerRollDown();
    void TriggerLeft();
    void TriggerRight();
    void TriggerLeftCollision();
    void TriggerRightCollision();
    void SetJumpPose(bool jumping, bool gliding);
    void ResetJumpPose();
    void SetAttack(bool value);
    void SetConjureFire(bool value);
    void SetFinishAttack(bool value);
    void SetAttackDone(bool value);
    void SetCollision(bool value);
    void SetIsDead(bool value);

    // Scene value: seconds between the farmer's capture and the quarter turn.
    float turnDelay = 0;

    engine::Ref<engine::Animator> animator;
    engine::Ref<GameManager> gameManager;

private:
    engine::Routine TurnRoutine();
    // Called before Start too (the level driver may reach us first), so the animator is
    // looked up on demand.
    engine::Animator* TargetAnimator();
    void Trigger(int id);
    void SetBool(int id, bool value);
};

}  // namespace tovrin
