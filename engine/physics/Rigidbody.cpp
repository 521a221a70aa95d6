/*
 * Holds a body's motion settings, screens values written to them, and joins or leaves the physics
 * world as the component is switched on and off. Velocity and a MovePosition target are only
 * stored here for the world's step, while position writes the transform at once.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The slot and the target keep their defaults, so a copy starts unregistered.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      isKinematic_(other.isKinematic_), useGravity_(other.useGravity_) {}

Rigidbody::~Rigidbody() {
    // Only when the engine is torn down does a body die still registered; its objects are
    // half gone by then, so the colliders below are not looked at.
    if (slot_ >= 0) {
        if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->Remove(*this, false);
    }
}

void Rigidbody::velocity(const Vector3& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        Debug::LogWarning("Rigidbody on '" + name() + "': a non-finite velocity is ignored");
        return;
    }
    velocity_ = v;
}

void Rigidbody::angularVelocity(const Vector3& w) {
    if (!std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.z)) {
        Debug::LogWarning("Rigidbody on '" + name() + "': a non-finite spin is ignored");
        return;
    }
    const float speed = w.Magnitude();
    // Scales the whole vector to keep the axis: with a cap of 7, (0, 14, 0) becomes (0, 7, 0).
    angularVelocity_ = speed > maxAngularVelocity_ && speed > 0 ? w * (maxAngularVelocity_ / speed) : w;
}

void Rigidbody::maxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = std::isfinite(radiansPerSecond) && radiansPerSecond > 0 ? radiansPerSecond : 0;
    // Passes the held spin through its setter to apply the new cap; a cap of 0 stops it.
    angularVelocity(angularVelocity_);
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::position(const Vector3& p) { transform()->position(p); }

void Rigidbody::MovePosition(const Vector3& p) {
    target_ = p;
    hasTarget_ = true;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
    // TryGet, so that switching off never creates a world.
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->Remove(*this, true);
}

}  // namespace engine
