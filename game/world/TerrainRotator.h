#pragma once
// A piece of terrain the player turns a quarter turn with a sideways drag while the runner
// is inside its zone: right turns it +90 degrees about world up, left -90, always from the
// way it stood on its first frame, eased over some frames of game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace tovrin {

class TerrainRotator : public engine::Component {
public:
    // Orientations whose dot product exceeds this count as the same.
    static constexpr float kSameDot = 0.999999f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    // One eased turn by `angle` degrees from the rest orientation; not started.
    engine::Routine Turn(float angle);

    // State. The drag flags go back with each visit of the runner: one drag per visit.
    bool dragBegun = false;
    bool dragHandled = false;
    engine::Quaternion restRotation = engine::Quaternion::identity();
    // Scene value: share of the remaining turn closed per second of game time.
    float speed = 10;
    engine::Vector2 dragStart{};
    bool runnerInside = false;
};

}  // namespace tovrin
