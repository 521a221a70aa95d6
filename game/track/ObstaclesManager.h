#pragma once
// Scene data kept with some obstacle groups; nothing reads it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/track/Obstacle.h"

namespace tovrin {

class ObstaclesManager : public engine::Component {
public:
    int first = 0;
    int second = 0;
    Obstacle::ObstacleType type = Obstacle::BREAKABLE;
    std::vector<engine::Ref<Obstacle>> obstacles;
};

}  // namespace tovrin
