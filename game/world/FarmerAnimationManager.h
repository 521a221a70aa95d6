#pragma once
// The farmer's animations: he sets off when the run starts. His carry-away clip has its own
// operation, which the capture itself does not use (the farmer's controller sets it).
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class GameManager;

class FarmerAnimationManager : public engine::Component, public IRunStartedListener {
public:
    static inline const int kStartGame = engine::Animator::StringToHash("StartGame");
    static inline const int kCarryAway = engine::Animator::StringToHash("CarryAway");

    // The farmer's state machine with both triggers, for the scene builder. Built once, shared.
    static std::shared_ptr<const engine::AnimatorController> FarmerStates();

    void Start() override;
    void OnDestroy() override;

    void OnRunStarted() override;
    void PlayStartGame();
    void PlayCarryAway();

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<GameManager> gameManager;
};

}  // namespace tovrin
