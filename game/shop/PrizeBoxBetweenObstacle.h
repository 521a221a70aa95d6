#pragma once
// A track segment holding a prize box between two obstacles drawn from its list, spaced by the
// run speed at its creation. The recycler destroys the whole segment once it has passed.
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
    std::vector<engine::Ref<Obstacle>> mObstacles;
    engine::Ref<PrizeBox> mPrizeBox;
    // Between the two obstacles: run speed / 6 + 50 when the segment starts.
    float mSpacing = 0;
};

}  // namespace tovrin
