#pragma once
// A track segment holding a prize box between two obstacles drawn from its list. The
// recycler destroys the whole segment once it has passed the runner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class Obstacle;
class PrizeBox;

class PrizeBoxBetweenObstacle : public engine::Component {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene values: the candidate obstacles and the prize box that stands between two of them.
    std::vector<engine::Ref<Obstacle>> obstacles;
    engine::Ref<PrizeBox> prizeBox;
};

}  // namespace tovrin
