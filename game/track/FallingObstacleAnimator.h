#pragma once
// Marks the falling part's obstacle for the scene; it has no behaviour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class Obstacle;

class FallingObstacleAnimator : public engine::Component {
public:
    engine::Ref<Obstacle> obstacle;
};

}  // namespace tovrin
