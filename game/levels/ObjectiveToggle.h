#pragma once
// One tick per checkpoint of level 1 on the level select. A reached checkpoint is ticked,
// and celebrated once, in index order: the stored counter names the next one to celebrate.
#include "engine/core/Component.h"

namespace tovrin {

class ObjectiveToggle : public engine::Component {
public:
    // Uses the toggle and, when there is one, the celebration animator of its own object.
    void Start() override;

    // Scene values.
    int mCheckPointIndex = 0;  // within level 1, from 0

    // State: checkpoints already celebrated, as stored when the tick started.
    int mCelebratedCount = 0;
};

}  // namespace tovrin
