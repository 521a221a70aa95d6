#include "scenes/FullGameStarter.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"

namespace tovrin::scenes {

void FullGameStarter::Update() {
    if (started) return;
    started = true;
    enabled(false);

    GameManager* driver = GameManager::instance.get();
    if (!driver) {
        engine::Debug::LogError("FullGameStarter: no run manager in the scene; no run starts");
        return;
    }
    int level = launchLevel;
    bool freeRun = false;
    // The restart request lives for exactly one reload.
    if (PersistentManager* saved = PersistentManager::GetInstance(); saved && saved->restartPending) {
        saved->restartPending = false;
        level = saved->restartLevel;
        freeRun = saved->restartFreeRun;
    }
    if (freeRun) {
        driver->StartFreeRunner(level);
    } else {
        driver->StartLevel(level);
    }
}

}  // namespace tovrin::scenes
