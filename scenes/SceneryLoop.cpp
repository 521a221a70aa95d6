#include "scenes/SceneryLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace tovrin::scenes {

// The world is never turned or scaled, so a child's world z is the world's z plus its own.
void SceneryLoop::LateUpdate() {
    if (!(loopLength > 0)) return;
    const float worldZ = transform()->position().z;
    for (engine::GameObject* child : gameObject()->children()) {
        engine::Transform* t = child->transform();
        engine::Vector3 p = t->localPosition();
        if (worldZ + p.z >= behindZ) continue;
        while (worldZ + p.z < behindZ) p.z += loopLength;
        t->localPosition(p);
    }
}

}  // namespace tovrin::scenes
