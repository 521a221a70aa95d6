#pragma once
// The runner's magnet field. The power-up manager keeps its object active exactly while
// the magnet runs; every Kolo it reaches stops riding the track and flies to the target.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace tovrin {

class Magnet : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Scene value: what attracted Kolo fly toward.
    engine::Ref<engine::Transform> target;
};

}  // namespace tovrin
