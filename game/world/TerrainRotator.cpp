#include "game/world/TerrainRotator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace tovrin {

void TerrainRotator::Start() { restRotation = transform()->rotation(); }

// A copy begins as a fresh piece: no drag, no runner.
void TerrainRotator::RemapReferences(const engine::CloneMap&) {
    dragBegun = false;
    dragHandled = false;
    runnerInside = false;
}

void TerrainRotator::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(tags::kTovrin)) runnerInside = true;
}

void TerrainRotator::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(tags::kTovrin)) return;
    runnerInside = false;
    dragBegun = false;
    dragHandled = false;
}

// The drag is judged on the second frame touch 0 moves, by the way it has gone since the first.
void TerrainRotator::Update() {
    if (engine::Input::touchCount() == 0 || !runnerInside) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.deltaPosition.SqrMagnitude() == 0) return;
    if (!dragBegun) {
        dragBegun = true;
        dragStart = touch.position;
        return;
    }
    if (dragHandled) return;
    const engine::Vector2 d = touch.position - dragStart;
    if (std::fabs(d.x) > std::fabs(d.y)) {
        StopAllRoutines();
        StartRoutine(Turn(d.x > 0 ? 90.0f : -90.0f));
    }
    dragHandled = true;
}

engine::Routine TerrainRotator::Turn(float angle) {
    const engine::Quaternion targetRotation = engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * restRotation;
    // q and -q are one orientation: the blend may arrive at either.
    while (std::fabs(engine::Quaternion::Dot(transform()->rotation(), targetRotation)) <= kSameDot) {
        transform()->rotation(
            engine::Quaternion::Lerp(transform()->rotation(), targetRotation, engine::Time::deltaTime() * speed));
        co_await engine::NextFrame{};
    }
}

}  // namespace tovrin
