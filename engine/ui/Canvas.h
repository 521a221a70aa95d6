#pragma once
// The root of a UI tree. An overlay canvas covers the screen; its size in UI units is
// the screen size divided by the scale factor.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    // Touches press this canvas's controls from here on, headless too.
    void OnEnable() override;

    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode m) { renderMode_ = m; }
    // Higher orders draw over lower ones.
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float f);  // must be positive

    // The canvas area in UI units.
    Vector2 size() const;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine
