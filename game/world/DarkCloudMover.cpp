/*
 * Eases the local position toward a target that is taken afresh on enabling and has its depth
 * zeroed on disabling.
 */
#include "game/world/DarkCloudMover.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tovrin {

void DarkCloudMover::OnEnable() {
    const engine::Vector3 at = transform()->localPosition();
    cloudTarget = {at.x, at.y, targetZ};
}

void DarkCloudMover::Update() {
    // With easeRate 2 and a frame of 0.1 s the weight is 0.2; the cap of 1 makes a long frame land
    // on the target instead of passing it.
    const float weight = std::min(engine::Time::deltaTime() * easeRate, 1.0f);
    transform()->localPosition(engine::Vector3::Lerp(transform()->localPosition(), cloudTarget, weight));
}

void DarkCloudMover::OnDisable() {
    cloudTarget.z = 0;
    transform()->localPosition(cloudTarget);
}

}  // namespace tovrin
