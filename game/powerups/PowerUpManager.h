#pragma once
// State of the timed power-ups during a run; lives on the run manager's object.
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class PowerUpManager : public engine::Component, public IRunEndedListener {
public:
    void Start() override;
    // After a run has ended no power-up can be switched on any more.
    void OnRunEnded() override;

    bool IsDashActive() const { return dashActive; }
    // From SetEggActive(true) to SetEggActive(false).
    bool IsEggActive() const { return eggActive; }
    bool IsFeatherActive() const { return featherActive; }
    bool IsShieldActive() const { return shieldActive; }
    // On while the glide area is held, and for a moment after it is let go.
    bool IsGliding() const { return gliding; }
    // The short invulnerability after a dash or an egg.
    bool IsGracePeriod() const { return gracePeriod; }

    // Virtual so that tests can watch the runner's calls.
    virtual void SetEggActive(bool on);
    virtual void SetFeatherActive(bool on);
    virtual void SetGliding(bool pressed);
    // True also schedules its own clearing 5 s later; those clearings are never cancelled.
    virtual void SetGracePeriod(bool on);
    virtual float GetFeatherDuration();
    virtual float GetEggDuration();

    // With false the shield is spent: off, and its listeners told.
    virtual void SetShieldActive(bool on);
    // The throwing modes' state. A pick-up while the same mode runs adds one to the stock.
    virtual void SetBoneActive(bool on);
    virtual void SetFireActive(bool on);
    bool IsBoneActive() const { return boneActive; }
    bool IsFireActive() const { return fireActive; }
    virtual float GetBoneDuration();
    virtual float GetFireDuration();
    // Forward speed of a thrown projectile, by the bone hit-point upgrade level.
    virtual float GetThrowSpeed();

    // Written directly by the dash timer and by pick-ups at the end of a run.
    bool dashActive = false;
    bool shieldActive = false;

    // Scene value: seconds a timed power-up lasts at each upgrade level.
    std::vector<float> durationTable;
    // Upgrade levels bought in the shop, refreshed from the saved progress when it is there.
    int featherTimeLevel = 0;
    int eggTimeLevel = 0;
    // Feathers picked up while one already ran; they go to the player's stock.
    int extraFeathersCollected = 0;
    int boneTimeLevel = 0;
    int fireTimeLevel = 0;
    int boneHitPointLevel = 0;
    // Scene value: a projectile's forward speed at each bone hit-point level.
    std::vector<float> throwSpeedTable;

protected:
    bool eggActive = false;

private:
    float DurationAtLevel(int level, const char* what) const;
    void TurnOffGliding();
    void ClearGracePeriod();

    bool featherActive = false;
    bool gliding = false;
    bool glideOffPending = false;
    bool gracePeriod = false;
    bool runOver = false;
    bool boneActive = false;
    bool fireActive = false;
};

}  // namespace tovrin
