#pragma once
// A stand by the track that puts out one randomly chosen pick-up or prop when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tovrin {

class PowerUpTyre : public engine::Component {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene values.
    std::vector<engine::Ref<engine::GameObject>> templates;
    engine::Ref<engine::Transform> anchor;  // where the copy stands; else the tyre itself
};

}  // namespace tovrin
