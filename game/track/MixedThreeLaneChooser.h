#pragma once
// A track segment that, when it first starts, fills the three lanes with three different
// obstacles drawn from its list: left, middle and right at -1, 0 and +1 times each one's
// half width, at the chooser's own height and place along the track. The recycler removes
// the whole segment once it has passed the runner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class Obstacle;

class MixedThreeLaneChooser : public engine::Component {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The candidates, normally inactive. Chosen entries move to the end of the list, so
    // afterwards its front holds the ones not chosen. With fewer than three live entries
    // the lanes from the left get what there is.
    std::vector<engine::Ref<Obstacle>> obstacles;
};

}  // namespace tovrin
