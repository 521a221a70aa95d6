#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    engine::SceneManager::Register(kEmptyScene, [] {});
}

const char* FirstScene() { return kEmptyScene; }

}  // namespace tovrin::scenes
