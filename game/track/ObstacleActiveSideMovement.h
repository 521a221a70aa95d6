#pragma once
// Moves an obstacle sideways back and forth between two turning points.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tovrin {

class ObstacleActiveSideMovement : public engine::Component {
public:
    void Update() override;

    // Template values: x is the left turning x, y the right one.
    engine::Vector2 xLimits;
    float sideSpeed = 0;

    // Heading for the left limit; not reset when the obstacle is reused.
    bool movingLeft = false;
};

}  // namespace tovrin
