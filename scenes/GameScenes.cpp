#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/FullGameScene.h"
#include "scenes/StarterScene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    engine::SceneManager::Register(kFullGameScene, BuildFullGameScene);
    engine::SceneManager::Register(kFullGameNightScene, BuildFullGameNightScene);
    engine::SceneManager::Register(kStarterScene, BuildStarterScene);
}

const char* FirstScene() { return kFullGameScene; }

}  // namespace tovrin::scenes
