#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/FullGameScene.h"
#include "scenes/WindowDemoScene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    engine::SceneManager::Register(kFullGameScene, BuildFullGameScene);
    engine::SceneManager::Register(kEmptyScene, [] {});
    engine::SceneManager::Register(kWindowDemoScene, BuildWindowDemoScene);
}

const char* FirstScene() { return kFullGameScene; }

}  // namespace tovrin::scenes
