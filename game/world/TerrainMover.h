#pragma once
// On one terrain plane: each visit of the runner to its trigger moves a randomly chosen other
// terrain plane ahead of an anchor, a curved one about once in a thousand picks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
}

namespace tovrin {

class CurvedPlane;
class Plane;

class TerrainMover : public engine::Component {
public:
    // The draw from 0..999 that picks from the curved planes.
    static constexpr int kCurvedDraw = 578;
    static constexpr int kDraws = 1000;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A plane of the list chosen by one draw, or null when that list is empty.
    Plane* PickRandomPlane();

    // Scene values.
    std::vector<engine::Ref<CurvedPlane>> curvedPlanes;  // the rare pick
    std::vector<engine::Ref<Plane>> planes;              // the usual pick
    engine::Ref<engine::GameObject> ownPlane;             // never picked; unset turns the mover off
    engine::Ref<engine::GameObject> anchor;               // the plane goes to its z plus the plane's length
    bool hasMoved = false;                                // a plane moved during this visit

private:
    // Whether the list the last draw chose holds a plane other than ownPlane.
    bool lastListUsable = false;
    bool stuckLogged = false;
};

}  // namespace tovrin
