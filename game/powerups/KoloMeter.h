#pragma once
// The in-run gauge that collected Kolo and energy fill; full at 100 points. A full meter
// tells its listeners (the power-up dropper answers), plays its hint, and two seconds of
// game time later it empties and starts filling again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class EnergyBarAnimationManager;
class GameManager;
class KoloBar;
class PowerUpManager;
class ScaffoldingAnimationManager;

class IKoloMeterFullListener {
public:
    virtual ~IKoloMeterFullListener() = default;
    virtual void OnKoloMeterFull() = 0;
};

class KoloMeter : public engine::Component,
                  public IKoloCollectedListener,
                  public IEnergyCollectedListener,
                  public IRunStartedListener {
public:
    static constexpr float kFullValue = 100;

    void Start() override;
    // Cutting the full phase short empties the meter; a filling meter keeps its points.
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Points go in only while the meter is below full.
    void Add(float amount);
    // No floor: spending more than the meter holds leaves it negative.
    void Spend(float amount);

    // During the egg dive of an egg checkpoint, Kolo leave the meter as it is.
    void OnKoloCollected() override;
    // Also plays the energy animation when the meter is already full.
    void OnEnergyCollected() override;
    // Empties the bar only; the points stay.
    void OnRunStarted() override;

    bool IsFullPhase() const { return fullPhase; }
    // Times the meter filled since it was made.
    int FillCount() const { return fills; }

    // Scene values; the tutorial writes koloIncrement while it teaches the meter.
    float koloIncrement = 10;  // points for each collected Kolo

    // References the scene sets.
    engine::Ref<KoloBar> koloBar;
    engine::Ref<ScaffoldingAnimationManager> hintAnimation;

    // State.
    float meterValue = 0;
    engine::Ref<GameManager> gameManager;
    engine::Ref<PowerUpManager> powerUpManager;
    engine::Ref<EnergyBarAnimationManager> energyBarAnimation;
    engine::RoutineHandle fullRoutine;

private:
    engine::Routine FullRoutine();
    void ShowOnBar(float value);
    bool InEggDiveOfEggCheckPoint() const;

    // Whether a full routine is remembered: set when it starts, cleared by its last step or
    // by disabling (the handle alone cannot tell once a deactivation has stopped it).
    bool fullPhase = false;
    int fills = 0;
};

}  // namespace tovrin
