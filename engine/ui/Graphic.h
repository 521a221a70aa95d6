#pragma once
// Something a canvas draws: a colour, and whether it takes pointer presses.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void color(const Color& c) { color_ = c; }
    // Off: presses pass through to whatever lies under it.
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    // The nearest canvas above, or null outside a UI tree.
    Canvas* canvas() const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
