#pragma once
// Names the sun's object for the scene; nothing reads it. The looks switch their lights as
// members of the day and night object sets.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace tovrin {

class SetSunLight : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(sunLight); }

    // References the scene sets.
    engine::Ref<engine::GameObject> sunLight;
};

}  // namespace tovrin
