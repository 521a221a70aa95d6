#pragma once
// The first-time hint animator on a widget: each play fires one trigger on the object's
// animation controller, taken the first time it is needed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace tovrin {

class ScaffoldingAnimationManager : public engine::Component {
public:
    void PlayZoomInOut();
    void PlayBobbing();
    void PlayBobbingSmallAndColorChange();

private:
    engine::Ref<engine::Animator> animator;
};

}  // namespace tovrin
