/*
 * Each frame steps the obstacle toward the limit it is heading for, leaving y and z alone, then
 * picks the next heading from where the step ended.
 */
#include "game/track/ObstacleActiveSideMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tovrin {
namespace {

// The obstacle turns this far short of each limit.
constexpr float kTurnMargin = 1.0f;

}  // namespace

void ObstacleActiveSideMovement::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 here = t->position();
    const float targetX = movingLeft ? xLimits.x : xLimits.y;
    t->position(engine::Vector3::MoveTowards(here, engine::Vector3(targetX, here.y, here.z),
                                             sideSpeed * engine::Time::deltaTime()));
    // With limits -10 and 10 it turns left of -9 or right of 9.
    if (t->position().x < xLimits.x + kTurnMargin) movingLeft = false;
    if (t->position().x > xLimits.y - kTurnMargin) movingLeft = true;
}

}  // namespace tovrin
