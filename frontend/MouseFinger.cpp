/*
 * Turns window positions into one engine touch, with down_ letting through only calls that fit the
 * touch's current state.
 */
#include "frontend/MouseFinger.h"

namespace tovrin::frontend {

void MouseFinger::SetWindowSize(engine::Vector2 points, engine::Vector2 pixels, engine::Vector2 viewOrigin) {
    // A zero size keeps the previous values, so ToScreen never divides by zero.
    if (points.x > 0 && points.y > 0 && pixels.x > 0 && pixels.y > 0) {
        points_ = points;
        pixels_ = pixels;
        origin_ = viewOrigin;
    }
}

engine::Vector2 MouseFinger::ToScreen(float x, float y) const {
    float sx = pixels_.x / points_.x;
    float sy = pixels_.y / points_.y;
    // At 540x960 points, 1080x1920 pixels and no offset, (100, 200) becomes (200, 1520).
    return {x * sx - origin_.x, pixels_.y - y * sy - origin_.y};
}

void MouseFinger::Press(float x, float y) {
    if (down_) return;
    down_ = true;
    last_ = ToScreen(x, y);
    input_.PressTouch(kFingerId, last_);
}

void MouseFinger::Move(float x, float y) {
    if (!down_) return;
    engine::Vector2 p = ToScreen(x, y);
    if (p == last_) return;
    last_ = p;
    input_.MoveTouch(kFingerId, p);
}

void MouseFinger::Release(float x, float y) {
    if (!down_) return;
    // Must run before down_ is cleared, or Move would ignore the final position.
    Move(x, y);
    down_ = false;
    input_.ReleaseTouch(kFingerId);
}

void MouseFinger::Cancel() {
    if (!down_) return;
    down_ = false;
    input_.CancelTouch(kFingerId);
}

}  // namespace tovrin::frontend
