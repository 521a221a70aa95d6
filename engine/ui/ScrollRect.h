#pragma once
// A scrolling list: a content box whose children are the items, in child order, shown
// through a viewport. The scroll position is kept as fractions of the scrollable
// distance (0 = left / bottom, 1 = right / top), as Unity keeps it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component {
public:
    RectTransform* content() const { return content_.get(); }
    void content(RectTransform* c) { content_ = c; }
    // The visible window onto the content; its own box when none is set.
    RectTransform* viewport() const;
    void viewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void horizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void vertical(bool on) { vertical_ = on; }

    // Active children of the content, in order; empty without content.
    std::vector<GameObject*> Items() const;

    float horizontalNormalizedPosition() const { return position_.x; }
    void horizontalNormalizedPosition(float t) { SetPosition({t, position_.y}); }
    float verticalNormalizedPosition() const { return position_.y; }
    void verticalNormalizedPosition(float t) { SetPosition({position_.x, t}); }
    Vector2 normalizedPosition() const { return position_; }
    void normalizedPosition(const Vector2& p) { SetPosition(p); }

    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void RemapReferences(const CloneMap& map) override;

private:
    void SetPosition(Vector2 p);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Vector2 position_{0, 1};  // a fresh list shows its top
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace engine
