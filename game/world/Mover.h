#pragma once
// Carries a piece of the world toward the runner (the runner itself never moves forward).
// It follows the run speed: every speed change reaches it through the run manager.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class Mover : public engine::Component, public ISpeedChangedListener, public IRunStartedListener {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnSpeedChanged(float newSpeed) override;
    void OnRunStarted() override;

    // A fixed-speed mover takes its fixed speed instead of any speed but 0.
    void SetSpeed(float newSpeed);
    // On: moves against `direction` at its speed (standing still at speed 0); off: stands still.
    void SetMoving(bool on);
    ISpeedChangedListener* AsSpeedListener() { return this; }

    float GetSpeed() const { return speed; }
    bool IsMoving() const { return startMoving; }

    // Scene values.
    engine::Vector3 direction = engine::Vector3::forward();
    bool moveWithRun = false;  // starts moving by itself when a run starts
    bool useFixedSpeed = false;
    bool useExtraSpeed = false;
    float extraSpeed = 0;

private:
    float EffectiveSpeed() const;
    // A non-kinematic body is moved through its velocity; anything else is translated per step.
    void ApplyMotion();

    float speed = 0;
    bool startMoving = false;
    bool listening = false;
};

}  // namespace tovrin
