/*
 * The first Update starts a run through the run manager; later ones wait for that run to end, hold
 * for restartDelay real seconds and then let a press reload the active scene. The chosen level
 * crosses the reload in PersistentManager: RestartLevel writes the request, and StartFirstRun in
 * the reloaded scene reads it and clears it.
 */
#include "scenes/FullGameStarter.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/levels/Level.h"
#include "game/levels/Level1GameManager.h"

namespace tovrin::scenes {

void FullGameStarter::Update() {
    if (!started) {
        started = true;
        StartFirstRun();
        return;
    }
    auto* driver = dynamic_cast<Level1GameManager*>(GameManager::instance.get());
    if (!driver || !driver->HasRunEnded() || restartAsked) return;
    const double now = engine::Time::realtimeSinceStartup();
    // The first frame that sees the ended run fixes the start of the delay: with 0.75, an end seen
    // at 20.0 lets a press through from 20.75.
    if (runEndedAt < 0) runEndedAt = now;
    if (now - runEndedAt < restartDelay) return;
    bool tapped = false;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        tapped = tapped || engine::Input::GetTouch(i).phase == engine::TouchPhase::Ended;
    }
    if (tapped || engine::Input::GetKeyDown(engine::KeyCode::Space) ||
        engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        restartAsked = true;
        RestartLevel(*driver);
    }
}

void FullGameStarter::StartFirstRun() {
    GameManager* driver = GameManager::instance.get();
    if (!driver) {
        engine::Debug::LogError("FullGameStarter: no run manager in the scene; no run starts");
        return;
    }
    // The launch level holds unless a pending request replaces both values below.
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

void FullGameStarter::RestartLevel(const Level1GameManager& driver) {
    if (PersistentManager* saved = PersistentManager::GetInstance()) {
        const Level* level = driver.GetCurrentLevel();
        saved->restartPending = true;
        // With no current level to repeat, the request falls back to level 1.
        saved->restartLevel = level ? level->LevelNumber() : 1;
        saved->restartFreeRun = false;
        saved->returnedHome = false;
    }
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

}  // namespace tovrin::scenes
