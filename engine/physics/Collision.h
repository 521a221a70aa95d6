#pragma once
// What OnCollisionEnter is told: the other collider, its own object, and where they met.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's own object
    Rigidbody* rigidbody = nullptr;    // the other collider's body, if it has one
    Vector3 point;                     // where the two touch
    Vector3 normal;                    // unit, from the other collider towards this one

    Transform* transform() const { return gameObject ? gameObject->transform() : nullptr; }
};

}  // namespace engine
