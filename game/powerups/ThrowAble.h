#pragma once
// A thrown bone or fire. Once activated at the throw point it flies straight ahead by
// itself, sinking a little more at every physics step and, on its first flight, growing;
// the obstacles it enters read its kind and react. Pooled: it goes back by being
// deactivated, by an obstacle or, when it meets nothing, by its own retirement.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
}

namespace tovrin {

class ThrowAble : public engine::Component {
public:
    enum Kind : int { BONE = 0, FIRE = 1 };

    // When a projectile that meets nothing goes back to its pool.
    struct Retirement {
        float flightSeconds = 5;  // game time since the throw
        float floorY = -50;       // world height it has sunk below
    };
    // How the first flight grows.
    struct Growth {
        float step = 0.01f;        // added to each axis of the local scale
        float stepSeconds = 0.1f;  // game time between two steps
    };

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Spin and a level start at the speed read at the first activation.
    void Launch();
    // The growth of one projectile, one step at once and then one per stepSeconds.
    engine::Routine Grow() { return GrowRoutine(); }

    // Template values.
    Kind kind = BONE;
    float spinRate = 0;  // radians per second about world x, also the body's spin cap
    float fallStep = 0;  // taken off the vertical speed at every physics step
    Retirement retirement;
    Growth growth;

    // State. The speed is read at the first activation that finds a power-up manager.
    engine::Ref<engine::Rigidbody> body;
    float forwardSpeed = 0;
    engine::Vector3 velocity;
    float flightSeconds = 0;

private:
    engine::Routine GrowRoutine();

    bool speedRead_ = false;
    // The pool switches each new copy on and off at once; that is no flight, so the
    // growth waits for the first activation that sees a physics step.
    bool grownFlightDone_ = false;
    bool growing_ = false;
    engine::Vector3 scaleAtEnable_;
};

}  // namespace tovrin
