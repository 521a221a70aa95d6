#pragma once
// Draws the tutorial's overlays from their animators: the image named after the current
// state shows, bobbing or fading in over the state's first pass; any other state shows none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace tovrin {

class AnimatorStateImage : public engine::Component {
public:
    enum class Motion : int { BOB = 0, FADE = 1 };

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void ReportConfiguration(std::vector<std::string>& out) const override;

    // Scene values.
    std::vector<std::shared_ptr<engine::Sprite>> images;
    Motion motion = Motion::BOB;
    float bobHeight = 12;
    float bobPerSecond = 2;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image;

private:
    engine::Color shownColor;
    engine::Vector2 restAt;
    float shownSeconds = 0;
    int shownState = 0;
};

}  // namespace tovrin
