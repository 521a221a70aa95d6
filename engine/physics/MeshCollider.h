#pragma once
// Stands in for a mesh collider: our meshes are primitive shapes, so the collider is the
// box around the mesh (centre and size in local space).
#include "engine/physics/BoxShapedCollider.h"

namespace engine {

class MeshCollider : public BoxShapedCollider {
public:
    MeshCollider() = default;
    explicit MeshCollider(const Vector3& size, const Vector3& center = Vector3::zero())
        : BoxShapedCollider(size, center) {}
};

}  // namespace engine
