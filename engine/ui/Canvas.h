#pragma once
// The root of a UI tree. An overlay canvas covers the screen; its size in UI units is
// the screen size divided by the scale factor. Given a reference resolution, it scales as
// the window's size changes: the reference box fits the screen whole, keeping its shape,
// centred on the spare side (landscape windows match the reference height).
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
    // The set factor; with a reference resolution, the one that fits it to the screen now.
    float scaleFactor() const;
    void scaleFactor(float f);  // must be positive
    // Zero (the default) for none; else both sides positive.
    const Vector2& referenceResolution() const { return referenceResolution_; }
    void referenceResolution(const Vector2& size);

    // The canvas area in UI units.
    Vector2 size() const;
    // The box the UI tree lays out in, in UI units from the canvas's lower-left corner: the
    // whole canvas, or the reference box centred in it.
    Rect layoutArea() const;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{};
};

}  // namespace engine
