/*
 * Scales the turn by frame time, so the speed does not depend on frame rate.
 */
#include "game/menus/StarRotating.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tovrin {

void StarRotating::Update() { transform()->Rotate(mRotationAxis * (engine::Time::deltaTime() * mSpeed)); }

}  // namespace tovrin
