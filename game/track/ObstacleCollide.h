#pragma once
// Tells the runner's movement about its first solid bump into this obstacle, then
// switches its own solid collider off for good.
#include "engine/core/Component.h"

namespace tovrin {

class ObstacleCollide : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace tovrin
