/*
 * Keeps a collider registered with the physics world while it is enabled, and works out its
 * world-space shape. RebuildShape asks the concrete type's Recipe for a shape without a position,
 * then places it at the transform's position. The recipe is kept between calls, so an object that
 * only moves skips the costlier part.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

Collider::~Collider() {
    // Only when the engine is torn down does a collider die still registered.
    if (serial_ != 0) {
        // TryGet can return null, in which case there is no world left to leave.
        if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->Remove(*this);
    }
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::TryGet()) w->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::FindBody(gameObject()); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    ShapeRayHit h;
    // A miss returns before hit is written, so the caller's earlier values survive.
    if (!RaycastShape(WorldShape(), Ray(ray.origin, ray.direction), maxDistance, h)) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = h.distance;
    hit.point = h.point;
    hit.normal = h.normal;
    return true;
}

Collider::WorldFrame Collider::frame() const {
    const Transform* t = transform();
    return {t->position(), t->rotation(), t->lossyScale()};
}

Shape Collider::RebuildShape() const {
    const Transform* t = transform();
    const Transform::ChangeStamps now = t->WorldChangeStamps();
    // An equal turn stamp lets the kept recipe stand, as position is the one input applied
    // afterwards.
    if (shapeKept_ && now.turn == keptStamps_.turn) {
        keptShape_ = keptRecipe_.At(t->position());
    } else {
        const WorldFrame f = frame();
        keptRecipe_ = Recipe(f);
        keptShape_ = keptRecipe_.At(f.position);
        shapeKept_ = true;
    }
    keptStamps_ = now;
    return keptShape_;
}

// Gives a box aligned to the world axes, so a turned collider is represented by the larger box
// that encloses it.
Collider::ShapeRecipe Collider::BoxRecipe(const WorldFrame& f, const Vector3& center, const Vector3& size) {
    const Vector3 e = Vector3::Scale(f.scale, size) * 0.5f;
    // A negative scale mirrors the object but must not produce a negative half-size.
    const Vector3 local{std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)};
    const Quaternion& q = f.rotation;
    Vector3 half = local;
    if (q.x != 0 || q.y != 0 || q.z != 0) {
        // Half-size of the world box around the turned one: each axis sums the turned extents.
        const Vector3 ax = q * Vector3(local.x, 0, 0), ay = q * Vector3(0, local.y, 0), az = q * Vector3(0, 0, local.z);
        // Half-sizes of 1 turned 45 degrees about y give about 0.707 + 0.707 = 1.414 on x and z,
        // and still 1 on y.
        half = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    }
    return {Shape::Kind::Box, Offset(f, center), half, 0};
}

bool Collider::AcceptSize(float value, std::string_view what) const {
    // Zero passes; NaN and infinities do not. The setters keep their old value on false.
    if (std::isfinite(value) && value >= 0) return true;
    Debug::LogWarning("Collider on '" + name() + "': " + std::string(what) +
                      " must be a finite, non-negative number; " + std::to_string(value) + " ignored");
    return false;
}

}  // namespace engine
