#pragma once
// Carries a Kolo's spin speed for the magnet and the pick-up, which set it; it turns
// nothing itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace tovrin {

class rotateOnSelfAxis : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(physicsBody); }

    float rotationSpeed = 0;
    engine::Ref<engine::Rigidbody> physicsBody;  // never set
};

}  // namespace tovrin
