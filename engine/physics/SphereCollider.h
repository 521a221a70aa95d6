#pragma once
// A sphere collider: centre in local space, radius scaled by the largest scale axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vector3& center = Vector3::zero()) : center_(center) {
        this->radius(radius);
    }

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

protected:
    ShapeRecipe Recipe(const WorldFrame& f) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
