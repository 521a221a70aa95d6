#pragma once
// Stands in for a mesh collider: our meshes are primitive shapes, so the collider is the
// box around the mesh (centre and size in local space).
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(const Vector3& size, const Vector3& center = Vector3::zero())
        : center_(center), size_(size) {}

    const Vector3& center() const { return center_; }
    void center(const Vector3& c) { center_ = c; }
    const Vector3& size() const { return size_; }
    void size(const Vector3& s) { size_ = s; }

    Shape WorldShape() const override { return BoxShape(frame(), center_, size_); }

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
