#include "game/player/TovrinAudioManager.h"

#include "engine/core/Engine.h"

namespace tovrin {

void TovrinAudioManager::RemapReferences(const engine::CloneMap& map) {
    runLoopSource = map.Map(runLoopSource.get());
    secondLoopSource = map.Map(secondLoopSource.get());
    actionSource = map.Map(actionSource.get());
}

}  // namespace tovrin
