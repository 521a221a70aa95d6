#pragma once
// Jolts an object's local position with random offsets for a while (the edge bump),
// then puts it back where it rested.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class CameraShake : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Shakes for about this many seconds of game time; a call during a shake only renews
    // the time left.
    void Shake(float duration);
    // Ends a running shake at its next step.
    void RequestStop();

    // Scene value; the shaker's own object when unset.
    engine::Ref<engine::GameObject> shakenObject;
    float remainingTime = 0;
    float amplitude = 0.7f;
    float decayRate = 1.0f;
    engine::Vector3 restPosition;
    bool isShaking = false;
    bool stopRequested = false;

private:
    engine::Routine ShakeRoutine();
    void SettleAtRest();

    engine::RoutineHandle shakeRoutine;
    engine::TimeStamp lastStepTime = 0;
};

}  // namespace tovrin
