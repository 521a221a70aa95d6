#pragma once
// The power-up dropper under the pigeon. It drops a pooled pick-up of a random kind every
// dropInterval of a run, drops its own pick-up of a stored special power-up when that
// kind's button is pressed (spending one unit), and answers a full Kolo meter with a copy
// of the power-up it is bound to. Every pick-up starts at the dropper's own pose.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"
#include "game/powerups/KoloMeter.h"

namespace tovrin {

class Bone;
class CheckPoint;
class DashPotion;
class Feather;
class Fire;
class GameManager;
class Lightning;
class PigeonAnimationManager;
class PigeonController;
class PowerUp;
class PowerUpManager;

class PowerUpSpawner : public engine::Component,
                       public IRunStartedListener,
                       public IRunEndedListener,
                       public IKoloMeterFullListener {
public:
    // One accepted on-demand drop per this much game time, all kinds together.
    static constexpr float kManualDropCooldown = 1.0f;

    // Drops made so far, by way.
    struct DropCounts {
        int periodic = 0;
        int meterReward = 0;
        int onDemand = 0;
    };

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnRunStarted() override;
    void OnRunEnded() override;
    void OnKoloMeterFull() override;

    // The reward the meter copies: the checkpoint's power-up, or the bone for the tutorial.
    void SetCheckPoint(CheckPoint* checkPoint);
    void SelectBone();
    // While set, the periodic drops keep their rhythm but place nothing (a crash).
    void SetPaused(bool on) { dropsPaused = on; }
    bool IsPaused() const { return dropsPaused; }

    // The five special buttons.
    void onBoneSelected();
    void onDashPotionSelected();
    void onFeatherSelected();
    void onFireSelected();
    void onLightningSelected();

    // At the dropper's pose and active, while a run is on.
    void PlaceDrop(PowerUp* powerUp);
    void DropRewardCopy();
    engine::Routine DropRoutine();

    const DropCounts& drops() const { return drops_; }
    bool IsRunActive() const { return runActive; }
    bool IsRoutineRunning() const { return routineRunning; }

    // Scene values.
    float dropInterval = 0;
    engine::Ref<Bone> boneDrop;
    engine::Ref<DashPotion> dashPotionDrop;
    engine::Ref<Feather> featherDrop;
    engine::Ref<Fire> fireDrop;
    engine::Ref<Lightning> lightningDrop;

    // State.
    bool runActive = false;
    float initialDelay = 0;
    engine::Ref<GameManager> gameManager;
    engine::Ref<PowerUp> rewardPowerUp;
    double nextManualDropTime = 0;
    engine::Ref<PigeonController> pigeonController;
    engine::Ref<PigeonAnimationManager> pigeon;
    engine::Ref<PowerUpManager> powerUpManager;
    bool dropsPaused = false;
    bool routineRunning = false;

private:
    enum Special : int { BONE, DASH_POTION, FEATHER, FIRE, LIGHTNING };
    void DropOnDemand(Special kind);
    bool SpecialRuns(Special kind) const;
    int Stock(Special kind) const;
    void SetStock(Special kind, int count);
    PowerUp* OwnDrop(Special kind) const;

    engine::RoutineHandle dropRoutine_;
    DropCounts drops_;
    bool noPigeonLogged_ = false;
};

}  // namespace tovrin
