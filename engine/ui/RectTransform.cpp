#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The canvas of a UI root, else the screen: a UI tree without a canvas lays out over it.
Vector2 RootArea(const RectTransform& root) {
    if (const Canvas* canvas = root.GetComponentInParent<Canvas>()) return canvas->size();
    return {static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::CanvasRect() const {
    RectTransform* parent = parentRect();
    if (!parent) {
        // A root canvas is its layout area, whatever its own values say.
        if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->layoutArea();
    }
    Rect area = parent ? parent->CanvasRect() : Rect(0, 0, RootArea(*this).x, RootArea(*this).y);
    Vector2 lo = area.position() + Vector2::Scale(area.size(), anchorMin_);
    Vector2 hi = area.position() + Vector2::Scale(area.size(), anchorMax_);
    Vector2 size = (hi - lo) + sizeDelta_;
    Vector2 pivotAt = lo + Vector2::Scale(hi - lo, pivot_) + anchoredPosition_;
    Vector2 corner = pivotAt - Vector2::Scale(size, pivot_);
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    Rect box = CanvasRect();
    return {-box.width * pivot_.x, -box.height * pivot_.y, box.width, box.height};
}

}  // namespace engine
