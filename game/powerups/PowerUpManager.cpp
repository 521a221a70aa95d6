#include "game/powerups/PowerUpManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/world/TunnelController.h"

namespace tovrin {
namespace {

struct PowerUpTuning {
    float graceSeconds;       // invulnerability after a dash or an egg
    float glideOffDelay;      // the glide outlasts the released area by this much
    float eggTunnelSeconds;   // tunnel effect when the egg goes on or off
};
constexpr PowerUpTuning kTuning{5.0f, 1.0f, 2.0f};

}  // namespace

void PowerUpManager::Start() {
    if (GameManager* gm = GameManager::instance.get()) gm->AddRunEndedListener(this);
}

void PowerUpManager::OnRunEnded() { runOver = true; }

void PowerUpManager::SetEggActive(bool on) {
    if (on && runOver) return;
    eggActive = on;
    SetGracePeriod(true);
    if (TunnelController* tunnel = TunnelController::Instance()) tunnel->EnterTunnel(kTuning.eggTunnelSeconds);
    engine::Time::timeScale(1);
}

void PowerUpManager::SetFeatherActive(bool on) {
    if (on && runOver) return;
    if (on && featherActive) {
        ++extraFeathersCollected;
        return;
    }
    featherActive = on;
}

void PowerUpManager::SetGliding(bool pressed) {
    if (!gliding) {
        if (pressed) gliding = true;
        return;
    }
    if (!glideOffPending && !pressed) {
        glideOffPending = true;
        Invoke(&PowerUpManager::TurnOffGliding, kTuning.glideOffDelay);
    }
}

void PowerUpManager::TurnOffGliding() {
    gliding = false;
    glideOffPending = false;
}

void PowerUpManager::SetGracePeriod(bool on) {
    gracePeriod = on;
    if (on) Invoke(&PowerUpManager::ClearGracePeriod, kTuning.graceSeconds);
}

void PowerUpManager::ClearGracePeriod() { gracePeriod = false; }

// Upgrades bought in the shop count from the next pick-up on, so the level is read each time.
float PowerUpManager::GetFeatherDuration() {
    if (const PersistentManager* saved = PersistentManager::GetInstance()) featherTimeLevel = saved->GetFeatherTimeLevel();
    return DurationAtLevel(featherTimeLevel, "feather");
}

float PowerUpManager::GetEggDuration() {
    if (const PersistentManager* saved = PersistentManager::GetInstance()) eggTimeLevel = saved->GetEggTimeLevel();
    return DurationAtLevel(eggTimeLevel, "egg");
}

void PowerUpManager::SetShieldActive(bool on) {
    shieldActive = on;
    if (GameManager* gm = GameManager::instance.get()) gm->NotifyShieldStateChanged(on);
}

// A bone or fire picked up while its mode already runs is kept in the saved stock.
void PowerUpManager::SetBoneActive(bool on) {
    if (on && runOver) return;
    if (on && boneActive) {
        if (PersistentManager* saved = PersistentManager::GetInstance()) {
            saved->SetTotalBonesPurchased(saved->GetTotalBonesPurchased() + 1);
        }
        return;
    }
    boneActive = on;
}

void PowerUpManager::SetFireActive(bool on) {
    if (on && runOver) return;
    if (on && fireActive) {
        if (PersistentManager* saved = PersistentManager::GetInstance()) {
            saved->SetTotalFirePurchased(saved->GetTotalFirePurchased() + 1);
        }
        return;
    }
    fireActive = on;
}

float PowerUpManager::GetBoneDuration() {
    if (const PersistentManager* saved = PersistentManager::GetInstance()) boneTimeLevel = saved->GetBoneTimeLevel();
    return DurationAtLevel(boneTimeLevel, "bone");
}

float PowerUpManager::GetFireDuration() {
    if (const PersistentManager* saved = PersistentManager::GetInstance()) fireTimeLevel = saved->GetFireTimeLevel();
    return DurationAtLevel(fireTimeLevel, "fire");
}

float PowerUpManager::GetThrowSpeed() {
    if (const PersistentManager* saved = PersistentManager::GetInstance()) boneHitPointLevel = saved->GetBoneHitPointLevel();
    if (throwSpeedTable.empty()) {
        engine::Debug::LogWarning("PowerUpManager: no throw speed table set; projectiles stand still");
        return 0;
    }
    const int last = static_cast<int>(throwSpeedTable.size()) - 1;
    const int index = boneHitPointLevel < 0 ? 0 : (boneHitPointLevel > last ? last : boneHitPointLevel);
    return throwSpeedTable[static_cast<std::size_t>(index)];
}

// A level past the table's end takes its last entry, so a later upgrade never loses time.
float PowerUpManager::DurationAtLevel(int level, const char* what) const {
    if (durationTable.empty()) {
        engine::Debug::LogWarning(std::string("PowerUpManager: no duration table set; the ") + what + " lasts 0 s");
        return 0;
    }
    const int last = static_cast<int>(durationTable.size()) - 1;
    const int index = level < 0 ? 0 : (level > last ? last : level);
    return durationTable[static_cast<std::size_t>(index)];
}

}  // namespace tovrin
