#pragma once
// The game camera: its animator moves it outside runs and for a run's opening and
// closing; during a run it follows the runner sideways, at a fixed depth, at a height
// taken from three bands of the runner's height.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class GameManager;
class PowerUpManager;
class CameraAnimationManager;

class CameraController : public engine::Component, public IRunStartedListener, public IRunEndedListener {
public:
    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnRunStarted() override;
    void OnRunEnded() override;

    // One follow step; run after each frame's updates while following.
    void Follow();

    // Scene values.
    engine::Ref<engine::GameObject> target;
    float followSpeed = 0;
    engine::Vector3 offset;

    bool isFollowing = false;
    engine::Ref<GameManager> gameManager;
    engine::Ref<PowerUpManager> powerUpManager;
    engine::Vector3 targetPosition;
    engine::Ref<CameraAnimationManager> cameraAnimation;

    // Scene values: the height bands.
    float upperLimit = 0;
    float middleHeight = 0;
    float highOffset = 0;
    float lowerLimit = 0;
    float lowHeight = 0;

    float lastTargetY = 0;

private:
    engine::Routine IntroRoutine();
    void SetAnimatorEnabled(bool on);

    engine::RoutineHandle introRoutine;
};

}  // namespace tovrin
