/*
 * Redirects the component's three audio source references when its object is cloned.
 */
#include "game/player/TovrinAudioManager.h"

#include "engine/core/Engine.h"

namespace tovrin {

void TovrinAudioManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(runLoopSource, secondLoopSource, actionSource);
}

}  // namespace tovrin
