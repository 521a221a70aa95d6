#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/FullGameScene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    engine::SceneManager::Register(kFullGameScene, BuildFullGameScene);
}

const char* FirstScene() { return kFullGameScene; }

}  // namespace tovrin::scenes
