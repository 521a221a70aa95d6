#pragma once
// The one place that names the game's storage keys: a getter and a setter per key, over the
// plain stored settings, the integrity-protected store and the credential store. Key strings are
// kept exactly as released builds stored them, misspellings included.
//
// Read rules: a protected value whose check fails reads as the key's default; a plain key that is
// absent reads as its default; a flag is on only when exactly 1 is stored. Setters marked "saves"
// write the settings file at once (or when an open SaveScope ends); the others reach it with the
// next save.
#include <cstdint>
#include <string>
#include <string_view>

namespace tovrin {

class SharedPreferences {
public:
    // Protected ints; setters save.
    static std::int32_t GetTotalKolos();
    static void SetTotalKolos(std::int32_t value);
    static std::int32_t GetTotalGems();
    static void SetTotalGems(std::int32_t value);
    static std::int32_t GetHighScore();
    // A new high score earned in play; it also clears the unverified mark.
    static void SetHighScore(std::int32_t value);
    // False while the stored high score carries the mark "HighScoreUnverified" (it was taken as
    // found when the protected store's key was lost or changed, see SignStoredValuesAgain): the
    // mark's own entry, or its binding into the score's check, or a mark that fails its check.
    // Scores so marked are never sent to the score server.
    static bool IsHighScoreVerified();
    static std::int32_t GetBoneTimeLevel();
    static void SetBoneTimeLevel(std::int32_t value);
    static std::int32_t GetBoneHitPointLevel();
    static void SetBoneHitPointLevel(std::int32_t value);
    static std::int32_t GetDashPotionTimeLevel();
    static void SetDashPotionTimeLevel(std::int32_t value);
    static std::int32_t GetFeatherTimeLevel();
    static void SetFeatherTimeLevel(std::int32_t value);
    static std::int32_t GetEggTimeLevel();
    static void SetEggTimeLevel(std::int32_t value);
    static std::int32_t GetFireTimeLevel();
    static void SetFireTimeLevel(std::int32_t value);
    static std::int32_t GetLightningTimeLevel();
    static void SetLightningTimeLevel(std::int32_t value);
    static std::int32_t GetKoloStackLevel();
    static void SetKoloStackLevel(std::int32_t value);
    static std::int32_t GetShieldLevel();
    static void SetShieldLevel(std::int32_t value);
    static std::int32_t GetKoloMagnetLevel();
    static void SetKoloMagnetLevel(std::int32_t value);
    static std::int32_t GetEnergyLevel();
    static void SetEnergyLevel(std::int32_t value);
    static std::int32_t GetLevesUnlocked();  // 1 when never stored
    static void SetLevesUnlocked(std::int32_t value);
    static std::int32_t GetLevelsComplete();
    static void SetLevelsComplete(std::int32_t value);
    static std::int32_t GetLevel_1CurrCheckPoint();
    static void SetLevel_1CurrCheckPoint(std::int32_t value);
    static std::int32_t GetLeve2_1CurrCheckPoint();
    static void SetLeve2_1CurrCheckPoint(std::int32_t value);
    static std::int32_t GetLeve3_1CurrCheckPoint();
    static void SetLeve3_1CurrCheckPoint(std::int32_t value);
    static std::int32_t GetBonesCollected();
    static void SetBonesCollected(std::int32_t value);
    static std::int32_t GetDashPotionsCollected();
    static void SetDashPotionsCollected(std::int32_t value);
    static std::int32_t GetFeathersCollected();
    static void SetFeathersCollected(std::int32_t value);
    static std::int32_t GetEggsCollected();
    static void SetEggsCollected(std::int32_t value);
    static std::int32_t GetFireCollected();
    static void SetFireCollected(std::int32_t value);
    static std::int32_t GetLightningCollected();
    static void SetLightningCollected(std::int32_t value);
    static std::int32_t GetDistanceRunOnEscape();
    static void SetDistanceRunOnEscape(std::int32_t value);
    static std::int32_t GetTotalBonesPurchased();
    static void SetTotalBonesPurchased(std::int32_t value);
    static std::int32_t GetTotalDashPotionsPurchasd();
    static void SetTotalDashPotionsPurchasd(std::int32_t value);
    static std::int32_t GetTotalFeatherPurchased();
    static void SetTotalFeatherPurchased(std::int32_t value);
    static std::int32_t GetTotalFirePurchased();
    static void SetTotalFirePurchased(std::int32_t value);
    static std::int32_t GetTotalLightninigPurchased();
    static void SetTotalLightninigPurchased(std::int32_t value);
    static std::int32_t GetLastDayFacebookShared();
    static void SetLastDayFacebookShared(std::int32_t value);

    // Protected flags; setters save, except the double-Kolo flag's.
    static bool GetLevel1Unlocked();
    static void SetLevel1Unlocked(bool on);
    static bool GetLevel2Unlocked();
    static void SetLevel2Unlocked(bool on);
    static bool GetLevel3Unlocked();
    static void SetLevel3Unlocked(bool on);
    static bool GetFreeRunnerLevel2Unlocked();
    static void SetFreeRunnerLevel2Unlocked(bool on);
    static bool GetFreeRunnerLevel3Unlocked();
    static void SetFreeRunnerLevel3Unlocked(bool on);
    static bool GetTrainingFinished();
    static void SetTrainingFinished();  // always on
    static bool GetDoubleKoloFlag();
    static void SetDoubleKoloFlag(bool on);
    static bool GetLocationEthiopia();  // nothing in the game writes it

    // Protected bools; setters save.
    static bool GetViewDemoShown();
    static void SetViewDemoShown();  // always true
    static bool GetGameAnalyticsPermissionGranted();
    static void SetGameAnalyticsPermissionGranted(bool granted);
    static bool GetRewardFacebookLogin();
    static void SetRewardFacebookLogin(bool rewarded);

    // Written protected, read without the check; setters save.
    static std::int32_t GetDaysAppWasOpened();
    static void SetDaysAppWasOpened(std::int32_t value);
    static std::int32_t GetLastDayOpened();
    static void SetLastDayOpened(std::int32_t value);
    static bool GetUserHasRated();
    static void SetUserHasRated(bool rated);
    static bool GetUserNotInterestedInRating();
    static void SetUserNotInterestedInRating(bool notInterested);

    // The score server's token, in the credential store only; written at once.
    static std::string GetApiAccessToken();
    static void SetApiAccessToken(std::string_view token);

    // Plain ints.
    static std::int32_t GetLanguageSelection();
    static void SetLanguageSelection(std::int32_t value);  // saves
    static std::int32_t GetGender();                       // 0 before a choice; 2 male, 1 female
    static void SetGender(std::int32_t value);             // saves
    // The next checkpoint of level 1 whose completion the level select celebrates.
    static std::int32_t GetCOMPLETION_CELEBRATED();
    static void SetCOMPLETION_CELEBRATED(std::int32_t value);  // saves

    // Plain flags. Setters without an argument always write on.
    static bool GetBoneTapTrainingComplete();
    static void SetBoneTapTrainingComplete(bool on);  // no save
    static bool GetBoneDoubleTapTrainingComplete();
    static void SetBoneDoubleTapTrainingComplete(bool on);  // no save
    static bool GetIsMusicMute();
    static void SetIsMusicMute(bool muted);  // saves
    static bool GetIsSFXMute();
    static void SetIsSFXMute(bool muted);  // saves
    static bool GetGameOpeningFirstTime();
    static void SetGameOpeningFirstTime(bool done);  // saves
    static bool GetLevel1IntroVideoShown();
    static void SetLevel1IntroVideoShown();  // no save
    static bool GetLevel2IntroVideoShown();
    static void SetLevel2IntroVideoShown();  // no save
    static bool GetLevel3IntroVideoShown();
    static void SetLevel3IntroVideoShown();  // no save
    static bool GetTrainingLebomboCheckPoint();
    static void SetTrainingLebomboCheckPoint();
    static bool GetTrainingDashPotionCheckPoint();
    static void SetTrainingDashPotionCheckPoint();
    static bool GetTrainingEscapeCheckPoint();  // nothing in the game writes it
    static bool GetTrainingEggCheckPoint();
    static void SetTrainingEggCheckPoint();
    static bool GetTrainingFeatherCheckPoint();
    static void SetTrainingFeatherCheckPoint();
    static bool GetTrainingFireCheckPoint();
    static void SetTrainingFireCheckPoint();
    static bool GetTrainingLightningCheckPoint();
    static void SetTrainingLightningCheckPoint();
    // One hint shared by the feather and the fire checkpoints.
    static bool GetScaffoldingFirstFeatherControl();
    static void SetScaffoldingFirstFeatherControl();
    static bool GetScaffoldingFirstShopOpen();
    static void SetScaffoldingFirstShopOpen();
    static bool GetScaffoldingFirstShopBoneUnlock();
    static void SetScaffoldingFirstShopBoneUnlock();
    static bool GetScaffoldingFirstShopDashPotionUnlock();
    static void SetScaffoldingFirstShopDashPotionUnlock();
    static bool GetScaffoldingFirstShopFeatherUnlock();
    static void SetScaffoldingFirstShopFeatherUnlock();
    static bool GetScaffoldingFirstShopFireUnlock();
    static void SetScaffoldingFirstShopFireUnlock();
    static bool GetScaffoldingFirstShopLightningUnlock();
    static void SetScaffoldingFirstShopLightningUnlock();

    // The saved-progress model's own mark that its development values were written.
    static bool IsPrePopulated();
    static void MarkPrePopulated();

    // After the protected store's secret changed (see ProtectedPrefs::AdoptStoredValues): checks
    // every protected key once, so each stored value is signed again as its own kind, read this
    // session or not; a high score taken without a valid check gets the mark "HighScoreUnverified"
    // = 1 and its check is made under that name (ProtectedPrefs::SignIntAs), which signing again
    // never clears. Reaches the disk with the next save.
    static void SignStoredValuesAgain();

    // Erases every stored setting and every credential, and saves at once.
    static void EraseAll();
};

}  // namespace tovrin
