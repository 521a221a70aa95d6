#pragma once
// Keeps the roadside coming: a child of the moving world that has passed behind the camera
// is moved one loop length ahead again. It stands in for the world's terrain recycling
// until that exists.
#include "engine/core/Component.h"

namespace tovrin::scenes {

class SceneryLoop : public engine::Component {
public:
    void LateUpdate() override;

    // Scene values: world z behind which a child is moved on, and how far it moves.
    float behindZ = 0;
    float loopLength = 0;
};

}  // namespace tovrin::scenes
