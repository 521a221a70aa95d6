#include "scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "scenes/DiagnosticsScene.h"
#include "scenes/FullGameScene.h"
#include "scenes/SplashScene.h"
#include "scenes/StarterScene.h"
#include "scenes/looks/LooksScene.h"

namespace tovrin::scenes {

void RegisterGameScenes() {
    // Build order: the splash first, so "FullGame" is scene 1; later scenes go after these.
    engine::SceneManager::Register(kSplashScene, BuildSplashScene);
    engine::SceneManager::Register(kFullGameScene, BuildFullGameScene);
    engine::SceneManager::Register(kFullGameNightScene, BuildFullGameNightScene);
    engine::SceneManager::Register(kStarterScene, BuildStarterScene);
    engine::SceneManager::Register(kDiagnosticsScene, BuildDiagnosticsScene);
    engine::SceneManager::Register(kLooksScene, BuildLooksScene);
}

const char* FirstScene() { return kSplashScene; }

}  // namespace tovrin::scenes
