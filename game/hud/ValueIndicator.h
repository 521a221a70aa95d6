#pragma once
// Holds a value's text and image for the scene; nothing in the game fills them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tovrin {

class ValueIndicator : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(valueText, valueImage); }

    // References the scene sets.
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Image> valueImage;
};

}  // namespace tovrin
