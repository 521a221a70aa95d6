#pragma once
// A capsule collider: a cylinder with round caps along one local axis (0 x, 1 y, 2 z);
// height is the full length including the caps, as in Unity.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1, const Vector3& center = Vector3::zero())
        : center_(center) {
        this->radius(radius);
        this->height(height);
        this->direction(direction);
    }

    const Vector3& center() const { return center_; }
    void center(const Vector3& c) { center_ = c; }
    float radius() const { return radius_; }
    void radius(float r) {
        if (AcceptSize(r, "radius")) radius_ = r;
    }
    float height() const { return height_; }
    void height(float h) {
        if (AcceptSize(h, "height")) height_ = h;
    }
    int direction() const { return direction_; }
    // Anything but 0, 1 or 2 is logged and ignored.
    void direction(int axis);

    Shape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
