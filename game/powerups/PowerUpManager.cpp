/*
 * Switches the runner's powers on and off, works out how long they last and stores spare ones.
 * Pick-ups call the Set methods; those raise a flag, start a countdown display and, for magnet,
 * shield, lightning and dash, a routine that ends the power. Durations and amounts come from
 * tables indexed by a stored upgrade level, which Level limits to the valid range. Levels and
 * stocks are read from PersistentManager when it exists and from the cached copies otherwise.
 * After the run has ended, requests to switch a power on are refused.
 */
#include "game/powerups/PowerUpManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/powerups/LightningPower.h"
#include "game/powerups/Magnet.h"
#include "game/powerups/PowerupTimer.h"
#include "game/powerups/SpecialPowerupsManager.h"
#include "game/world/TunnelController.h"

namespace tovrin {
namespace {

using Table = std::array<float, PowerUpManager::kLevelCount>;

// Values by upgrade level 0 to 6; level 6 of the magnet and shield is shorter than level 5.
struct UpgradeTables {
    Table magnetShieldTimes{10, 12.5f, 15, 17.5f, 20, 35, 30};        // seconds
    std::array<int, PowerUpManager::kLevelCount> koloStackAmounts{25, 50, 100, 250, 500, 1000, 2000};
    Table throwSpeeds{100, 200, 300, 400, 500, 1000, 2000};           // units per second
    Table energyAmounts{10, 20, 30, 40, 50, 80, 100};                 // Kolo meter points
    Table powerUpTimes{10, 14, 18, 22, 26, 30, 35};                   // seconds
};
constexpr UpgradeTables kTables{};

struct PowerUpTuning {
    float graceSeconds = 5;        // invulnerability after a dash or an egg
    float glideOffDelay = 1;       // the glide outlasts the released area by this much
    float eggTunnelSeconds = 2;    // tunnel effect when the egg goes on or off
    float dashTimeScale = 2;       // the world runs this much faster during a dash
    // Matches dashTimeScale: 10 table seconds become 20 game seconds, which pass in 10 real
    // seconds at double speed. Changing one of the two alone changes how long a dash feels.
    float dashFactor = 2;          // a dash lasts this many times its table time, in game seconds
    float afterDashGrace = 2;      // invulnerable this long after a dash, however the grace ends
};
constexpr PowerUpTuning kTuning{};

// Indexed by LevelKey, so the order must follow that enum, or the warning in Level names the wrong
// entry.
constexpr const char* kLevelKeyNames[PowerUpManager::LEVEL_KEY_COUNT] = {
    "KoloMagnetLevel", "ShieldLevel", "BoneTimeLevel", "FeatherTimeLevel", "FireTimeLevel", "EggTimeLevel",
    "LightningTimeLevel", "DashPotionTimeLevel", "KoloStackLevel", "BoneHitPointLevel", "EnergyLevel"};

// Returns the stored number as it is, with no range check; Level does the limiting before a table
// is indexed.
int StoredLevel(const PersistentManager& saved, PowerUpManager::LevelKey key) {
    switch (key) {
        case PowerUpManager::KOLO_MAGNET_LEVEL: return saved.GetKoloMagnetLevel();
        case PowerUpManager::SHIELD_LEVEL: return saved.GetShieldLevel();
        case PowerUpManager::BONE_TIME_LEVEL: return saved.GetBoneTimeLevel();
        case PowerUpManager::FEATHER_TIME_LEVEL: return saved.GetFeatherTimeLevel();
        case PowerUpManager::FIRE_TIME_LEVEL: return saved.GetFireTimeLevel();
        case PowerUpManager::EGG_TIME_LEVEL: return saved.GetEggTimeLevel();
        case PowerUpManager::LIGHTNING_TIME_LEVEL: return saved.GetLightningTimeLevel();
        case PowerUpManager::DASH_POTION_TIME_LEVEL: return saved.GetDashPotionTimeLevel();
        case PowerUpManager::KOLO_STACK_LEVEL: return saved.GetKoloStackLevel();
        case PowerUpManager::BONE_HIT_POINT_LEVEL: return saved.GetBoneHitPointLevel();
        case PowerUpManager::ENERGY_LEVEL: return saved.GetEnergyLevel();
        case PowerUpManager::LEVEL_KEY_COUNT: break;
    }
    return 0;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void ShowTimer(const engine::Ref<PowerupTimer>& timer) {
    if (PowerupTimer* t = timer.get()) t->gameObject()->SetActive(true);
}

void StartCountdown(const engine::Ref<PowerupTimer>& timer, float seconds) {
    if (PowerupTimer* t = timer.get()) t->StartCountdown(seconds);
}

}  // namespace

void PowerUpManager::Start() {
    gameManager = GetComponent<GameManager>();
    if (GameManager* manager = gameManager.get()) manager->AddRunEndedListener(this);
    // The tables above replace whatever these members held before Start, so the values to edit are
    // those in kTables.
    magnetShieldTimes = kTables.magnetShieldTimes;
    koloStackAmounts = kTables.koloStackAmounts;
    throwSpeeds = kTables.throwSpeeds;
    energyAmounts = kTables.energyAmounts;
    powerUpTimes = kTables.powerUpTimes;
    // The results are dropped on purpose: the calls fill the cache and report an out-of-range
    // level at the start instead of at the first pick-up.
    for (LevelKey key : {DASH_POTION_TIME_LEVEL, BONE_TIME_LEVEL, KOLO_STACK_LEVEL, SHIELD_LEVEL, KOLO_MAGNET_LEVEL,
                         ENERGY_LEVEL}) {
        Level(key);
    }
}

void PowerUpManager::OnRunEnded() {
    // Set before anything else so that a late contact cannot bring a power back. Flags and
    // routines are left alone here; a running magnet or shield routine still reaches its own end.
    runEnded = true;
    SetActive(shieldEffect, false);
    SetActive(magnetEffect, false);
    SetActive(dashEffect, false);
}

void PowerUpManager::RemapReferences(const engine::CloneMap& map) {
    map.MapAll(magnetTrigger, lightningBreaker, specialPowerupsPanel);
    for (engine::Ref<PowerupTimer>* timer :
         {&magnetTimer, &shieldTimer, &eggTimer, &boneTimer, &dashTimer, &featherTimer, &fireTimer, &lightningTimer}) {
        *timer = map.Map(*timer);
    }
    map.MapAll(shieldEffect, magnetEffect, dashEffect);
}

// ---- levels, durations and amounts ----

// Stored levels are outside input: a damaged or edited store must not index past a table.
int PowerUpManager::Level(LevelKey key) {
    // A reference into the cache: a read from the store refreshes it, and without a store the last
    // level read is used again.
    int& level = cachedLevels[static_cast<std::size_t>(key)];
    if (const PersistentManager* saved = PersistentManager::GetInstance()) level = StoredLevel(*saved, key);
    if (level >= 0 && level < kLevelCount) return level;
    // The nearest valid level stands in: -2 gives 0 and 9 gives 6. The cache keeps the raw number,
    // so the limit is applied again on each call.
    const int used = level < 0 ? 0 : kLevelCount - 1;
    bool& logged = levelClampLogged[static_cast<std::size_t>(key)];
    // One warning per key is enough, since durations are asked for again and again during a run.
    if (!logged) {
        logged = true;
        engine::Debug::LogWarning(std::string("PowerUpManager: stored \"") + kLevelKeyNames[key] + "\" is " +
                                  std::to_string(level) + ", outside 0..6; level " + std::to_string(used) +
                                  " is used");
    }
    return used;
}

float PowerUpManager::Timed(const Table& table, LevelKey key) {
    // The index needs no check of its own because Level returns 0 to 6 and each table has
    // kLevelCount entries.
    return ScaleDuration(table[static_cast<std::size_t>(Level(key))]);
}

float PowerUpManager::ScaleDuration(float seconds) const {
    // At time scale 1 both branches return the table time unchanged. At scale 2 with 10 seconds, 4
    // seconds after the dash start give 4 * 2 + 6 = 14, and 12 seconds after it give 20. The
    // branches meet at elapsed == seconds, so the result does not jump there.
    const double elapsed = engine::Time::timeSinceLevelLoad() - dashStartTime;
    const double scale = engine::Time::timeScale();
    if (elapsed >= seconds) return static_cast<float>(seconds * scale);
    return static_cast<float>(elapsed * scale + (seconds - elapsed));
}

float PowerUpManager::GetMagnetDuration() { return Timed(magnetShieldTimes, KOLO_MAGNET_LEVEL); }
float PowerUpManager::GetShieldDuration() { return Timed(magnetShieldTimes, SHIELD_LEVEL); }
float PowerUpManager::GetBoneDuration() { return Timed(powerUpTimes, BONE_TIME_LEVEL); }
float PowerUpManager::GetFeatherDuration() { return Timed(powerUpTimes, FEATHER_TIME_LEVEL); }
float PowerUpManager::GetFireDuration() { return Timed(powerUpTimes, FIRE_TIME_LEVEL); }
float PowerUpManager::GetEggDuration() { return Timed(powerUpTimes, EGG_TIME_LEVEL); }
float PowerUpManager::GetLightningDuration() { return Timed(powerUpTimes, LIGHTNING_TIME_LEVEL); }
float PowerUpManager::GetDashDuration() {
    // Leaves ScaleDuration out, because dashFactor already turns the table time into game seconds:
    // level 0 gives 10 * 2 = 20.
    return powerUpTimes[static_cast<std::size_t>(Level(DASH_POTION_TIME_LEVEL))] * kTuning.dashFactor;
}
int PowerUpManager::GetKoloStackAmount() { return koloStackAmounts[static_cast<std::size_t>(Level(KOLO_STACK_LEVEL))]; }
float PowerUpManager::GetThrowSpeed() { return throwSpeeds[static_cast<std::size_t>(Level(BONE_HIT_POINT_LEVEL))]; }
float PowerUpManager::GetEnergyAmount() { return energyAmounts[static_cast<std::size_t>(Level(ENERGY_LEVEL))]; }

// ---- the special power-ups ----

void PowerUpManager::SetBoneActive(bool on) {
    // SwitchSpecial answers true just for a fresh start, so neither a stocked pick-up nor a call
    // with false restarts the countdown. No routine is started here; the flag comes down through a
    // call with false.
    if (SwitchSpecial(BONE, boneActive, on)) StartCountdown(boneTimer, GetBoneDuration());
}

void PowerUpManager::SetFeatherActive(bool on) {
    if (SwitchSpecial(FEATHER, featherActive, on)) StartCountdown(featherTimer, GetFeatherDuration());
}

void PowerUpManager::SetFireActive(bool on) {
    if (SwitchSpecial(FIRE, fireActive, on)) StartCountdown(fireTimer, GetFireDuration());
}

void PowerUpManager::SetLightningActive(bool on) {
    // A call with false returns here too, which leaves the breaker active until LightningRoutine
    // ends it.
    if (!SwitchSpecial(LIGHTNING, lightningActive, on)) return;
    if (LightningPower* breaker = lightningBreaker.get()) breaker->gameObject()->SetActive(true);
    // Lowering the flag does not stop the routine, so an earlier one may still be waiting; left
    // alone, it would cut the new lightning short.
    StopRoutine(lightningRoutine);
    lightningRoutine = StartRoutine(LightningRoutine());
    StartCountdown(lightningTimer, GetLightningDuration());
}

void PowerUpManager::SetDashActive(bool on) {
    if (!SwitchSpecial(DASH, dashActive, on)) return;
    // ScaleDuration measures from this moment, so it has to be set for each new dash.
    dashStartTime = engine::Time::timeSinceLevelLoad();
    // Worked out once and handed to both, so the display and the routine run for the same time.
    const float seconds = GetDashDuration();
    StartCountdown(dashTimer, seconds);
    StartRoutine(DashRoutine(seconds));
}

// Switching off only lowers the flag: the countdown runs out by itself.
bool PowerUpManager::SwitchSpecial(Special kind, bool& flag, bool on) {
    // True means that the power was off and is now on, and the caller must start its timers. A
    // second bone during a running one returns false and raises a stock of 3 to 4 instead.
    if (runEnded && on) return false;
    if (on && flag) {
        AddToStock(kind);
        return false;
    }
    flag = on;
    return on;
}

void PowerUpManager::AddToStock(Special kind) {
    PersistentManager* saved = PersistentManager::GetInstance();
    int& stock = cachedStocks[static_cast<std::size_t>(kind)];
    // The stock is read afresh before the increment, so a purchase or use recorded elsewhere is
    // not overwritten by an old cached count. Without a store the cached count alone goes up.
    if (saved) {
        switch (kind) {
            case BONE: stock = saved->GetTotalBonesPurchased(); break;
            case FEATHER: stock = saved->GetTotalFeatherPurchased(); break;
            case FIRE: stock = saved->GetTotalFirePurchased(); break;
            case LIGHTNING: stock = saved->GetTotalLightningPurchased(); break;
            case DASH: stock = saved->GetTotalDashPotionsPurchased(); break;
            case SPECIAL_COUNT: break;
        }
    }
    ++stock;
    if (kind == DASH) {
        if (PowerupTimer* timer = dashTimer.get()) timer->PlayHint();
    }
    if (saved) {
        switch (kind) {
            case BONE: saved->SetTotalBonesPurchased(stock); break;
            case FEATHER: saved->SetTotalFeatherPurchased(stock); break;
            case FIRE: saved->SetTotalFirePurchased(stock); break;
            case LIGHTNING: saved->SetTotalLightningPurchased(stock); break;
            case DASH: saved->SetTotalDashPotionsPurchased(stock); break;
            case SPECIAL_COUNT: break;
        }
    }
    // Comes after the write, so texts taken from the store include the new item.
    if (SpecialPowerupsManager* panel = specialPowerupsPanel.get()) panel->refreshTexts();
}

int PowerUpManager::GetStoredBones() {
    // Refreshes the cache on the way, so the last known count remains available if the store is
    // gone.
    int& stock = cachedStocks[BONE];
    if (const PersistentManager* saved = PersistentManager::GetInstance()) stock = saved->GetTotalBonesPurchased();
    return stock;
}

int PowerUpManager::GetStoredDashPotions() {
    int& stock = cachedStocks[DASH];
    if (const PersistentManager* saved = PersistentManager::GetInstance()) stock = saved->GetTotalDashPotionsPurchased();
    return stock;
}

void PowerUpManager::SetStoredBones(int count) {
    // The count is taken as given, negative or not; the caller keeps it in range.
    cachedStocks[BONE] = count;
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetTotalBonesPurchased(count);
}

void PowerUpManager::SetStoredDashPotions(int count) {
    cachedStocks[DASH] = count;
    if (PersistentManager* saved = PersistentManager::GetInstance()) saved->SetTotalDashPotionsPurchased(count);
}

// ---- magnet and shield ----

void PowerUpManager::SetMagnetActive(bool on) {
    if (runEnded && on) return;
    if (on && magnetActive) {
        // Each pick-up starts a routine of its own, and this count tells the earlier one to end
        // without effect. With 10-second magnets at 0 s and 6 s, the first routine lowers the
        // count from 1 to 0 at 10 s, and the second switches the magnet off at 16 s.
        ++magnetEndsToSpare;
        ShowTimer(magnetTimer);
        StartCountdown(magnetTimer, GetMagnetDuration());
    }
    magnetActive = on;
    if (GameManager* manager = gameManager.get()) manager->NotifyMagnetState(on);
    if (Magnet* magnet = magnetTrigger.get()) magnet->gameObject()->SetActive(on);
    if (on) {
        // The routine of an earlier pick-up runs on; its end is spared.
        magnetRoutine = StartRoutine(MagnetRoutine());
        ShowTimer(magnetTimer);
        StartCountdown(magnetTimer, GetMagnetDuration());
    } else {
        StopRoutine(magnetRoutine);
    }
    SetActive(magnetEffect, on);
}

void PowerUpManager::SetShieldActive(bool on) {
    if (runEnded && on) return;
    if (on && shieldActive) {
        // Works as for the magnet: one more routine end to ignore for each shield taken while
        // another is running.
        ++shieldEndsToSpare;
        ShowTimer(shieldTimer);
        StartCountdown(shieldTimer, GetShieldDuration());
    }
    shieldActive = on;
    if (GameManager* manager = gameManager.get()) manager->NotifyShieldStateChanged(on);
    if (on) {
        shieldRoutine = StartRoutine(ShieldRoutine());
        ShowTimer(shieldTimer);
        StartCountdown(shieldTimer, GetShieldDuration());
    } else {
        StopRoutine(shieldRoutine);
        // The shield can be switched off before its time is up, and the display must not go on
        // counting then.
        if (PowerupTimer* timer = shieldTimer.get()) timer->Stop();
    }
    SetActive(shieldEffect, on);
}

// ---- egg, grace and glide ----

void PowerUpManager::SetEggActive(bool on) {
    if (runEnded && on) return;
    eggActive = on;
    // Both the start and the end of the egg bring a grace period and the tunnel effect, so this
    // stands outside the test below.
    SetGracePeriod(true);
    if (TunnelController* tunnel = TunnelController::Instance()) tunnel->EnterTunnel(kTuning.eggTunnelSeconds);
    // Must come before GetEggDuration: at scale 1 the table time is returned unscaled, while a
    // dash still at scale 2 could lengthen it.
    engine::Time::timeScale(1);
    if (eggActive) {
        ShowTimer(eggTimer);
        StartCountdown(eggTimer, GetEggDuration());
    } else if (PowerupTimer* timer = eggTimer.get()) {
        timer->Stop();
    }
}

void PowerUpManager::SetGracePeriod(bool on) {
    gracePeriod = on;
    // Switching off needs no call to EndGracePeriod; a pending one then just finds the flag down.
    if (on) Invoke(&PowerUpManager::EndGracePeriod, kTuning.graceSeconds);
}

void PowerUpManager::EndGracePeriod() { gracePeriod = false; }

void PowerUpManager::SetGliding(bool pressed) {
    // A release keeps the glide for one more second. Pressing again within that second has no
    // effect, and the glide still ends; a later call with the area pressed starts a new one.
    if (!gliding && pressed) {
        gliding = true;
    } else if (gliding && !glideEnding && !pressed) {
        Invoke(&PowerUpManager::turnOffGliding, kTuning.glideOffDelay);
        // Keeps repeated calls with a released area from scheduling a further end for the same
        // glide.
        glideEnding = true;
    }
}

void PowerUpManager::turnOffGliding() {
    gliding = false;
    glideEnding = false;
}

// ---- routines ----

engine::Routine PowerUpManager::DashRoutine(float seconds) {
    engine::Time::timeScale(kTuning.dashTimeScale);
    // The wait counts game time, which is why the scale and the length are doubled together.
    co_await engine::WaitForSeconds{seconds};
    engine::Time::timeScale(1);
    dashActive = false;
    if (GameManager* manager = gameManager.get()) manager->NotifyDashState(false);
    SetGracePeriod(true);
    co_await engine::WaitForSeconds{kTuning.afterDashGrace};
    gracePeriod = false;
}

engine::Routine PowerUpManager::ShieldRoutine() {
    // The length is fixed when the wait begins; an upgrade stored later does not change a running
    // shield.
    co_await engine::WaitForSeconds{GetShieldDuration()};
    if (shieldEndsToSpare > 0) {
        --shieldEndsToSpare;
    } else {
        SetShieldActive(false);
    }
}

engine::Routine PowerUpManager::MagnetRoutine() {
    co_await engine::WaitForSeconds{GetMagnetDuration()};
    if (magnetEndsToSpare > 0) {
        --magnetEndsToSpare;
    } else {
        // Goes through the setter instead of just lowering the flag, so that listeners, the
        // trigger object and the effect all follow.
        SetMagnetActive(false);
    }
}

engine::Routine PowerUpManager::LightningRoutine() {
    co_await engine::WaitForSeconds{GetLightningDuration()};
    if (LightningPower* breaker = lightningBreaker.get()) breaker->gameObject()->SetActive(false);
    // Lowered once the breaker is off; from here on a new pick-up starts the power again instead
    // of going to the stock.
    lightningActive = false;
    // The routine is about to finish, so the handle is emptied and the next start has nothing left
    // to stop.
    lightningRoutine.Clear();
}

}  // namespace tovrin
