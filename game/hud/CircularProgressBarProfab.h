#pragma once
// Holds the two images of a circular bar for the scene; nothing in the game fills them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace tovrin {

class CircularProgressBarProfab : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(primaryImage, secondaryImage); }

    // References the scene sets.
    engine::Ref<engine::Image> primaryImage;
    engine::Ref<engine::Image> secondaryImage;
};

}  // namespace tovrin
