/*
 * Holds the scroll position and lists the items; each position setter funnels into SetPosition,
 * which refuses, clamps, stores, then notifies.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

std::vector<GameObject*> ScrollRect::Items() const {
    std::vector<GameObject*> items;
    RectTransform* c = content_.get();
    if (!c || !c->gameObject()) return items;
    for (GameObject* child : c->gameObject()->children()) {
        // An object awaiting destruction can still be among the children, so it is filtered out
        // here.
        if (child->activeSelf() && !child->destroyPending()) items.push_back(child);
    }
    return items;
}

void ScrollRect::SetPosition(Vector2 p) {
    if (std::isnan(p.x) || std::isnan(p.y)) {
        Debug::LogWarning("ScrollRect '" + name() + "': scroll position is not a number; kept");
        return;
    }
    Vector2 clamped{Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
    // Compared after clamping, so pushing further past an end tells nobody: at (0, 1), a request
    // for (0, 1.4) clamps to (0, 1) and stops.
    if (clamped == position_) return;
    position_ = clamped;
    onValueChanged_.Invoke(position_);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.MapAll(content_, viewport_);
    onValueChanged_.RemapTargets(map);
}

}  // namespace engine
