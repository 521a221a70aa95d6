#pragma once
// A capsule collider: a cylinder with round caps along one local axis (0 x, 1 y, 2 z);
// height is the full length including the caps, as in Unity.
#include "engine/physics/CapsuleShapedCollider.h"

namespace engine {

class CapsuleCollider : public CapsuleShapedCollider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1, const Vector3& center = Vector3::zero()) {
        this->center(center);
        this->radius(radius);
        this->height(height);
        this->direction(direction);
    }

    int direction() const { return direction_; }
    // Anything but 0, 1 or 2 is logged and ignored.
    void direction(int axis);

protected:
    ShapeRecipe Recipe(const WorldFrame& f) const override { return CapsuleRecipe(f, direction_, false); }

private:
    int direction_ = 1;
};

}  // namespace engine
