#include "game/levels/FreeRunnerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/levels/Level1GameManager.h"
#include "game/powerups/PowerUpSpawner.h"

namespace tovrin {

void FreeRunnerManager::RemapReferences(const engine::CloneMap& map) {
    Level::RemapReferences(map);
    map.MapAll(powerUpSpawner);
}

void FreeRunnerManager::BeginRun(PowerUpSpawner* spawner) {
    if (spawner) powerUpSpawner = spawner;
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Debug::LogError("FreeRunnerManager: no run manager; the free run cannot begin");
        return;
    }
    manager->NotifyRunStarted();
    manager->NotifySpeedChanged();
    if (auto* driver = dynamic_cast<Level1GameManager*>(manager)) driver->StartActiveMover();
}

}  // namespace tovrin
