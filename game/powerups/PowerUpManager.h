#pragma once
// State of the timed power-ups during a run; lives on the run manager's object. It times
// each power-up by the upgrade level stored for it, banks a second pick-up of a running
// special power-up as stock, and keeps the grace period and the glide flag.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameManagerListeners.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class GameManager;
class LightningPower;
class Magnet;
class PowerupTimer;
class SpecialPowerupsManager;

class PowerUpManager : public engine::Component, public IRunEndedListener {
public:
    // Upgrade levels index seven-entry tables.
    static constexpr int kLevelCount = 7;
    // The stored upgrade levels the manager reads, one per setting key.
    enum LevelKey : int {
        KOLO_MAGNET_LEVEL, SHIELD_LEVEL, BONE_TIME_LEVEL, FEATHER_TIME_LEVEL, FIRE_TIME_LEVEL, EGG_TIME_LEVEL,
        LIGHTNING_TIME_LEVEL, DASH_POTION_TIME_LEVEL, KOLO_STACK_LEVEL, BONE_HIT_POINT_LEVEL, ENERGY_LEVEL,
        LEVEL_KEY_COUNT
    };

    void Start() override;
    // From now on nothing switches on any more; the three effects go out.
    void OnRunEnded() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Durations in game seconds and amounts, each by the level stored at the moment of the call.
    virtual float GetMagnetDuration();
    virtual float GetShieldDuration();
    virtual float GetBoneDuration();
    virtual float GetFeatherDuration();
    virtual float GetFireDuration();
    virtual float GetEggDuration();
    virtual float GetLightningDuration();
    // Twice the table time, not scaled: the dash runs at time scale 2.
    virtual float GetDashDuration();
    virtual int GetKoloStackAmount();
    // Forward speed of a thrown projectile, by the bone hit-point level.
    virtual float GetThrowSpeed();
    virtual float GetEnergyAmount();
    // A duration corrected for the dash that may be running since the last dash start.
    float ScaleDuration(float seconds) const;

    // The special power-ups: a pick-up while the same one runs adds one to its stock instead.
    virtual void SetBoneActive(bool on);
    virtual void SetFeatherActive(bool on);
    virtual void SetFireActive(bool on);
    virtual void SetLightningActive(bool on);
    virtual void SetDashActive(bool on);
    // A pick-up while on restarts the countdown and keeps the power-up on until the last
    // pick-up's time is up. With false: off, its listeners told, its routine stopped.
    virtual void SetMagnetActive(bool on);
    virtual void SetShieldActive(bool on);
    // Both ways: the tunnel, a grace period and normal time.
    virtual void SetEggActive(bool on);
    // True also schedules its own clearing 5 s later; those clearings are never cancelled.
    virtual void SetGracePeriod(bool on);
    // On while the glide area is held, and for a second after it is let go.
    virtual void SetGliding(bool pressed);
    // Only ever run as delayed calls.
    void EndGracePeriod();
    void turnOffGliding();

    bool IsShieldActive() const { return shieldActive; }
    bool IsMagnetActive() const { return magnetActive; }
    bool IsBoneActive() const { return boneActive; }
    bool IsDashActive() const { return dashActive; }
    bool IsFeatherActive() const { return featherActive; }
    bool IsEggActive() const { return eggActive; }
    bool IsFireActive() const { return fireActive; }
    bool IsLightningActive() const { return lightningActive; }
    bool IsGliding() const { return gliding; }
    bool IsGracePeriod() const { return gracePeriod; }

    // The stock the on-demand drops spend, read from and written to the saved progress.
    int GetStoredBones();
    int GetStoredDashPotions();
    void SetStoredBones(int count);
    void SetStoredDashPotions(int count);

    // References the scene sets; any may be unset.
    engine::Ref<Magnet> magnetTrigger;
    engine::Ref<LightningPower> lightningBreaker;
    engine::Ref<SpecialPowerupsManager> specialPowerupsPanel;
    engine::Ref<PowerupTimer> magnetTimer;
    engine::Ref<PowerupTimer> shieldTimer;
    engine::Ref<PowerupTimer> eggTimer;
    engine::Ref<PowerupTimer> boneTimer;
    engine::Ref<PowerupTimer> dashTimer;
    engine::Ref<PowerupTimer> featherTimer;
    engine::Ref<PowerupTimer> fireTimer;
    engine::Ref<PowerupTimer> lightningTimer;
    engine::Ref<engine::GameObject> shieldEffect;
    engine::Ref<engine::GameObject> magnetEffect;
    engine::Ref<engine::GameObject> dashEffect;

    // Written directly by the pick-ups at the end of a run.
    bool dashActive = false;
    bool shieldActive = false;

protected:
    bool magnetActive = false;
    bool boneActive = false;
    bool featherActive = false;
    bool eggActive = false;
    bool fireActive = false;
    bool lightningActive = false;

private:
    enum Special : int { BONE, FEATHER, FIRE, LIGHTNING, DASH, SPECIAL_COUNT };
    // Whether the pick-up switched the power-up on; false when it went to the stock or was ignored.
    bool SwitchSpecial(Special kind, bool& flag, bool on);
    void AddToStock(Special kind);
    // The stored level of a key, read now and kept to 0..6 (logged once per key).
    int Level(LevelKey key);
    float Timed(const std::array<float, kLevelCount>& table, LevelKey key);

    engine::Routine DashRoutine(float seconds);
    engine::Routine ShieldRoutine();
    engine::Routine MagnetRoutine();
    engine::Routine LightningRoutine();

    // Built at start.
    std::array<float, kLevelCount> magnetShieldTimes{};
    std::array<int, kLevelCount> koloStackAmounts{};
    std::array<float, kLevelCount> throwSpeeds{};
    std::array<float, kLevelCount> energyAmounts{};
    std::array<float, kLevelCount> powerUpTimes{};

    engine::Ref<GameManager> gameManager;
    std::array<int, LEVEL_KEY_COUNT> cachedLevels{};
    std::array<bool, LEVEL_KEY_COUNT> levelClampLogged{};
    std::array<int, SPECIAL_COUNT> cachedStocks{};
    double dashStartTime = 0;
    // Routine ends still to be spared, one per pick-up made while the power-up ran.
    int shieldEndsToSpare = 0;
    int magnetEndsToSpare = 0;
    engine::RoutineHandle shieldRoutine;
    engine::RoutineHandle magnetRoutine;
    engine::RoutineHandle lightningRoutine;
    bool runEnded = false;
    bool gracePeriod = false;
    bool gliding = false;
    bool glideEnding = false;
};

}  // namespace tovrin
