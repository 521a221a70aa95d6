#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/FullGameScene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    engine::SceneManager::Register(kFullGameScene, BuildFullGameScene);
    engine::SceneManager::Register(kFullGameNightScene, BuildFullGameNightScene);
}

const char* FirstScene() { return kFullGameScene; }

}  // namespace tovrin::scenes
