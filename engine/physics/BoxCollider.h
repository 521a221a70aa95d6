#pragma once
// A box collider: centre and size in the object's local space.
#include "engine/physics/BoxShapedCollider.h"

namespace engine {

class BoxCollider : public BoxShapedCollider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3::zero())
        : BoxShapedCollider(size, center) {}
};

}  // namespace engine
