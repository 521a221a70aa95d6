/*
 * Works out how UI units map to screen pixels. The factor is computed from the current screen size
 * on each call, and the canvas size and layout box follow from it, so nothing needs refreshing
 * after a resize.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiInput.h"

namespace engine {

void Canvas::OnEnable() { UiInput::Get(); }

void Canvas::scaleFactor(float f) {
    if (!std::isfinite(f) || f <= 0) {
        Debug::LogWarning("Canvas '" + name() + "': scale factor " + std::to_string(f) + " is not usable; kept at " +
                          std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = f;
}

void Canvas::referenceResolution(const Vector2& size) {
    const bool none = size.x == 0 && size.y == 0;
    if (!none && !(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0)) {
        Debug::LogWarning("Canvas '" + name() + "': reference resolution " + std::to_string(size.x) + " x " +
                          std::to_string(size.y) + " is not usable; kept as it was");
        return;
    }
    referenceResolution_ = size;
}

float Canvas::scaleFactor() const {
    // The setter lets in only both sides zero or both positive, so checking x is enough.
    if (referenceResolution_.x <= 0) return scaleFactor_;
    // The smaller ratio wins so both sides fit: 1920 x 1080 in a 2560 x 1080 window gives
    // min(1.33, 1) = 1.
    const float fit = std::min(static_cast<float>(Input::screenWidth()) / referenceResolution_.x,
                               static_cast<float>(Input::screenHeight()) / referenceResolution_.y);
    // A window of no size lays out at factor 1.
    return fit > 0 ? fit : 1.0f;
}

Vector2 Canvas::size() const {
    return Vector2(static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())) / scaleFactor();
}

Rect Canvas::layoutArea() const {
    const Vector2 whole = size();
    if (referenceResolution_.x <= 0) return {0, 0, whole.x, whole.y};
    // In that window the spare 640 units are halved, so the box starts at x = 320, y = 0.
    return {0.5f * (whole.x - referenceResolution_.x), 0.5f * (whole.y - referenceResolution_.y),
            referenceResolution_.x, referenceResolution_.y};
}

}  // namespace engine
