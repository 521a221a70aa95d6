#pragma once
// What the capsule collider and the character controller share: a centre, a radius and a
// full height (caps included, as in Unity), and the capsule they make along one local axis.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleShapedCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void center(const Vector3& c) {
        center_ = c;
        ShapeChanged();
    }
    float radius() const { return radius_; }
    void radius(float r) {
        if (AcceptSize(r, "radius")) radius_ = r;
        ShapeChanged();
    }
    float height() const { return height_; }
    void height(float h) {
        if (AcceptSize(h, "height")) height_ = h;
        ShapeChanged();
    }

protected:
    CapsuleShapedCollider() = default;
    // Along local axis 0 (x), 1 (y) or 2 (z); an upright one keeps its core vertical however
    // the object turns.
    ShapeRecipe CapsuleRecipe(const WorldFrame& f, int axis, bool upright) const;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
