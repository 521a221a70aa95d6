/*
 * Toggles between frozen and running time on each button press, judging the current state by the
 * engine's time scale. Either way the scale changes first, then the run manager's listeners are
 * told, then the music follows. A missing run manager or audio manager skips its own step, and the
 * toggle still works.
 */
#include "game/core/GamePauser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/GameManager.h"
#include "game/powerups/PowerUpManager.h"

namespace tovrin {
namespace {

constexpr float kPausedTimeScale = 0.0f;
constexpr float kRunTimeScale = 1.0f;
constexpr float kDashTimeScale = 2.0f;

}  // namespace

void GamePauser::Start() {
    TakeReferences();
    if (!runManager) engine::Debug::LogError("GamePauser: no run manager in the scene; pause tells nobody");
}

void GamePauser::TakeReferences() {
    runManager = GameManager::instance;
    GameManager* manager = runManager.get();
    // Assigned even without a manager, so a reference from an earlier lookup is cleared instead of
    // kept.
    powerUpManager = manager ? manager->GetComponent<PowerUpManager>() : nullptr;
    if (manager && !powerUpManager) {
        engine::Debug::LogWarning("GamePauser: no power-up manager beside the run manager; resuming at normal speed");
    }
}

void GamePauser::pauseButtonClicked() {
    // A run manager made after this pauser started (or after a reload) is picked up here.
    if (!runManager) TakeReferences();
    GameManager* manager = runManager.get();
    WorldAudioManager* audio = WorldAudioManager::Instance();
    if (!audio) engine::Debug::LogWarning("GamePauser: no audio manager; the music is left as it is");

    // Any frozen time counts as paused, also when something else froze it.
    if (engine::Time::timeScale() != kPausedTimeScale) {
        engine::Time::timeScale(kPausedTimeScale);
        if (manager) manager->NotifyGamePaused();
        if (audio) audio->DuckMusic();
    } else {
        // Pausing overwrote the scale with 0 and saved no earlier value, so the resume speed is
        // worked out afresh: 2 during a dash, otherwise 1.
        PowerUpManager* powerUps = powerUpManager.get();
        bool dashing = powerUps && powerUps->IsDashActive();
        engine::Time::timeScale(dashing ? kDashTimeScale : kRunTimeScale);
        if (manager) manager->NotifyGameResumed();
        if (audio) audio->RestoreMusicVolume();
    }
}

}  // namespace tovrin
