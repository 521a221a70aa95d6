#pragma once
// The shape shared by box colliders and our mesh stand-in: a box with centre and size in the
// object's local space. Each concrete collider stays its own type, so looking one up never
// finds the other.
#include "engine/physics/Collider.h"

namespace engine {

class BoxShapedCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void center(const Vector3& c) {
        center_ = c;
        ShapeChanged();
    }
    const Vector3& size() const { return size_; }
    void size(const Vector3& s) {
        size_ = s;
        ShapeChanged();
    }


protected:
    ShapeRecipe Recipe(const WorldFrame& f) const override { return BoxRecipe(f, center_, size_); }
    BoxShapedCollider() = default;
    BoxShapedCollider(const Vector3& size, const Vector3& center) : center_(center), size_(size) {}

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
