/*
 * Holds the player's progress and settings in values_ and mirrors them to SharedPreferences. On
 * Awake the first instance registers itself and then either writes the pre-populate values to
 * storage, once, or loads memory from storage; a second instance destroys its own object. After
 * that, setters change memory first and storage straight after, so the two stay in step. Balances
 * change through saturating adds, the high score only rises through its setter, and the level
 * unlocks keep a flag and a counter together.
 */
#include "game/core/PersistentManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/SharedPreferences.h"

namespace tovrin {
namespace {

using SP = SharedPreferences;

// A marker for SetDaysAppWasOpened, not a count. Because of it, -1 can't be stored as a number of
// days through that setter.
constexpr std::int32_t kCountOneMoreDay = -1;

// A function-local static is built on the first call, so it does not depend on the order in which
// source files initialise their globals. It returns a reference so that Awake can assign through
// it.
engine::Ref<PersistentManager>& Instance() {
    static engine::Ref<PersistentManager> instance;
    return instance;
}

// Adds in 64 bits, because overflow in a signed 32-bit sum is undefined behaviour, then clamps to
// the 32-bit range. 2147483640 plus 10 gives 2147483650, which becomes 2147483647. The lower limit
// is the type's minimum, not zero: 5 plus -8 gives -3.
std::int32_t SaturatingAdd(std::int32_t total, std::int32_t delta) {
    const auto sum = static_cast<std::int64_t>(total) + delta;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Null before the first Awake has registered an instance, so callers that may run early have to
// check.
PersistentManager* PersistentManager::GetInstance() { return Instance().get(); }

void PersistentManager::Awake() {
    // The duplicate leaves before the clear-all and pre-populate steps, so its own switches never
    // touch storage. Destroy takes the whole game object, including other components on it.
    if (PersistentManager* existing = Instance().get(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    // Erasing comes before the pre-populate check and the load, so both work on the storage as it
    // stands after the erase.
    if (clearAll) {
        engine::Debug::LogWarning("PersistentManager: clear-all is on; every stored setting is erased");
        SP::EraseAll();
    }
    Instance() = engine::Ref<PersistentManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    // Once storage is marked, later starts go to Load even with prePopulate still on; otherwise
    // each start would overwrite the player's progress.
    if (prePopulate && !SP::IsPrePopulated()) {
        StorePrePopulateValues();
        // Marked only after all values are written: if the program stops halfway, the next start
        // pre-populates again instead of loading a partial set. The return skips Load because
        // memory is already filled.
        SP::MarkPrePopulated();
        return;
    }
    Load();
}

// Reads each stored setting into memory. A new field in Values needs a line here and one in
// StorePrePopulateValues; without the first, the stored value never reaches memory after a
// restart.
void PersistentManager::Load() {
    Values& v = values_;
    v.totalKolos = SP::GetTotalKolos();
    v.totalGems = SP::GetTotalGems();
    v.highScore = SP::GetHighScore();
    v.boneTimeLevel = SP::GetBoneTimeLevel();
    v.boneHitPointLevel = SP::GetBoneHitPointLevel();
    v.dashPotionTimeLevel = SP::GetDashPotionTimeLevel();
    v.featherTimeLevel = SP::GetFeatherTimeLevel();
    v.eggTimeLevel = SP::GetEggTimeLevel();
    v.fireTimeLevel = SP::GetFireTimeLevel();
    v.lightningTimeLevel = SP::GetLightningTimeLevel();
    v.koloStackLevel = SP::GetKoloStackLevel();
    v.shieldLevel = SP::GetShieldLevel();
    v.koloMagnetLevel = SP::GetKoloMagnetLevel();
    v.energyLevel = SP::GetEnergyLevel();
    v.levesUnlocked = SP::GetLevesUnlocked();
    v.levelsComplete = SP::GetLevelsComplete();
    v.mIsLevel1Unlocked = SP::GetLevel1Unlocked();
    v.mIsLevel2Unlocked = SP::GetLevel2Unlocked();
    v.mIsLevel3Unlocked = SP::GetLevel3Unlocked();
    v.level1CheckPoint = SP::GetLevel_1CurrCheckPoint();
    // Storage names are spelled differently from the fields. Getter, setter and pre-populate step
    // must use the same pairing, here level2CheckPoint with Leve2_1CurrCheckPoint, or a value
    // would be saved under one name and read from another.
    v.level2CheckPoint = SP::GetLeve2_1CurrCheckPoint();
    v.level3CheckPoint = SP::GetLeve3_1CurrCheckPoint();
    v.bonesCollected = SP::GetBonesCollected();
    v.dashPotionsCollected = SP::GetDashPotionsCollected();
    v.feathersCollected = SP::GetFeathersCollected();
    v.eggsCollected = SP::GetEggsCollected();
    v.fireCollected = SP::GetFireCollected();
    v.lightningCollected = SP::GetLightningCollected();
    v.distanceRunOnEscape = SP::GetDistanceRunOnEscape();
    v.totalBonesPurchased = SP::GetTotalBonesPurchased();
    v.totalDashPotionsPurchased = SP::GetTotalDashPotionsPurchasd();
    v.totalFeatherPurchased = SP::GetTotalFeatherPurchased();
    v.totalFirePurchased = SP::GetTotalFirePurchased();
    v.totalLightningPurchased = SP::GetTotalLightninigPurchased();
    v.trainingFinished = SP::GetTrainingFinished();
    v.boneTapTrainingComplete = SP::GetBoneTapTrainingComplete();
    v.boneDoubleTapTrainingComplete = SP::GetBoneDoubleTapTrainingComplete();
    v.doubleKoloFlag = SP::GetDoubleKoloFlag();
    v.languageSelection = SP::GetLanguageSelection();
    v.mFreeRunnerLevel2Unlocked = SP::GetFreeRunnerLevel2Unlocked();
    v.mFreeRunnerLevel3Unlocked = SP::GetFreeRunnerLevel3Unlocked();
    v.daysAppWasOpened = SP::GetDaysAppWasOpened();
    v.lastDayOpened = SP::GetLastDayOpened();
    v.userHasRated = SP::GetUserHasRated();
    v.userNotInterestedInRating = SP::GetUserNotInterestedInRating();
    v.apiAccessToken = SP::GetApiAccessToken();
}

void PersistentManager::StorePrePopulateValues() {
    // Copies the whole set, including the fields that are not written to storage below; the last
    // lines of this method replace those with the stored values.
    values_ = prePopulateValues;
    // An alias of values_, not a second copy, so the training flag must be tested through it
    // before that field is reloaded at the end.
    const Values& v = values_;
    SP::SetTotalKolos(v.totalKolos);
    SP::SetTotalGems(v.totalGems);
    SP::SetHighScore(v.highScore);
    // Goes straight to storage, past the rule in SetHighScore, so pre-populating can also lower a
    // stored score.
    SP::SetBoneTimeLevel(v.boneTimeLevel);
    SP::SetBoneHitPointLevel(v.boneHitPointLevel);
    SP::SetDashPotionTimeLevel(v.dashPotionTimeLevel);
    SP::SetFeatherTimeLevel(v.featherTimeLevel);
    SP::SetEggTimeLevel(v.eggTimeLevel);
    SP::SetFireTimeLevel(v.fireTimeLevel);
    SP::SetLightningTimeLevel(v.lightningTimeLevel);
    SP::SetKoloStackLevel(v.koloStackLevel);
    SP::SetShieldLevel(v.shieldLevel);
    SP::SetKoloMagnetLevel(v.koloMagnetLevel);
    SP::SetEnergyLevel(v.energyLevel);
    SP::SetLevesUnlocked(v.levesUnlocked);
    SP::SetLevelsComplete(v.levelsComplete);
    SP::SetLevel1Unlocked(v.mIsLevel1Unlocked);
    SP::SetLevel2Unlocked(v.mIsLevel2Unlocked);
    SP::SetLevel3Unlocked(v.mIsLevel3Unlocked);
    SP::SetLevel_1CurrCheckPoint(v.level1CheckPoint);
    SP::SetLeve2_1CurrCheckPoint(v.level2CheckPoint);
    SP::SetLeve3_1CurrCheckPoint(v.level3CheckPoint);
    SP::SetBonesCollected(v.bonesCollected);
    SP::SetDashPotionsCollected(v.dashPotionsCollected);
    SP::SetFeathersCollected(v.feathersCollected);
    SP::SetEggsCollected(v.eggsCollected);
    SP::SetFireCollected(v.fireCollected);
    SP::SetLightningCollected(v.lightningCollected);
    SP::SetTotalBonesPurchased(v.totalBonesPurchased);
    SP::SetTotalDashPotionsPurchasd(v.totalDashPotionsPurchased);
    SP::SetTotalFeatherPurchased(v.totalFeatherPurchased);
    SP::SetTotalFirePurchased(v.totalFirePurchased);
    SP::SetTotalLightninigPurchased(v.totalLightningPurchased);
    // The stored flag can only be switched on, so an editor "off" keeps what is stored.
    if (v.trainingFinished) SP::SetTrainingFinished();
    SP::SetBoneTapTrainingComplete(v.boneTapTrainingComplete);
    SP::SetBoneDoubleTapTrainingComplete(v.boneDoubleTapTrainingComplete);
    SP::SetDoubleKoloFlag(v.doubleKoloFlag);
    SP::SetLanguageSelection(v.languageSelection);
    SP::SetFreeRunnerLevel2Unlocked(v.mFreeRunnerLevel2Unlocked);
    SP::SetFreeRunnerLevel3Unlocked(v.mFreeRunnerLevel3Unlocked);
    SP::SetDaysAppWasOpened(v.daysAppWasOpened);
    SP::SetLastDayOpened(v.lastDayOpened);
    SP::SetUserHasRated(v.userHasRated);
    SP::SetUserNotInterestedInRating(v.userNotInterestedInRating);
    // Not pre-populated: memory takes what storage holds, so the two never disagree.
    values_.trainingFinished = SP::GetTrainingFinished();
    values_.distanceRunOnEscape = SP::GetDistanceRunOnEscape();
    values_.apiAccessToken = SP::GetApiAccessToken();
}

// Replaces the balance outright, while AddTotalGems changes it by a difference. Like the other
// plain setters here, it stores what it is given without a range check.
void PersistentManager::SetTotalGems(std::int32_t value) {
    values_.totalGems = value;
    SP::SetTotalGems(value);
}
void PersistentManager::SetBoneTimeLevel(std::int32_t value) {
    values_.boneTimeLevel = value;
    SP::SetBoneTimeLevel(value);
}
void PersistentManager::SetDashPotionTimeLevel(std::int32_t value) {
    values_.dashPotionTimeLevel = value;
    SP::SetDashPotionTimeLevel(value);
}
void PersistentManager::SetFeatherTimeLevel(std::int32_t value) {
    values_.featherTimeLevel = value;
    SP::SetFeatherTimeLevel(value);
}
void PersistentManager::SetEggTimeLevel(std::int32_t value) {
    values_.eggTimeLevel = value;
    SP::SetEggTimeLevel(value);
}
void PersistentManager::SetFireTimeLevel(std::int32_t value) {
    values_.fireTimeLevel = value;
    SP::SetFireTimeLevel(value);
}
void PersistentManager::SetLightningTimeLevel(std::int32_t value) {
    values_.lightningTimeLevel = value;
    SP::SetLightningTimeLevel(value);
}
// The one setter that calls NotifyChanged. The call comes last, so a callback that reads the level
// finds the new value in both memory and storage.
void PersistentManager::SetKoloStackLevel(std::int32_t value) {
    values_.koloStackLevel = value;
    SP::SetKoloStackLevel(value);
    NotifyChanged();
}
void PersistentManager::SetShieldLevel(std::int32_t value) {
    values_.shieldLevel = value;
    SP::SetShieldLevel(value);
}
void PersistentManager::SetKoloMagnetLevel(std::int32_t value) {
    values_.koloMagnetLevel = value;
    SP::SetKoloMagnetLevel(value);
}
void PersistentManager::SetBoneHitPointLevel(std::int32_t value) {
    values_.boneHitPointLevel = value;
    SP::SetBoneHitPointLevel(value);
}
void PersistentManager::SetEnergyLevel(std::int32_t value) {
    values_.energyLevel = value;
    SP::SetEnergyLevel(value);
}
// Sets just the counter and may lower it; the per-level unlock flags stay as they are.
// UnlockLevel2 and UnlockLevel3 update both.
void PersistentManager::SetLevesUnlocked(std::int32_t value) {
    values_.levesUnlocked = value;
    SP::SetLevesUnlocked(value);
}
void PersistentManager::SetLevelsComplete(std::int32_t value) {
    values_.levelsComplete = value;
    SP::SetLevelsComplete(value);
}
// Each level keeps its own checkpoint, so saving one leaves the progress of the other two alone.
void PersistentManager::SetLevel1CheckPoint(std::int32_t value) {
    values_.level1CheckPoint = value;
    SP::SetLevel_1CurrCheckPoint(value);
}
void PersistentManager::SetLevel2CheckPoint(std::int32_t value) {
    values_.level2CheckPoint = value;
    SP::SetLeve2_1CurrCheckPoint(value);
}
void PersistentManager::SetLevel3CheckPoint(std::int32_t value) {
    values_.level3CheckPoint = value;
    SP::SetLeve3_1CurrCheckPoint(value);
}
void PersistentManager::SetBonesCollected(std::int32_t value) {
    values_.bonesCollected = value;
    SP::SetBonesCollected(value);
}
void PersistentManager::SetDashPotionsCollected(std::int32_t value) {
    values_.dashPotionsCollected = value;
    SP::SetDashPotionsCollected(value);
}
void PersistentManager::SetFeathersCollected(std::int32_t value) {
    values_.feathersCollected = value;
    SP::SetFeathersCollected(value);
}
void PersistentManager::SetEggsCollected(std::int32_t value) {
    values_.eggsCollected = value;
    SP::SetEggsCollected(value);
}
void PersistentManager::SetFireCollected(std::int32_t value) {
    values_.fireCollected = value;
    SP::SetFireCollected(value);
}
void PersistentManager::SetLightningCollected(std::int32_t value) {
    values_.lightningCollected = value;
    SP::SetLightningCollected(value);
}
void PersistentManager::SetDistanceRunOnEscape(std::int32_t value) {
    values_.distanceRunOnEscape = value;
    SP::SetDistanceRunOnEscape(value);
}
void PersistentManager::SetTotalBonesPurchased(std::int32_t value) {
    values_.totalBonesPurchased = value;
    SP::SetTotalBonesPurchased(value);
}
void PersistentManager::SetTotalDashPotionsPurchased(std::int32_t value) {
    values_.totalDashPotionsPurchased = value;
    SP::SetTotalDashPotionsPurchasd(value);
}
void PersistentManager::SetTotalFeatherPurchased(std::int32_t value) {
    values_.totalFeatherPurchased = value;
    SP::SetTotalFeatherPurchased(value);
}
void PersistentManager::SetTotalFirePurchased(std::int32_t value) {
    values_.totalFirePurchased = value;
    SP::SetTotalFirePurchased(value);
}
void PersistentManager::SetTotalLightningPurchased(std::int32_t value) {
    values_.totalLightningPurchased = value;
    SP::SetTotalLightninigPurchased(value);
}
void PersistentManager::SetLanguageSelection(std::int32_t value) {
    values_.languageSelection = value;
    SP::SetLanguageSelection(value);
}
// Free-runner unlocks are flags of their own, apart from mIsLevel2Unlocked and the levesUnlocked
// counter; setting one changes neither of those.
void PersistentManager::SetFreeRunnerLevel2Unlocked(bool on) {
    values_.mFreeRunnerLevel2Unlocked = on;
    SP::SetFreeRunnerLevel2Unlocked(on);
}
void PersistentManager::SetFreeRunnerLevel3Unlocked(bool on) {
    values_.mFreeRunnerLevel3Unlocked = on;
    SP::SetFreeRunnerLevel3Unlocked(on);
}
// Records the day only. The count of days is kept separately, so a caller that sees a new day also
// has to call SetDaysAppWasOpened.
void PersistentManager::SetLastDayOpened(std::int32_t day) {
    values_.lastDayOpened = day;
    SP::SetLastDayOpened(day);
}
void PersistentManager::SetUserHasRated(bool rated) {
    values_.userHasRated = rated;
    SP::SetUserHasRated(rated);
}
void PersistentManager::SetApiAccessToken(const std::string& token) {
    values_.apiAccessToken = token;
    SP::SetApiAccessToken(token);
}

// A negative delta spends. The result is not held at zero: 20 with -50 stores -30, so a caller
// that spends has to check the balance first. Storage receives the new total, not the difference.
void PersistentManager::AddTotalKolos(std::int32_t delta) {
    values_.totalKolos = SaturatingAdd(values_.totalKolos, delta);
    SP::SetTotalKolos(values_.totalKolos);
}

void PersistentManager::AddTotalGems(std::int32_t delta) {
    values_.totalGems = SaturatingAdd(values_.totalGems, delta);
    SP::SetTotalGems(values_.totalGems);
}

// An equal or lower score returns before any write. With 500 stored, 500 is ignored and 501
// replaces it.
void PersistentManager::SetHighScore(std::int32_t score) {
    if (score <= values_.highScore) return;
    values_.highScore = score;
    SP::SetHighScore(score);
}

// Takes either a new count or the -1 marker. With 6 days stored, -1 gives 7 while 3 stores 3. The
// increment saturates, so the count can't wrap to a negative number.
void PersistentManager::SetDaysAppWasOpened(std::int32_t days) {
    values_.daysAppWasOpened = days == kCountOneMoreDay ? SaturatingAdd(values_.daysAppWasOpened, 1) : days;
    SP::SetDaysAppWasOpened(values_.daysAppWasOpened);
}

// Sets the flag every time but only raises the counter: 0 or 1 becomes 2, while 3 stays 3, so
// unlocking level 2 after level 3 loses nothing.
void PersistentManager::UnlockLevel2() {
    values_.mIsLevel2Unlocked = true;
    SP::SetLevel2Unlocked(true);
    if (values_.levesUnlocked <= 1) SetLevesUnlocked(2);
}

// Raises the counter to 3 from any lower value and leaves the level 2 flag untouched. A counter of
// 3 therefore does not prove that mIsLevel2Unlocked is set.
void PersistentManager::UnlockLevel3() {
    values_.mIsLevel3Unlocked = true;
    SP::SetLevel3Unlocked(true);
    if (values_.levesUnlocked <= 2) SetLevesUnlocked(3);
}

void PersistentManager::MarkTrainingFinished() {
    values_.trainingFinished = true;
    SP::SetTrainingFinished();
}

// Reads the flag from storage again and refreshes memory, so a change written directly to
// SharedPreferences shows up without a full Load. The levesUnlocked counter is not refreshed with
// it.
bool PersistentManager::ReloadLevel2Unlocked() {
    values_.mIsLevel2Unlocked = SP::GetLevel2Unlocked();
    return values_.mIsLevel2Unlocked;
}

bool PersistentManager::ReloadLevel3Unlocked() {
    values_.mIsLevel3Unlocked = SP::GetLevel3Unlocked();
    return values_.mIsLevel3Unlocked;
}

// The callback is optional, and the test keeps an unset one from being called. It runs inside the
// setter that triggered it, so a callback that calls SetKoloStackLevel again would re-enter here.
void PersistentManager::NotifyChanged() {
    if (changeCallback) changeCallback();
}

}  // namespace tovrin
