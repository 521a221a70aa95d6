#pragma once
// Carries a piece of the world toward the runner (the runner itself never moves forward).
// It follows the run speed: every speed change reaches it through the run manager, and a
// run start sets it moving unless it is the chaser's.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace tovrin {

class GameManager;

class Mover : public engine::Component, public ISpeedChangedListener, public IRunStartedListener {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A speed of 0 is ignored by an extra-speed mover: it keeps running through game over.
    void OnSpeedChanged(float value) override;
    void OnRunStarted() override;

    // A fixed-speed mover takes its fixed speed instead of any speed but 0.
    void SetSpeed(float value);
    // On: moves against `direction` at its speed, or waits for a speed while it is 0.
    void SetMoving(bool moving);
    // For a world hidden before its first frame: it hears the run from now on, once.
    void RegisterListeners();
    ISpeedChangedListener* AsSpeedListener() { return this; }

    float GetSpeed() const { return speed; }
    bool IsMoving() const { return startMoving; }
    const engine::Vector3& GetStepVelocity() const { return stepVelocity; }

    // Scene values.
    bool startIfRunning = false;  // a mover made during a run moves from its first frame
    bool addExtraSpeed = false;
    float extraSpeed = 0;         // added to the speed while addExtraSpeed is set
    bool fixedSpeed = false;
    engine::Vector3 direction = engine::Vector3::forward();  // the object moves along minus this

private:
    bool MovesByBody() const;
    // Minus direction times the speed (with the extra), on the body or kept for the step.
    void ApplyVelocity();
    void StopVelocity();

    float speed = 0;
    bool startMoving = false;
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 stepVelocity;
    // Taken at the first frame; no shift happens before it.
    engine::Transform* placement = nullptr;
    bool speedListenerAdded = false;
    bool runStartListenerAdded = false;
};

}  // namespace tovrin
