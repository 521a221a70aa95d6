#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/DiagnosticsScene.h"
#include "scenes/FullGameScene.h"
#include "scenes/looks/LooksScene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    engine::SceneManager::Register(kFullGameScene, BuildFullGameScene);
    engine::SceneManager::Register(kFullGameNightScene, BuildFullGameNightScene);
    engine::SceneManager::Register(kDiagnosticsScene, BuildDiagnosticsScene);
    engine::SceneManager::Register(kLooksScene, BuildLooksScene);
}

const char* FirstScene() { return kFullGameScene; }

}  // namespace tovrin::scenes
