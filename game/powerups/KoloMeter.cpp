/*
 * Counts points toward a full meter and runs a timed full phase when it is reached. The Kolo and
 * energy events end in Add, which updates the bar and, at 100 points, starts FullRoutine; that
 * routine announces the full meter, waits, and empties it. The fullPhase flag ties these together:
 * it keeps a second routine from starting and tells OnDisable whether there is one to stop.
 */
#include "game/powerups/KoloMeter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/checkpoints/EggCheckPoint.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/hud/EnergyBarAnimationManager.h"
#include "game/levels/Level.h"
#include "game/powerups/KoloBar.h"
#include "game/powerups/PowerUpManager.h"
#include "game/tutorial/ScaffoldingAnimationManager.h"

namespace tovrin {
namespace {

struct KoloMeterTuning {
    float fullSeconds = 2;  // game seconds a full meter stays full before it empties
};
constexpr KoloMeterTuning kTuning{};

}  // namespace

void KoloMeter::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    powerUpManager = controller ? controller->GetComponent<PowerUpManager>() : nullptr;
    energyBarAnimation = GetComponent<EnergyBarAnimationManager>();
    if (GameManager* manager = gameManager.get()) {
        manager->AddKoloCollectedListener(this);
        manager->AddEnergyCollectedListener(this);
        manager->AddRunStartedListener(this);
    } else {
        engine::Debug::LogWarning("KoloMeter: no run manager; nothing fills the meter");
    }
    ShowOnBar(0);
}

void KoloMeter::Add(float amount) {
    if (meterValue < kFullValue) {
        // The sum is not capped: 95 points plus 10 leave 105, and the bar is given 105 as its
        // target.
        meterValue += amount;
        ShowOnBar(meterValue);
    }
    if (meterValue >= kFullValue && !fullPhase) {
        // Raised before the routine starts, so an Add made in answer to the full-meter event
        // cannot start another one.
        fullPhase = true;
        ++fills;
        fullRoutine = StartRoutine(FullRoutine());
    }
}

void KoloMeter::Spend(float amount) {
    // Spending during the full phase does not end it: the routine still runs to its end and sets
    // the meter to 0.
    meterValue -= amount;
    ShowOnBar(meterValue);
}

void KoloMeter::OnKoloCollected() {
    if (InEggDiveOfEggCheckPoint()) return;
    Add(koloIncrement);
}

void KoloMeter::OnEnergyCollected() {
    // Without a power-up manager there is no amount to add, yet the animation below still plays.
    if (PowerUpManager* powerUps = powerUpManager.get()) Add(powerUps->GetEnergyAmount());
    if (EnergyBarAnimationManager* animation = energyBarAnimation.get()) animation->Animate();
}

void KoloMeter::OnRunStarted() {
    engine::Debug::Log("Reset Kolo Bar");
    // With 40 points held, the bar drops to 0 here and the next Kolo, worth 10, sends it to 50.
    ShowOnBar(0);
}

void KoloMeter::OnDisable() {
    if (!fullPhase) return;
    // Disabling alone would leave the routine to empty the meter once more later, after a
    // new filling may have begun.
    StopRoutine(fullRoutine);
    fullPhase = false;
    meterValue = 0;
    ShowOnBar(0);
}

engine::Routine KoloMeter::FullRoutine() {
    if (GameManager* manager = gameManager.get()) manager->NotifyKoloMeterFull();
    if (ScaffoldingAnimationManager* hint = hintAnimation.get()) hint->PlayBobbing();
    co_await engine::WaitForSeconds{kTuning.fullSeconds};
    // The points go before the flag: with the flag down and 100 points still held, an Add would
    // start another full phase.
    meterValue = 0;
    ShowOnBar(0);
    fullRoutine.Clear();
    fullPhase = false;
}

void KoloMeter::ShowOnBar(float value) {
    if (KoloBar* bar = koloBar.get()) bar->SetTarget(value);
}

bool KoloMeter::InEggDiveOfEggCheckPoint() const {
    const PowerUpManager* powerUps = powerUpManager.get();
    // A missing manager, level or checkpoint answers false as well, so in those cases the Kolo
    // count as usual.
    if (!powerUps || !powerUps->IsEggActive()) return false;
    const GameManager* manager = gameManager.get();
    const Level* level = manager ? manager->GetCurrentLevel() : nullptr;
    const CheckPoint* checkPoint = level ? level->CurrentCheckPoint() : nullptr;
    return checkPoint && checkPoint->GetComponent<EggCheckPoint>();
}

void KoloMeter::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(koloBar, hintAnimation, gameManager, powerUpManager, energyBarAnimation);
}

}  // namespace tovrin
