#pragma once
// A decorative rotator of the menus: turns its object about its own axes every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tovrin {

class StarRotating : public engine::Component {
public:
    void Update() override;

    // Degrees per second at a speed of 1.
    engine::Vector3 mRotationAxis{0, 0, 0};
    float mSpeed = 1;
};

}  // namespace tovrin
