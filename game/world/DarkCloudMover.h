#pragma once
// A dark cloud that glides to a set depth while shown, slowing as it nears it, and is back
// at depth 0 the moment it is hidden.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tovrin {

class DarkCloudMover : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Scene values.
    float targetZ = 0;   // local depth the cloud glides to
    float easeRate = 1;  // share of the remaining way covered per second
    // State: where the cloud heads, in its parent's space.
    engine::Vector3 cloudTarget{};
};

}  // namespace tovrin
