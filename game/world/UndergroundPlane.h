#pragma once
// Underground scenery that shows and hides a second object together with its own.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace tovrin {

class UndergroundPlane : public engine::Component {
public:
    void OnEnable() override {
        if (engine::GameObject* linked = linkedObject.get()) linked->SetActive(true);
    }
    void OnDisable() override {
        if (engine::GameObject* linked = linkedObject.get()) linked->SetActive(false);
    }
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(linkedObject); }

    // Scene value; may be unset.
    engine::Ref<engine::GameObject> linkedObject;
};

// Marks the dash stretch of the underground; it carries nothing.
class TunnelDash : public engine::Component {};

}  // namespace tovrin
