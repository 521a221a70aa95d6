#pragma once
// Something a canvas draws: a colour, an optional material, and whether it takes pointer presses.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void color(const Color& c) { color_ = c; }
    // Off: presses pass through to whatever lies under it.
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }
    // Values the drawing reads by name (a bar's "_Fill"); null draws plainly. Copies share it.
    Material* material() const { return material_.get(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void material(std::shared_ptr<Material> m) { material_ = std::move(m); }

    RectTransform* rectTransform() const;
    // The nearest canvas above, or null outside a UI tree.
    Canvas* canvas() const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
