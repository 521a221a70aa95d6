#pragma once
// What makes an object visible: a primitive shape of a size, drawn with a material.
// sharedMaterial is the material as given, possibly shared with other renderers;
// material() is this renderer's own copy, made on first use, so changing it changes
// no other object, as in Unity.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane };

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the material, owned or not, and makes its own copy on first use.
    Renderer(const Renderer& other)
        : Component(other), shape_(other.shape_), size_(other.size_), material_(other.material_) {}

    PrimitiveType shape() const { return shape_; }
    void shape(PrimitiveType s) { shape_ = s; }
    // Of the shape before the transform's scale; a plane is size.x by size.z.
    const Vector3& size() const { return size_; }
    void size(const Vector3& s);

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void sharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material; null when it has none at all.
    const std::shared_ptr<Material>& material();
    void material(std::shared_ptr<Material> m);

    // The shape's extent in world units: size times the transform's scale.
    Vector3 worldSize() const;

private:
    PrimitiveType shape_ = PrimitiveType::Box;
    Vector3 size_{1, 1, 1};
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
