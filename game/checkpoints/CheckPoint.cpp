#include "game/checkpoints/CheckPoint.h"

#include "engine/core/GameObject.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

void CheckPoint::RemapReferences(const engine::CloneMap& map) { powerUpTemplate = map.Map(powerUpTemplate); }

}  // namespace tovrin
