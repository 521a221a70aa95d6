/*
 * Remaps a cloned level's base references through the clone map.
 */
#include "game/levels/Level.h"

#include "engine/core/GameObject.h"
#include "game/hud/GUIManager.h"
#include "game/world/PigeonAnimationManager.h"

namespace tovrin {

// Overrides must call this, or these three stay unmapped.
void Level::RemapReferences(const engine::CloneMap& map) { map.MapAll(dayPigeon, nightPigeon, guiManager); }

}  // namespace tovrin
