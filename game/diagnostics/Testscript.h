#pragma once
// A stand-alone look at the curved world: pieces copied from templates run towards the
// camera at a fixed speed under a strong curvature, new ones join at the back and each is
// dropped once past the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class Testscript : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> templates;  // the first 7 are used
    std::vector<engine::Ref<engine::GameObject>> spawned;    // front first
    int spawnCount = 0;

    void Start() override;
    void Update() override;
    void SpawnPiece();

private:
    engine::GameObject* RandomTemplate();
    engine::LogOnce noTemplatesLog;
};

}  // namespace tovrin
