#pragma once
// The camera's own animator: the intro move at a run start and the closing move at its end.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class CameraAnimationManager : public engine::Component {
public:
    static inline const int kGameStart = engine::Animator::StringToHash("GameStart");
    static inline const int kGameOver = engine::Animator::StringToHash("GameOver");

    // The camera's state machine (menu view, intro, following, closing), for the scene
    // builder to hand to the camera's Animator. Built once and shared.
    static std::shared_ptr<const engine::AnimatorController> CameraController();

    void Start() override;

    void TriggerGameStart();
    void TriggerGameOver();

    engine::Ref<engine::Animator> animator;

private:
    engine::Animator* TargetAnimator();
};

}  // namespace tovrin
