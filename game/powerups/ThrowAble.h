#pragma once
// A thrown bone or fire. Once activated at the throw point it flies straight ahead by
// itself, sinking a little more at every physics step; the obstacles it enters read its
// kind and react. Pooled: it goes back by being deactivated.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tovrin {

class ThrowAble : public engine::Component {
public:
    enum Kind : int { BONE = 0, FIRE = 1 };

    void OnEnable() override;
    void FixedUpdate() override;

    // Template values.
    Kind kind = BONE;
    // Taken off the vertical speed at every physics step.
    float fallStep = 0;

    // Read from the power-up manager at the first activation that finds one, then kept.
    float forwardSpeed = 0;
    engine::Vector3 velocity;

private:
    void Launch();

    bool speedRead_ = false;
};

}  // namespace tovrin
