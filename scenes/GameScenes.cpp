#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/DiagnosticsScene.h"
#include "scenes/FullGameScene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    engine::SceneManager::Register(kFullGameScene, BuildFullGameScene);
    engine::SceneManager::Register(kFullGameNightScene, BuildFullGameNightScene);
    engine::SceneManager::Register(kDiagnosticsScene, BuildDiagnosticsScene);
}

const char* FirstScene() { return kFullGameScene; }

}  // namespace tovrin::scenes
