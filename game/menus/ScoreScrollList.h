#pragma once
// Holds the object a score list fills its rows into; no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class ScoreScrollList : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(content); }

    engine::Ref<engine::GameObject> content;
};

}  // namespace tovrin
