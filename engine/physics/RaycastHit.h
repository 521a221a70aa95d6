#pragma once
// The first collider a ray cast met.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine
