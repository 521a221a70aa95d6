#pragma once
// The player's saved progress, held in memory for the whole program: loaded once when the model
// is created, and every change written through to the stored settings in the same call. One
// model lives across scene loads; the copy a reloaded scene brings along removes itself.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace tovrin {

class PersistentManager : public engine::Component {
public:
    using ChangeCallback = std::function<void()>;

    // Every saved field; defaults are those of a first launch.
    struct Values {
        std::int32_t totalKolos = 0;
        std::int32_t totalGems = 0;
        std::int32_t highScore = 0;
        std::int32_t boneTimeLevel = 0;
        std::int32_t boneHitPointLevel = 0;
        std::int32_t dashPotionTimeLevel = 0;
        std::int32_t featherTimeLevel = 0;
        std::int32_t eggTimeLevel = 0;
        std::int32_t fireTimeLevel = 0;
        std::int32_t lightningTimeLevel = 0;
        std::int32_t koloStackLevel = 0;
        std::int32_t shieldLevel = 0;
        std::int32_t koloMagnetLevel = 0;
        std::int32_t energyLevel = 0;
        std::int32_t levesUnlocked = 1;
        std::int32_t levelsComplete = 0;
        bool mIsLevel1Unlocked = false;
        bool mIsLevel2Unlocked = false;
        bool mIsLevel3Unlocked = false;
        std::int32_t level1CheckPoint = 0;
        std::int32_t level2CheckPoint = 0;
        std::int32_t level3CheckPoint = 0;
        std::int32_t bonesCollected = 0;
        std::int32_t dashPotionsCollected = 0;
        std::int32_t feathersCollected = 0;
        std::int32_t eggsCollected = 0;
        std::int32_t fireCollected = 0;
        std::int32_t lightningCollected = 0;
        std::int32_t distanceRunOnEscape = 0;
        std::int32_t totalBonesPurchased = 0;
        std::int32_t totalDashPotionsPurchased = 0;
        std::int32_t totalFeatherPurchased = 0;
        std::int32_t totalFirePurchased = 0;
        std::int32_t totalLightningPurchased = 0;
        bool trainingFinished = false;
        bool boneTapTrainingComplete = false;
        bool boneDoubleTapTrainingComplete = false;
        bool doubleKoloFlag = false;
        std::int32_t languageSelection = 0;
        bool mFreeRunnerLevel2Unlocked = false;
        bool mFreeRunnerLevel3Unlocked = false;
        std::int32_t daysAppWasOpened = 0;
        std::int32_t lastDayOpened = 0;
        bool userHasRated = false;
        bool userNotInterestedInRating = false;
        std::string apiAccessToken;
    };

    // Development switches, set in the scene; off in every shipped scene.
    bool clearAll = false;     // erase every stored setting and credential at creation
    bool prePopulate = false;  // after an erase, store prePopulateValues instead of loading
    Values prePopulateValues;

    // Kept across scene reloads, never stored.
    bool restartPending = false;
    std::int32_t restartLevel = 0;
    bool restartFreeRun = false;
    bool levelStarted = false;  // a campaign level started in this run of the program
    bool returnedHome = false;  // the player quit a run to the menu; a restart clears it
    // The first launch built the scene again in the language just chosen; it goes on at the gender step.
    bool firstLaunchAtGender = false;
    std::int32_t runCount = 1;
    // One slot: assigning replaces whatever was there. Called after SetKoloStackLevel.
    ChangeCallback changeCallback;

    // Null before the model was created and once it is destroyed.
    static PersistentManager* GetInstance();

    void Awake() override;

    std::int32_t GetTotalKolos() const { return values_.totalKolos; }
    std::int32_t GetTotalGems() const { return values_.totalGems; }
    std::int32_t GetHighScore() const { return values_.highScore; }
    std::int32_t GetBoneTimeLevel() const { return values_.boneTimeLevel; }
    std::int32_t GetBoneHitPointLevel() const { return values_.boneHitPointLevel; }
    std::int32_t GetDashPotionTimeLevel() const { return values_.dashPotionTimeLevel; }
    std::int32_t GetFeatherTimeLevel() const { return values_.featherTimeLevel; }
    std::int32_t GetEggTimeLevel() const { return values_.eggTimeLevel; }
    std::int32_t GetFireTimeLevel() const { return values_.fireTimeLevel; }
    std::int32_t GetLightningTimeLevel() const { return values_.lightningTimeLevel; }
    std::int32_t GetKoloStackLevel() const { return values_.koloStackLevel; }
    std::int32_t GetShieldLevel() const { return values_.shieldLevel; }
    std::int32_t GetKoloMagnetLevel() const { return values_.koloMagnetLevel; }
    std::int32_t GetEnergyLevel() const { return values_.energyLevel; }
    std::int32_t GetLevesUnlocked() const { return values_.levesUnlocked; }
    std::int32_t GetLevelsComplete() const { return values_.levelsComplete; }
    bool IsLevel1Unlocked() const { return true; }
    bool IsLevel2Unlocked() const { return values_.mIsLevel2Unlocked; }
    bool IsLevel3Unlocked() const { return values_.mIsLevel3Unlocked; }
    std::int32_t GetLevel1CheckPoint() const { return values_.level1CheckPoint; }
    std::int32_t GetLevel2CheckPoint() const { return values_.level2CheckPoint; }
    std::int32_t GetLevel3CheckPoint() const { return values_.level3CheckPoint; }
    std::int32_t GetBonesCollected() const { return values_.bonesCollected; }
    std::int32_t GetDashPotionsCollected() const { return values_.dashPotionsCollected; }
    std::int32_t GetFeathersCollected() const { return values_.feathersCollected; }
    std::int32_t GetEggsCollected() const { return values_.eggsCollected; }
    std::int32_t GetFireCollected() const { return values_.fireCollected; }
    std::int32_t GetLightningCollected() const { return values_.lightningCollected; }
    std::int32_t GetDistanceRunOnEscape() const { return values_.distanceRunOnEscape; }
    std::int32_t GetTotalBonesPurchased() const { return values_.totalBonesPurchased; }
    std::int32_t GetTotalDashPotionsPurchased() const { return values_.totalDashPotionsPurchased; }
    std::int32_t GetTotalFeatherPurchased() const { return values_.totalFeatherPurchased; }
    std::int32_t GetTotalFirePurchased() const { return values_.totalFirePurchased; }
    std::int32_t GetTotalLightningPurchased() const { return values_.totalLightningPurchased; }
    bool IsTrainingFinished() const { return values_.trainingFinished; }
    bool IsBoneTapTrainingComplete() const { return values_.boneTapTrainingComplete; }
    bool IsBoneDoubleTapTrainingComplete() const { return values_.boneDoubleTapTrainingComplete; }
    bool GetDoubleKoloFlag() const { return values_.doubleKoloFlag; }
    std::int32_t GetLanguageSelection() const { return values_.languageSelection; }
    bool IsFreeRunnerLevel2Unlocked() const { return values_.mFreeRunnerLevel2Unlocked; }
    bool IsFreeRunnerLevel3Unlocked() const { return values_.mFreeRunnerLevel3Unlocked; }
    std::int32_t GetDaysAppWasOpened() const { return values_.daysAppWasOpened; }
    std::int32_t GetLastDayOpened() const { return values_.lastDayOpened; }
    bool GetUserHasRated() const { return values_.userHasRated; }
    bool GetUserNotInterestedInRating() const { return values_.userNotInterestedInRating; }
    const std::string& GetApiAccessToken() const { return values_.apiAccessToken; }

    bool Level1CheckPointAbove0() const { return values_.level1CheckPoint > 0; }
    bool Level1CheckPointAbove1() const { return values_.level1CheckPoint > 1; }
    bool Level2CheckPointAbove0() const { return values_.level2CheckPoint > 0; }
    bool Level2CheckPointAbove1() const { return values_.level2CheckPoint > 1; }
    bool Level3CheckPointAbove0() const { return values_.level3CheckPoint > 0; }
    bool Level3CheckPointAbove1() const { return values_.level3CheckPoint > 1; }

    // Write-through: the field, then its stored setting, in the same call.
    void SetTotalGems(std::int32_t value);
    void SetBoneTimeLevel(std::int32_t value);
    void SetBoneHitPointLevel(std::int32_t value);
    void SetDashPotionTimeLevel(std::int32_t value);
    void SetFeatherTimeLevel(std::int32_t value);
    void SetEggTimeLevel(std::int32_t value);
    void SetFireTimeLevel(std::int32_t value);
    void SetLightningTimeLevel(std::int32_t value);
    void SetKoloStackLevel(std::int32_t value);  // then NotifyChanged
    void SetShieldLevel(std::int32_t value);
    void SetKoloMagnetLevel(std::int32_t value);
    void SetEnergyLevel(std::int32_t value);
    void SetLevesUnlocked(std::int32_t value);
    void SetLevelsComplete(std::int32_t value);
    void SetLevel1CheckPoint(std::int32_t value);
    void SetLevel2CheckPoint(std::int32_t value);
    void SetLevel3CheckPoint(std::int32_t value);
    void SetBonesCollected(std::int32_t value);
    void SetDashPotionsCollected(std::int32_t value);
    void SetFeathersCollected(std::int32_t value);
    void SetEggsCollected(std::int32_t value);
    void SetFireCollected(std::int32_t value);
    void SetLightningCollected(std::int32_t value);
    void SetDistanceRunOnEscape(std::int32_t value);
    void SetTotalBonesPurchased(std::int32_t value);
    void SetTotalDashPotionsPurchased(std::int32_t value);
    void SetTotalFeatherPurchased(std::int32_t value);
    void SetTotalFirePurchased(std::int32_t value);
    void SetTotalLightningPurchased(std::int32_t value);
    void SetLanguageSelection(std::int32_t value);
    void SetFreeRunnerLevel2Unlocked(bool on);
    void SetFreeRunnerLevel3Unlocked(bool on);
    void SetLastDayOpened(std::int32_t day);
    void SetUserHasRated(bool rated);
    void SetApiAccessToken(const std::string& token);

    // No lower bound (callers check the balance); the total saturates instead of overflowing.
    void AddTotalKolos(std::int32_t delta);
    void AddTotalGems(std::int32_t delta);
    // Only a score above the stored one is kept.
    void SetHighScore(std::int32_t score);
    // -1 counts one more day; any other value replaces the count.
    void SetDaysAppWasOpened(std::int32_t days);
    void UnlockLevel2();
    void UnlockLevel3();
    void MarkTrainingFinished();
    bool ReloadLevel2Unlocked();
    bool ReloadLevel3Unlocked();
    void NotifyChanged();

private:
    void Load();
    void StorePrePopulateValues();

    Values values_;
};

}  // namespace tovrin
