/*
 * Forwards the game's gravity, trigger setting and ray queries to the current engine's
 * PhysicsWorld. Input is checked here first, so the world is handed a finite gravity and a ray
 * with a finite origin and a normalised direction. The Raycast forms all end in the one that takes
 * origin, direction and hit, which holds the checks.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::gravity(const Vector3& g) {
    // One infinite or NaN component would enter the velocity of falling bodies at the next step
    // and then their positions, so the old gravity stays.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        Debug::LogWarning("Physics: a non-finite gravity is ignored");
        return;
    }
    PhysicsWorld::Get().gravity(g);
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }

void Physics::queriesHitTriggers(bool on) { PhysicsWorld::Get().queriesHitTriggers(on); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    const bool finite = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z) &&
                        std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z);
    // Unit length makes maxDistance a world distance: (0, 0, 5) casts as (0, 0, 1). Non-finite
    // input becomes zero so that one test refuses both.
    const Vector3 unit = finite ? direction.Normalized() : Vector3::zero();
    if (unit == Vector3::zero() || std::isnan(maxDistance)) {
        Debug::LogWarning(
            "Physics.Raycast: the ray needs a finite origin, a non-zero direction and a distance; "
            "nothing is hit");
        return false;
    }
    // A negative distance is a plain miss without a warning; infinity, the default, goes through.
    if (maxDistance < 0) return false;
    PhysicsWorld& world = PhysicsWorld::Get();
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers());
    return world.Raycast(Ray(origin, unit), hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(ray.origin, ray.direction, ignored, maxDistance, layerMask, triggers);
}

}  // namespace engine
