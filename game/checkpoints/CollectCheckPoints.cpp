// The rows of the six collect checkpoints and their own steps.
#include <string>

#include "engine/ui/Text.h"
#include "game/checkpoints/DashPotionCheckPoint.h"
#include "game/checkpoints/EggCheckPoint.h"
#include "game/checkpoints/FeatherCheckPoint.h"
#include "game/checkpoints/FireCheckPoint.h"
#include "game/checkpoints/LebomboCheckPoint.h"
#include "game/checkpoints/LightningCheckPoint.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {

using PM = PersistentManager;
using SP = SharedPreferences;
using enum InfoPanelIcon;

// Fields must follow their order in CollectKind, and one left out keeps its default: with no
// useHintKey, Count shows no first-use hint. Total and stock are separate stored values: the total
// grows by one per pick-up, the stock is set to kRewardStock when the target is reached.
const CollectKind LebomboCheckPoint::kKind{
    .analyticsName = "LebomboBone", .levelNumber = 1, .managerByTag = true,
    .runningTotal = &PM::GetBonesCollected, .storeRunningTotal = &PM::SetBonesCollected,
    .startHintSeen = &SP::GetTrainingLebomboCheckPoint, .markStartHintSeen = &SP::SetTrainingLebomboCheckPoint,
    .startHintKey = "ScaffoldingLebomboStart", .startHintIcon = DAY_ICON,
    .titleKey = "CollectLebomboBones", .descriptionKey = "UnlocksLebomboBones",
    .difficultyAtTarget = 21, .speedGainAtTarget = 50, .storeStock = &PM::SetTotalBonesPurchased};

// The speed gain is rounded up to a whole number when applied: at full progress 62.5 adds 63, at
// 10 of 25 it adds 25.
const CollectKind DashPotionCheckPoint::kKind{
    .analyticsName = "DashPotionCheckPoint", .levelNumber = 1, .managerByTag = true,
    .runningTotal = &PM::GetDashPotionsCollected, .storeRunningTotal = &PM::SetDashPotionsCollected,
    .startHintSeen = &SP::GetTrainingDashPotionCheckPoint, .markStartHintSeen = &SP::SetTrainingDashPotionCheckPoint,
    .startHintKey = "ScaffoldingDashPotionStart", .startHintIcon = NIGHT_ICON,
    .titleKey = "CollectDashPotions", .descriptionKey = "UnlocksDashPotion",
    .difficultyAtTarget = 25, .speedGainAtTarget = 62.5f, .storeStock = &PM::SetTotalDashPotionsPurchased};

// The egg's title phrase is its own objective text: collect {0} eggs.
const CollectKind EggCheckPoint::kKind{
    .analyticsName = EggCheckPoint::kAnalyticsName, .levelNumber = 2,
    .runningTotal = &PM::GetEggsCollected, .storeRunningTotal = &PM::SetEggsCollected,
    .startHintSeen = &SP::GetTrainingEggCheckPoint, .markStartHintSeen = &SP::SetTrainingEggCheckPoint,
    .startHintKey = "ScaffoldingEggStart", .startHintIcon = NIGHT_ICON,
    .titleKey = "CollectEggs", .descriptionKey = "UnlockEggs",
    .difficultyAtTarget = 30, .speedGainAtTarget = 75, .storeStock = nullptr};

// managerByTag is left false, so Start takes GameManager::instance. The useHintKey lets Count show
// a second panel at a pick-up, before that pick-up is counted. At 5 of 25 the run gets difficulty
// 7 and a speed gain of 18 (17.5 rounded up).
const CollectKind FeatherCheckPoint::kKind{
    .analyticsName = "FeatherCheckPoint", .levelNumber = 2,
    .runningTotal = &PM::GetFeathersCollected, .storeRunningTotal = &PM::SetFeathersCollected,
    .startHintSeen = &SP::GetTrainingFeatherCheckPoint, .markStartHintSeen = &SP::SetTrainingFeatherCheckPoint,
    .startHintKey = "ScaffoldingFeatherCPStart", .startHintIcon = DAY_ICON,
    .useHintKey = "ScaffoldingFeatherUse", .useHintIcon = DAY_ICON,
    .titleKey = "CollectFeathers", .descriptionKey = "UnlocksFeather",
    .difficultyAtTarget = 35, .speedGainAtTarget = 87.5f, .storeStock = &PM::SetTotalFeatherPurchased};

// The two hints come at different moments: the start hint is scheduled by Begin, the use hint
// waits for a pick-up. At 12 of 25 difficulty is 20 (19.2 rounded up) and the speed gain 48.
const CollectKind FireCheckPoint::kKind{
    .analyticsName = "FireCheckPoint", .levelNumber = 3,
    .runningTotal = &PM::GetFireCollected, .storeRunningTotal = &PM::SetFireCollected,
    .startHintSeen = &SP::GetTrainingFireCheckPoint, .markStartHintSeen = &SP::SetTrainingFireCheckPoint,
    .startHintKey = "ScaffoldingFireStart", .startHintIcon = NIGHT_ICON,
    .useHintKey = "ScaffoldingFireUse", .useHintIcon = NIGHT_ICON,
    .titleKey = "CollectFireStones", .descriptionKey = "UnlockFireStone",
    .difficultyAtTarget = 40, .speedGainAtTarget = 100, .storeStock = &PM::SetTotalFirePurchased};

// Same level and multipliers as the fire row but its own total, so each scales the run by its own
// progress: 3 of 25 here gives difficulty 5 (4.8 rounded up) and a speed gain of 12.
const CollectKind LightningCheckPoint::kKind{
    .analyticsName = "LightningCheckPoint", .levelNumber = 3,
    .runningTotal = &PM::GetLightningCollected, .storeRunningTotal = &PM::SetLightningCollected,
    .startHintSeen = &SP::GetTrainingLightningCheckPoint, .markStartHintSeen = &SP::SetTrainingLightningCheckPoint,
    .startHintKey = "ScaffoldingLightningStart", .startHintIcon = NIGHT_ICON,
    .titleKey = "CollectLightning", .descriptionKey = "UnlockLightning",
    .difficultyAtTarget = 40, .speedGainAtTarget = 100, .storeStock = &PM::SetTotalLightningPurchased};

// Called from Begin, so a member is registered for its pick-ups only once it has begun.
void LebomboCheckPoint::ListenForEvents(GameManager& manager) { manager.AddBoneCollectedListener(this); }
// Listens to the dash state, where the other five listen for a collected event.
void DashPotionCheckPoint::ListenForEvents(GameManager& manager) { manager.AddDashStateListener(this); }
void EggCheckPoint::ListenForEvents(GameManager& manager) { manager.AddEggCollectedListener(this); }
void FeatherCheckPoint::ListenForEvents(GameManager& manager) { manager.AddFeatherCollectedListener(this); }
void FireCheckPoint::ListenForEvents(GameManager& manager) { manager.AddFireCollectedListener(this); }
void LightningCheckPoint::ListenForEvents(GameManager& manager) { manager.AddLightningCollectedListener(this); }

// Runs after the stock and widget steps and before the analytics event; the text takes no target
// number.
void LebomboCheckPoint::OnCompleted() { ShowPanel("ScaffoldingLebomboFinish", DAY_ICON, false); }

void LightningCheckPoint::Start() {
    // The base step has to stay: Begin needs the run manager and the hint flag it loads.
    CollectCheckPoint::Start();
    // Begin writes this text as well; here it is filled before the checkpoint has begun.
    if (engine::Text* text = targetText.get()) text->text(std::to_string(targetCount));
}

}  // namespace tovrin
