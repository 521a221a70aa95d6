#pragma once
// A second contact handler a collectible can carry: the runner's touch collects the Kolo
// of its own object, when that object is tagged as a Kolo.
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace tovrin {

class CollectableHandler : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace tovrin
