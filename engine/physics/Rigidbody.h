#pragma once
// A body the physics world moves: each fixed step a non-kinematic body moves by its
// velocity (gravity added only when useGravity is on). Bodies are not pushed back by
// what they touch; they report contacts. A body also lets the colliders on its object
// and below take part in trigger and collision contacts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    // A copy takes the settings and velocity, not a pending MovePosition.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    const Vector3& velocity() const { return velocity_; }
    // Non-finite velocities are logged and ignored.
    void velocity(const Vector3& v);
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool on) { isKinematic_ = on; }
    // Spin in world axes, radians per second, kept within maxAngularVelocity. Held for
    // whoever reads it: the physics step turns nothing.
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void angularVelocity(const Vector3& w);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    // Below 0 counts as 0; the spin held is cut down to the new cap.
    void maxAngularVelocity(float radiansPerSecond);
    // Off unless asked: the game moves its bodies itself.
    bool useGravity() const { return useGravity_; }
    void useGravity(bool on) { useGravity_ = on; }

    Vector3 position() const;
    void position(const Vector3& p);
    // Moves the body there at the next physics step (instead of its velocity for that step).
    void MovePosition(const Vector3& p);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    float maxAngularVelocity_ = 7;
    Vector3 target_;
    bool hasTarget_ = false;
    bool isKinematic_ = false;
    bool useGravity_ = false;
    int slot_ = -1;  // index in the world's body list while registered
};

}  // namespace engine
