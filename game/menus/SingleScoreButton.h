#pragma once
// One row of a friends' score list: picture, name and score, filled by the list.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tovrin {

class SingleScoreButton : public engine::Component {
public:
    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(picture, nameText, scoreText); }

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreText;
};

}  // namespace tovrin
