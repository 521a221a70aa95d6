/*
 * Checks a shape's size and tracks, through ownsMaterial_, whether the material may be changed
 * without touching other renderers.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Renderer::size(const Vector3& s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z) || s.x < 0 || s.y < 0 || s.z < 0) {
        Debug::LogWarning("Renderer '" + name() + "': size must be finite and not negative; kept");
        return;
    }
    size_ = s;
}

void Renderer::sharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // Makes the next material() call copy it, even if this renderer owned the one before.
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (material_ && !ownsMaterial_) {
        auto own = std::make_shared<Material>(*material_);
        own->name(material_->name() + " (Instance)");
        material_ = std::move(own);
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::material(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // A material given here counts as owned, so material() returns it uncopied.
    ownsMaterial_ = material_ != nullptr;
}

Vector3 Renderer::worldSize() const {
    const Transform* t = transform();
    // Size (1, 2, 1) under scale (2, 2, 2) gives (2, 4, 2).
    return t ? Vector3::Scale(size_, t->lossyScale()) : size_;
}

}  // namespace engine
