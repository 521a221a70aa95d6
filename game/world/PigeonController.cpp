/*
 * Keeps a single reference to a pigeon: the last one set is handed out, and cloning passes it
 * through the clone map.
 */
#include "game/world/PigeonController.h"

#include "engine/core/GameObject.h"
#include "game/world/PigeonAnimationManager.h"

namespace tovrin {

void PigeonController::SetPigeon(PigeonAnimationManager* pigeon) { currentPigeon = pigeon; }

PigeonAnimationManager* PigeonController::GetPigeon() const { return currentPigeon.get(); }

void PigeonController::RemapReferences(const engine::CloneMap& map) { map.MapAll(currentPigeon); }

}  // namespace tovrin
