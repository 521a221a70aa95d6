#pragma once
// The layout box of a UI object, set as Unity's is: anchors as fractions of the parent's
// box, a pivot as a fraction of its own, and a position and size relative to the anchors.
// It sits beside the object's Transform; UI code moves UI through it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
public:
    const Vector2& anchorMin() const { return anchorMin_; }
    void anchorMin(const Vector2& v) { anchorMin_ = v; }
    const Vector2& anchorMax() const { return anchorMax_; }
    void anchorMax(const Vector2& v) { anchorMax_ = v; }
    const Vector2& pivot() const { return pivot_; }
    void pivot(const Vector2& v) { pivot_ = v; }
    // Of the pivot, from the point the pivot takes between the anchors.
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(const Vector2& v) { anchoredPosition_ = v; }
    // What the box adds to the span between the anchors.
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void sizeDelta(const Vector2& v) { sizeDelta_ = v; }

    // The box in its own space: the pivot at the origin.
    Rect rect() const;
    // The box in canvas units, from the canvas's lower-left corner; what the window draws
    // and what pointer presses are tested against.
    Rect CanvasRect() const;

    // The parent object's rect transform, or null at the root of a UI tree.
    RectTransform* parentRect() const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
