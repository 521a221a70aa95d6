/*
 * Three paths lead to a pick-up at the dropper's pose: a repeating routine that takes pooled ones,
 * button presses that spend stock on the dropper's own pick-ups, and a full meter that clones the
 * bound reward. Start finds the managers and registers for the run and meter events. The run
 * events then switch runActive, which gates all three paths, and start or stop the routine. Button
 * drops also pass a chain of checks before anything is spent.
 */
#include "game/powerups/PowerUpSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/checkpoints/CheckPoint.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/powerups/Bone.h"
#include "game/powerups/DashPotion.h"
#include "game/powerups/Egg.h"
#include "game/powerups/Feather.h"
#include "game/powerups/Fire.h"
#include "game/powerups/Lightning.h"
#include "game/powerups/PowerUpManager.h"
#include "game/track/ObjectPooler.h"
#include "game/world/PigeonAnimationManager.h"
#include "game/world/PigeonController.h"

namespace tovrin {

void PowerUpSpawner::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    gameManager = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (GameManager* manager = gameManager.get()) {
        manager->AddRunStartedListener(this);
        manager->AddRunEndedListener(this);
        manager->AddKoloMeterListener(this);
        powerUpManager = manager->GetComponent<PowerUpManager>();
    } else {
        engine::Debug::LogWarning("PowerUpSpawner: no run manager tagged GameController; no drops");
    }
    pigeonController = GetComponentInParent<PigeonController>();
    // The first wait is a copy taken here, so a later change to dropInterval affects only the
    // waits after it. With an interval of 8, drops fall due 8, 16 and 24 seconds into the run.
    initialDelay = dropInterval;
}

void PowerUpSpawner::RemapReferences(const engine::CloneMap& map) {
    boneDrop = map.Map(boneDrop);
    dashPotionDrop = map.Map(dashPotionDrop);
    featherDrop = map.Map(featherDrop);
    fireDrop = map.Map(fireDrop);
    lightningDrop = map.Map(lightningDrop);
    rewardPowerUp = map.Map(rewardPowerUp);
    gameManager = map.Map(gameManager);
    pigeonController = map.Map(pigeonController);
    pigeon = map.Map(pigeon);
    powerUpManager = map.Map(powerUpManager);
}

void PowerUpSpawner::PlaceDrop(PowerUp* powerUp) {
    if (!runActive || !powerUp) return;
    engine::Transform* pickUp = powerUp->transform();
    // The pose is set while the pick-up may still be inactive, so it never appears for a moment at
    // its old place.
    pickUp->position(transform()->position());
    pickUp->rotation(transform()->rotation());
    powerUp->gameObject()->SetActive(true);
}

void PowerUpSpawner::OnRunStarted() {
    runActive = true;
    // The flag keeps a repeated start event from running two loops, which would double the drops.
    if (!routineRunning) dropRoutine_ = StartRoutine(DropRoutine());
    PigeonController* holder = pigeonController.get();
    pigeon = holder ? holder->GetPigeon() : nullptr;
}

void PowerUpSpawner::OnRunEnded() {
    runActive = false;
    StopRoutine(dropRoutine_);
    dropRoutine_.Clear();
    // A stopped routine never reaches its own last line, so the flag is cleared here; left set, it
    // would keep the next run from starting a loop.
    routineRunning = false;
}

engine::Routine PowerUpSpawner::DropRoutine() {
    routineRunning = true;
    co_await engine::WaitForSeconds(initialDelay);
    while (runActive) {
        if (!dropsPaused) {
            if (PigeonAnimationManager* bird = pigeon.get()) {
                ObjectPooler* pools = ObjectPooler::Instance();
                // An empty pool result places and counts nothing, yet the pigeon still plays its
                // drop.
                if (PowerUp* drop = pools ? pools->GetPowerUp() : nullptr) {
                    PlaceDrop(drop);
                    ++drops_.periodic;
                }
                bird->TriggerDropPowerUp();
            } else if (!noPigeonLogged_) {
                // The drop hangs under the pigeon: without one there is nowhere to drop from.
                noPigeonLogged_ = true;
                engine::Debug::LogWarning("PowerUpSpawner: no current pigeon; the timed drops place nothing");
            }
        }
        co_await engine::WaitForSeconds(dropInterval);
    }
    routineRunning = false;
}

void PowerUpSpawner::SetCheckPoint(CheckPoint* checkPoint) {
    // A null checkpoint, or one without a template, clears the reward, and a full meter then drops
    // nothing.
    rewardPowerUp = checkPoint ? checkPoint->powerUpTemplate.get() : nullptr;
}

void PowerUpSpawner::SelectBone() { rewardPowerUp = boneDrop.get(); }

void PowerUpSpawner::OnKoloMeterFull() {
    PowerUp* reward = rewardPowerUp.get();
    if (!reward || !runActive) return;
    const PowerUpManager* powerUps = powerUpManager.get();
    // An egg reward is withheld while an egg already runs; other rewards are dropped even if their
    // kind is running.
    if (powerUps && powerUps->IsEggActive() && reward->GetComponent<Egg>()) return;
    DropRewardCopy();
}

// Clones the reward, so the bound template stays in place for the next full meter. The run and egg
// checks are in OnKoloMeterFull; a direct call skips them.
void PowerUpSpawner::DropRewardCopy() {
    PowerUp* reward = rewardPowerUp.get();
    if (!reward) return;
    engine::GameObject* copy =
        engine::Instantiate(reward->gameObject(), transform()->position(), transform()->rotation());
    if (!copy) return;
    // Set on the copy alone and before it is activated; the template keeps its own value.
    if (auto* pickUp = copy->GetComponent<PowerUp>()) pickUp->destroyWhenHidden = true;
    copy->SetActive(true);
    ++drops_.meterReward;
}

void PowerUpSpawner::onBoneSelected() { DropOnDemand(BONE); }
void PowerUpSpawner::onDashPotionSelected() { DropOnDemand(DASH_POTION); }
void PowerUpSpawner::onFeatherSelected() { DropOnDemand(FEATHER); }
void PowerUpSpawner::onFireSelected() { DropOnDemand(FIRE); }
void PowerUpSpawner::onLightningSelected() { DropOnDemand(LIGHTNING); }

bool PowerUpSpawner::SpecialRuns(Special kind) const {
    const PowerUpManager* p = powerUpManager.get();
    // Without the manager no kind counts as running. Bones and potions are then still refused,
    // because their stock reads 0.
    if (!p) return false;
    switch (kind) {
        case BONE:
        case FIRE: return p->IsBoneActive() || p->IsFireActive();  // one thrower for both
        case DASH_POTION: return p->IsDashActive();
        case FEATHER: return p->IsFeatherActive();
        case LIGHTNING: return p->IsLightningActive();
    }
    return false;
}

// Bones and potions are read through the power-up manager, the other three straight from the saved
// progress. A missing source reads as 0, which DropOnDemand refuses.
int PowerUpSpawner::Stock(Special kind) const {
    PowerUpManager* p = powerUpManager.get();
    const PersistentManager* saved = PersistentManager::GetInstance();
    switch (kind) {
        case BONE: return p ? p->GetStoredBones() : 0;
        case DASH_POTION: return p ? p->GetStoredDashPotions() : 0;
        case FEATHER: return saved ? saved->GetTotalFeatherPurchased() : 0;
        case FIRE: return saved ? saved->GetTotalFirePurchased() : 0;
        case LIGHTNING: return saved ? saved->GetTotalLightningPurchased() : 0;
    }
    return 0;
}

// Must write to the same source Stock reads for each kind, or a press would spend from one count
// and check another.
void PowerUpSpawner::SetStock(Special kind, int count) {
    PowerUpManager* p = powerUpManager.get();
    PersistentManager* saved = PersistentManager::GetInstance();
    switch (kind) {
        case BONE: if (p) p->SetStoredBones(count); break;
        case DASH_POTION: if (p) p->SetStoredDashPotions(count); break;
        case FEATHER: if (saved) saved->SetTotalFeatherPurchased(count); break;
        case FIRE: if (saved) saved->SetTotalFirePurchased(count); break;
        case LIGHTNING: if (saved) saved->SetTotalLightningPurchased(count); break;
    }
}

PowerUp* PowerUpSpawner::OwnDrop(Special kind) const {
    switch (kind) {
        case BONE: return boneDrop.get();
        case DASH_POTION: return dashPotionDrop.get();
        case FEATHER: return featherDrop.get();
        case FIRE: return fireDrop.get();
        case LIGHTNING: return lightningDrop.get();
    }
    return nullptr;
}

void PowerUpSpawner::DropOnDemand(Special kind) {
    if (SpecialRuns(kind)) return;
    // Nothing is spent for a drop that could not be placed: no run, no pick-up of the
    // kind, or that pick-up still on the track from the last press.
    PowerUp* drop = OwnDrop(kind);
    if (!runActive || !drop || drop->gameObject()->activeSelf()) return;
    // A damaged negative stock is refused like an empty one, never lowered further.
    const int stock = Stock(kind);
    if (stock <= 0) return;
    // The comparison is strict and the limit is shared by all kinds. A drop at 12.0 sets the limit
    // to 13.0: a press at 12.6 or at exactly 13.0 is refused and costs nothing, one at 13.1
    // passes.
    if (!(engine::Time::timeSinceLevelLoad() > nextManualDropTime)) return;
    // Spending comes after every check, so a refused press leaves the stock alone; with 3 stored,
    // an accepted one writes 2.
    SetStock(kind, stock - 1);
    PlaceDrop(drop);
    ++drops_.onDemand;
    nextManualDropTime = engine::Time::timeSinceLevelLoad() + kManualDropCooldown;
}

}  // namespace tovrin
