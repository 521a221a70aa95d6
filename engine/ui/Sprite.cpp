/*
 * Builds sprites from arguments that may be bad: each unusable one is replaced, so Create returns
 * a sprite whatever it is given.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Zero is accepted, so an empty rectangle passes.
bool Usable(float v) { return std::isfinite(v) && v >= 0; }

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::string texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    if (texture.empty()) Debug::LogWarning("Sprite: made with no texture name; it draws as blank");
    Rect r = rect;
    // Only the size must not be negative; one bad number discards the whole rectangle, not just
    // that field.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !Usable(r.width) || !Usable(r.height)) {
        Debug::LogWarning("Sprite '" + texture + "': rectangle is not usable; an empty one is used");
        r = Rect{};
    }
    Vector2 p = (std::isfinite(pivot.x) && std::isfinite(pivot.y)) ? pivot : Vector2(0.5f, 0.5f);
    // The finite test also catches NaN, for which "<= 0" is false.
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
        Debug::LogWarning("Sprite '" + texture + "': pixels per unit must be positive; 100 used");
        pixelsPerUnit = 100;
    }
    return std::make_shared<Sprite>(Token{}, std::move(texture), r, p, pixelsPerUnit);
}

}  // namespace engine
