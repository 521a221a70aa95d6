/*
 * Reads and writes the game's settings through named accessors that are mostly thin calls on a
 * table of keys. A key's entry decides which store holds the value, whether a check guards the
 * read, what is returned when nothing usable is stored, and whether a write asks for a save.
 * Getters go through ReadInt or ReadOn; setters go through WriteInt or WriteOn and end in Finish,
 * which leaves the timing of the save to SaveScope. No value is cached here. The high score has
 * extra steps for a score of unproven origin, and the access token bypasses the table for the
 * credential store.
 */
#include "game/core/SharedPreferences.h"

#include "engine/settings/PlayerPrefs.h"
#include "game/core/SaveScope.h"
#include "platform/CredentialStore.h"
#include "platform/ProtectedPrefs.h"

namespace tovrin {
namespace {

using engine::PlayerPrefs;
using platform::ProtectedPrefs;

// Plain goes straight to PlayerPrefs in both directions. Protected is written through
// ProtectedPrefs and checked before it is read. ProtectedReadPlain is written the same way, but is
// read as found, so a failed check does not turn it into the default.
enum class Store { Plain, Protected, ProtectedReadPlain };
// Int and Flag are both written and checked as ints; a Flag is an int meant for ReadOn and
// WriteOn. Bool uses the protected store's separate bool calls, so a key's kind has to match the
// calls its stored value was written with.
enum class Kind { Int, Flag, Bool };
// With No, the setter changes the value in PlayerPrefs without asking for a save, and the value
// reaches the disk with a later save, such as that of another key.
enum class Saves { No, Yes };

// The name is what a player's existing data is filed under, so renaming it makes the old value
// read as absent. Changing the store or the kind changes which check the old value has to meet.
struct Key {
    std::string_view name;
    Store store;
    Kind kind;
    std::int32_t fallback;  // read when absent or failing its check
    Saves saves;
};

// Every key the game stores, with its store, kind, default and whether its setter saves at once.
namespace keys {
// A protected key added to this table also needs a place in kSignedKeys, or SignStoredValuesAgain
// passes over its stored value.
constexpr Key TotalKolos{"TotalKolos", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key TotalGems{"TotalGems", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key HighScore{"HighScore", Store::Protected, Kind::Int, 0, Saves::Yes};
// 1 while the stored high score was taken as found, without a valid check; a high score earned
// in play clears it.
constexpr Key HighScoreUnverified{"HighScoreUnverified", Store::Protected, Kind::Bool, 0, Saves::Yes};
constexpr Key BoneTimeLevel{"BoneTimeLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key BoneHitPointLevel{"BoneHitPointLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key DashPotionTimeLevel{"DashPotionTimeLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key FeatherTimeLevel{"FeatherTimeLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key EggTimeLevel{"EggTimeLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key FireTimeLevel{"FireTimeLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key LightningTimeLevel{"LightningTimeLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key KoloStackLevel{"KoloStackLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key ShieldLevel{"ShieldLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key KoloMagnetLevel{"KoloMagnetLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key EnergyLevel{"EnergyLevel", Store::Protected, Kind::Int, 0, Saves::Yes};
// The one key whose default is not 0: a fresh store, or a value that fails its check, reads 1, the
// same as levesUnlocked in PersistentManager::Values.
constexpr Key LevesUnlocked{"LevesUnlocked", Store::Protected, Kind::Int, 1, Saves::Yes};
constexpr Key LevelsComplete{"LevelsComplete", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key Level1Unlocked{"Level1Unlocked", Store::Protected, Kind::Flag, 0, Saves::Yes};
constexpr Key Level2Unlocked{"Level2Unlocked", Store::Protected, Kind::Flag, 0, Saves::Yes};
constexpr Key Level3Unlocked{"Level3Unlocked", Store::Protected, Kind::Flag, 0, Saves::Yes};
constexpr Key FreeRunnerLevel2Unlocked{"FreeRunnerLevel2Unlocked", Store::Protected, Kind::Flag, 0, Saves::Yes};
constexpr Key FreeRunnerLevel3Unlocked{"FreeRunnerLevel3Unlocked", Store::Protected, Kind::Flag, 0, Saves::Yes};
constexpr Key Level1CurrCheckPoint{"Level_1CurrCheckPoint", Store::Protected, Kind::Int, 0, Saves::Yes};
// The stored name does not follow the pattern of the level 1 key. Lookups use the string, so it
// has to stay exactly like this for saved checkpoints to be found.
constexpr Key Level2CurrCheckPoint{"Leve2_1CurrCheckPoint", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key Level3CurrCheckPoint{"Leve3_1CurrCheckPoint", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key BonesCollected{"BonesCollected", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key DashPotionsCollected{"DashPotionsCollected", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key FeathersCollected{"FeathersCollected", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key EggsCollected{"EggsCollected", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key FireCollected{"FireCollected", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key LightningCollected{"LightningCollected", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key DistanceRunOnEscape{"DistanceRunOnEscape", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key TotalBonesPurchased{"TotalBonesPurchased", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key TotalDashPotionsPurchasd{"TotalDashPotionsPurchasd", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key TotalFeatherPurchased{"TotalFeatherPurchased", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key TotalFirePurchased{"TotalFirePurchased", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key TotalLightninigPurchased{"TotalLightninigPurchased", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key TrainingFinished{"TrainingFinished", Store::Protected, Kind::Flag, 0, Saves::Yes};
// Released builds derived this name at run time; any name serves as long as it never changes.
constexpr Key DoubleKoloFlag{"DoubleKoloFlag", Store::Protected, Kind::Flag, 0, Saves::No};
// This key and the next three are read without looking at their check. A stored 12 with no valid
// check still reads 12, where a Protected key with an Invalid verdict would read its default.
constexpr Key DaysAppWasOpened{"DaysAppWasOpened", Store::ProtectedReadPlain, Kind::Int, 0, Saves::Yes};
constexpr Key LastDayOpened{"LastDayOpened", Store::ProtectedReadPlain, Kind::Int, 0, Saves::Yes};
constexpr Key UserHasRated{"UserHasRated", Store::ProtectedReadPlain, Kind::Bool, 0, Saves::Yes};
constexpr Key UserNotInterestedInRating{"UserNotInterestedInRating", Store::ProtectedReadPlain, Kind::Bool, 0,
                                        Saves::Yes};
constexpr Key ViewDemoShown{"ViewDemoShown", Store::Protected, Kind::Bool, 0, Saves::Yes};
constexpr Key GameAnalyticsPermissionGranted{"GameAnalyticsPermissionGranted", Store::Protected, Kind::Bool, 0,
                                             Saves::Yes};
constexpr Key RewardFacebookLogin{"RewardFacebookLogin", Store::Protected, Kind::Bool, 0, Saves::Yes};
constexpr Key LastDayFacebookShared{"LastDayFacebookShared", Store::Protected, Kind::Int, 0, Saves::Yes};
constexpr Key LocationEthiopia{"LocationEthiopia", Store::Protected, Kind::Flag, 0, Saves::No};
// From here on the keys are Plain: they have no check entry, which is why none of them appears in
// kSignedKeys.
constexpr Key LanguageSelection{"LanguageSelection", Store::Plain, Kind::Int, 0, Saves::Yes};
constexpr Key COMPLETION_CELEBRATED{"COMPLETION_CELEBRATED", Store::Plain, Kind::Int, 0, Saves::Yes};
constexpr Key BoneTapTrainingComplete{"BONE_TAP_TRAINING_COMPLETE", Store::Plain, Kind::Flag, 0, Saves::No};
constexpr Key BoneDoubleTapTrainingComplete{"BONE_DOUBLE_TAP_TRAINING_COMPLETE", Store::Plain, Kind::Flag, 0,
                                            Saves::No};
constexpr Key IsMusicMute{"IsMusicMute", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key IsSFXMute{"IsSFXMute", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key Gender{"Gender", Store::Plain, Kind::Int, 0, Saves::Yes};
constexpr Key GameOpeningFirstTime{"GameOpeningFirstTime", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key Level1IntroVideoShown{"Level1IntroVideoShown", Store::Plain, Kind::Flag, 0, Saves::No};
constexpr Key Level2IntroVideoShown{"Level2IntroVideoShown", Store::Plain, Kind::Flag, 0, Saves::No};
constexpr Key Level3IntroVideoShown{"Level3IntroVideoShown", Store::Plain, Kind::Flag, 0, Saves::No};
constexpr Key TrainingLebomboCheckPoint{"TrainingLebomboCheckPoint", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key TrainingDashPotionCheckPoint{"TrainingDashPotionCheckPoint", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key TrainingEscapeCheckPoint{"TrainingEscapeCheckPoint", Store::Plain, Kind::Flag, 0, Saves::No};
constexpr Key TrainingEggCheckPoint{"TrainingEggCheckPoint", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key TrainingFeatherCheckPoint{"TrainingFeatherCheckPoint", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key TrainingFireCheckPoint{"TrainingFireCheckPoint", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key TrainingLightningCheckPoint{"TrainingLightningCheckPoint", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key ScaffoldingFirstFeatherControl{"ScaffoldingFirstFeatherControl", Store::Plain, Kind::Flag, 0,
                                             Saves::Yes};
constexpr Key ScaffoldingFirstShopOpen{"ScaffoldingFirstShopOpen", Store::Plain, Kind::Flag, 0, Saves::Yes};
constexpr Key ScaffoldingFirstShopBoneUnlock{"ScaffoldingFirstShopBoneUnlock", Store::Plain, Kind::Flag, 0,
                                             Saves::Yes};
constexpr Key ScaffoldingFirstShopDashPotionUnlock{"ScaffoldingFirstShopDashPotionUnlock", Store::Plain, Kind::Flag,
                                                   0, Saves::Yes};
constexpr Key ScaffoldingFirstShopFeatherUnlock{"ScaffoldingFirstShopFeatherUnlock", Store::Plain, Kind::Flag, 0,
                                                Saves::Yes};
constexpr Key ScaffoldingFirstShopFireUnlock{"ScaffoldingFirstShopFireUnlock", Store::Plain, Kind::Flag, 0,
                                             Saves::Yes};
constexpr Key ScaffoldingFirstShopLightningUnlock{"ScaffoldingFirstShopLightningUnlock", Store::Plain, Kind::Flag, 0,
                                                  Saves::Yes};
// Only the presence of this key counts, so the value stored under it can be 0, the same as its
// default.
constexpr Key PrePopulate{"prePopulate", Store::Plain, Kind::Int, 0, Saves::Yes};
// Kept as a bare name because the token is text and lives in CredentialStore; the int paths, the
// checks and SaveScope have no part in it.
constexpr std::string_view ApiAccessToken = "ApiAccessToken";
}  // namespace keys

// Every key with a check entry, for signing them all again when the secret changed.
constexpr const Key* kSignedKeys[] = {
    &keys::TotalKolos, &keys::TotalGems, &keys::HighScore, &keys::HighScoreUnverified, &keys::BoneTimeLevel, &keys::BoneHitPointLevel,
    &keys::DashPotionTimeLevel, &keys::FeatherTimeLevel, &keys::EggTimeLevel, &keys::FireTimeLevel,
    &keys::LightningTimeLevel, &keys::KoloStackLevel, &keys::ShieldLevel, &keys::KoloMagnetLevel,
    &keys::EnergyLevel, &keys::LevesUnlocked, &keys::LevelsComplete, &keys::Level1Unlocked, &keys::Level2Unlocked,
    &keys::Level3Unlocked, &keys::FreeRunnerLevel2Unlocked, &keys::FreeRunnerLevel3Unlocked,
    &keys::Level1CurrCheckPoint, &keys::Level2CurrCheckPoint, &keys::Level3CurrCheckPoint, &keys::BonesCollected,
    &keys::DashPotionsCollected, &keys::FeathersCollected, &keys::EggsCollected, &keys::FireCollected,
    &keys::LightningCollected, &keys::DistanceRunOnEscape, &keys::TotalBonesPurchased,
    &keys::TotalDashPotionsPurchasd, &keys::TotalFeatherPurchased, &keys::TotalFirePurchased,
    &keys::TotalLightninigPurchased, &keys::TrainingFinished, &keys::DoubleKoloFlag, &keys::DaysAppWasOpened,
    &keys::LastDayOpened, &keys::UserHasRated, &keys::UserNotInterestedInRating, &keys::ViewDemoShown,
    &keys::GameAnalyticsPermissionGranted, &keys::RewardFacebookLogin, &keys::LastDayFacebookShared,
    &keys::LocationEthiopia,
};

// Chooses the path from the key's store and yields either the stored value or the key's default,
// the latter when the key is absent or its check is Invalid. After a failed check LevesUnlocked
// gives 1 and TotalKolos gives 0. The default is only returned; this function does not store it.
std::int32_t ReadInt(const Key& key) {
    switch (key.store) {
        case Store::Protected: {
            // A Flag takes the int check because WriteInt stores it with SetInt; Bool keys, stored
            // with SetBool, take the bool check.
            const auto verdict = key.kind == Kind::Bool ? ProtectedPrefs::CheckBool(key.name)
                                                        : ProtectedPrefs::CheckInt(key.name);
            // Without a secret the store has logged it; the value as stored beats a stand-in default.
            if (verdict == ProtectedPrefs::Verdict::Invalid) return key.fallback;
            // Bool keys are fetched as ints too, which lets ReadOn compare every kind with 1. The
            // default is still passed, for a key that is not stored but whose verdict was not
            // Invalid.
            return ProtectedPrefs::GetInt(key.name, key.fallback);
        }
        // Shares the plain read below. That works because ProtectedPrefs keeps the value itself in
        // PlayerPrefs under the same name, with the check held apart from it.
        case Store::ProtectedReadPlain:
        case Store::Plain:
            return PlayerPrefs::GetInt(key.name, key.fallback);
    }
    // The switch returns for all three stores; this line only covers a value outside the enum.
    return key.fallback;
}

// Flags and bools alike are on only when exactly 1 is stored.
bool ReadOn(const Key& key) { return ReadInt(key) == 1; }

// Goes through SaveScope and not straight to PlayerPrefs::Save, so a caller can group several
// setters into one disk write. A Saves::No key does not mark a save as pending either: a scope
// around nothing but such writes ends without saving.
void Finish(const Key& key) {
    if (key.saves == Saves::Yes) SaveScope::SaveOrHold();
}

// Stores the value as given, with no range check, except that a Bool key keeps just on or off. The
// write and the save are separate steps, and the key's entry decides both.
void WriteInt(const Key& key, std::int32_t value) {
    // Tests for Plain alone, so ProtectedReadPlain keys take the protected branches below and get
    // a check entry with each write.
    if (key.store == Store::Plain) {
        PlayerPrefs::SetInt(key.name, value);
    } else if (key.kind == Kind::Bool) {
        // Exactly 1 is on, as in ReadOn; a 2 passed for a Bool key would be stored as false.
        ProtectedPrefs::SetBool(key.name, value == 1);
    } else {
        ProtectedPrefs::SetInt(key.name, value);
    }
    // Has to come last: outside any scope the save happens at once and must already include the
    // new value.
    Finish(key);
}

// Writes just 1 or 0, the pair ReadOn tells apart: true is stored as 1 and reads back on, false as
// 0 and reads back off.
void WriteOn(const Key& key, bool on) { WriteInt(key, on ? 1 : 0); }

}  // namespace

// Goes to the store on each call, unlike PersistentManager's getter, which returns its copy in
// memory. A total that fails its check reads 0.
std::int32_t SharedPreferences::GetTotalKolos() { return ReadInt(keys::TotalKolos); }
// Replaces the stored total and does no arithmetic, so a negative balance is stored as it is.
// Adding with saturation is the job of PersistentManager::AddTotalKolos.
void SharedPreferences::SetTotalKolos(std::int32_t value) { WriteInt(keys::TotalKolos, value); }
std::int32_t SharedPreferences::GetTotalGems() { return ReadInt(keys::TotalGems); }
void SharedPreferences::SetTotalGems(std::int32_t value) { WriteInt(keys::TotalGems, value); }
// SignStoredValuesAgain may have signed the score under the name of its mark. That form is tried
// first, because the ordinary check in ReadInt expects the score's own signature and answers 0
// when it finds the verdict Invalid.
std::int32_t SharedPreferences::GetHighScore() {
    // Taken as found once: shown as it is, and never as verified.
    if (ProtectedPrefs::CheckIntAs(keys::HighScore.name, keys::HighScoreUnverified.name) ==
        ProtectedPrefs::Verdict::Valid) {
        // Needs no default, since the check has just found the entry valid.
        return ProtectedPrefs::GetInt(keys::HighScore.name);
    }
    // The usual case: a score signed under its own name, or none stored yet.
    return ReadInt(keys::HighScore);
}
// Makes no comparison with the old score, so a lower value would replace a higher one;
// PersistentManager::SetHighScore is where only a better score is kept. Writing through WriteInt
// also gives the score its ordinary signature again in place of the one bound to the mark.
void SharedPreferences::SetHighScore(std::int32_t value) {
    // Earned in play: this score is the game's own, so the mark goes, saved with the score.
    if (PlayerPrefs::HasKey(keys::HighScoreUnverified.name)) ProtectedPrefs::SetBool(keys::HighScoreUnverified.name, false);
    // SetBool above asks for no save of its own. The save requested here covers both entries, so
    // the cleared mark and the new score go to disk together.
    WriteInt(keys::HighScore, value);
}

// Answers whether the score may count as earned in play. The score's own signature is asked first,
// then the mark: a score signed under the mark's name gives false whatever the mark says, and the
// mark decides the remaining cases.
bool SharedPreferences::IsHighScoreVerified() {
    const std::string_view mark = keys::HighScoreUnverified.name;
    // The mark is bound into the score's own check too, so removing its entry changes nothing.
    if (ProtectedPrefs::CheckIntAs(keys::HighScore.name, mark) == ProtectedPrefs::Verdict::Valid) return false;
    // No mark is the normal state for a player whose score was never adopted. A failed ordinary
    // check on the score is not reported here; it shows in GetHighScore, which then returns 0.
    if (!PlayerPrefs::HasKey(mark)) return true;
    // A mark that fails its check was changed by hand: the score stays unverified.
    if (ProtectedPrefs::CheckBool(mark) == ProtectedPrefs::Verdict::Invalid) return false;
    // SetHighScore leaves a mark stored as false once a new score is earned, and that reads as
    // verified; a mark still true reads as unverified.
    return !ProtectedPrefs::GetBool(mark);
}
// The level accessors from here to EnergyLevel share one pattern: no upper or lower limit is
// applied, and a missing level or one that fails its check reads 0, which is also the first-launch
// value in PersistentManager::Values.
std::int32_t SharedPreferences::GetBoneTimeLevel() { return ReadInt(keys::BoneTimeLevel); }
void SharedPreferences::SetBoneTimeLevel(std::int32_t value) { WriteInt(keys::BoneTimeLevel, value); }
std::int32_t SharedPreferences::GetBoneHitPointLevel() { return ReadInt(keys::BoneHitPointLevel); }
void SharedPreferences::SetBoneHitPointLevel(std::int32_t value) { WriteInt(keys::BoneHitPointLevel, value); }
std::int32_t SharedPreferences::GetDashPotionTimeLevel() { return ReadInt(keys::DashPotionTimeLevel); }
void SharedPreferences::SetDashPotionTimeLevel(std::int32_t value) { WriteInt(keys::DashPotionTimeLevel, value); }
std::int32_t SharedPreferences::GetFeatherTimeLevel() { return ReadInt(keys::FeatherTimeLevel); }
void SharedPreferences::SetFeatherTimeLevel(std::int32_t value) { WriteInt(keys::FeatherTimeLevel, value); }
std::int32_t SharedPreferences::GetEggTimeLevel() { return ReadInt(keys::EggTimeLevel); }
void SharedPreferences::SetEggTimeLevel(std::int32_t value) { WriteInt(keys::EggTimeLevel, value); }
std::int32_t SharedPreferences::GetFireTimeLevel() { return ReadInt(keys::FireTimeLevel); }
void SharedPreferences::SetFireTimeLevel(std::int32_t value) { WriteInt(keys::FireTimeLevel, value); }
std::int32_t SharedPreferences::GetLightningTimeLevel() { return ReadInt(keys::LightningTimeLevel); }
void SharedPreferences::SetLightningTimeLevel(std::int32_t value) { WriteInt(keys::LightningTimeLevel, value); }
std::int32_t SharedPreferences::GetKoloStackLevel() { return ReadInt(keys::KoloStackLevel); }
void SharedPreferences::SetKoloStackLevel(std::int32_t value) { WriteInt(keys::KoloStackLevel, value); }
std::int32_t SharedPreferences::GetShieldLevel() { return ReadInt(keys::ShieldLevel); }
void SharedPreferences::SetShieldLevel(std::int32_t value) { WriteInt(keys::ShieldLevel, value); }
std::int32_t SharedPreferences::GetKoloMagnetLevel() { return ReadInt(keys::KoloMagnetLevel); }
void SharedPreferences::SetKoloMagnetLevel(std::int32_t value) { WriteInt(keys::KoloMagnetLevel, value); }
std::int32_t SharedPreferences::GetEnergyLevel() { return ReadInt(keys::EnergyLevel); }
void SharedPreferences::SetEnergyLevel(std::int32_t value) { WriteInt(keys::EnergyLevel, value); }
std::int32_t SharedPreferences::GetLevesUnlocked() { return ReadInt(keys::LevesUnlocked); }
void SharedPreferences::SetLevesUnlocked(std::int32_t value) { WriteInt(keys::LevesUnlocked, value); }
std::int32_t SharedPreferences::GetLevelsComplete() { return ReadInt(keys::LevelsComplete); }
void SharedPreferences::SetLevelsComplete(std::int32_t value) { WriteInt(keys::LevelsComplete, value); }
// PersistentManager compares these numbers with 0 and 1. A stored 1 makes Level1CheckPointAbove0
// true and Level1CheckPointAbove1 false; a checkpoint that fails its check reads 0 and makes both
// false.
std::int32_t SharedPreferences::GetLevel_1CurrCheckPoint() { return ReadInt(keys::Level1CurrCheckPoint); }
void SharedPreferences::SetLevel_1CurrCheckPoint(std::int32_t value) { WriteInt(keys::Level1CurrCheckPoint, value); }
std::int32_t SharedPreferences::GetLeve2_1CurrCheckPoint() { return ReadInt(keys::Level2CurrCheckPoint); }
void SharedPreferences::SetLeve2_1CurrCheckPoint(std::int32_t value) { WriteInt(keys::Level2CurrCheckPoint, value); }
std::int32_t SharedPreferences::GetLeve3_1CurrCheckPoint() { return ReadInt(keys::Level3CurrCheckPoint); }
void SharedPreferences::SetLeve3_1CurrCheckPoint(std::int32_t value) { WriteInt(keys::Level3CurrCheckPoint, value); }
// The running counts are replaced, not added to: a caller that collected 3 more on top of 10 has
// to pass 13.
std::int32_t SharedPreferences::GetBonesCollected() { return ReadInt(keys::BonesCollected); }
void SharedPreferences::SetBonesCollected(std::int32_t value) { WriteInt(keys::BonesCollected, value); }
std::int32_t SharedPreferences::GetDashPotionsCollected() { return ReadInt(keys::DashPotionsCollected); }
void SharedPreferences::SetDashPotionsCollected(std::int32_t value) { WriteInt(keys::DashPotionsCollected, value); }
std::int32_t SharedPreferences::GetFeathersCollected() { return ReadInt(keys::FeathersCollected); }
void SharedPreferences::SetFeathersCollected(std::int32_t value) { WriteInt(keys::FeathersCollected, value); }
std::int32_t SharedPreferences::GetEggsCollected() { return ReadInt(keys::EggsCollected); }
void SharedPreferences::SetEggsCollected(std::int32_t value) { WriteInt(keys::EggsCollected, value); }
std::int32_t SharedPreferences::GetFireCollected() { return ReadInt(keys::FireCollected); }
void SharedPreferences::SetFireCollected(std::int32_t value) { WriteInt(keys::FireCollected, value); }
std::int32_t SharedPreferences::GetLightningCollected() { return ReadInt(keys::LightningCollected); }
void SharedPreferences::SetLightningCollected(std::int32_t value) { WriteInt(keys::LightningCollected, value); }
std::int32_t SharedPreferences::GetDistanceRunOnEscape() { return ReadInt(keys::DistanceRunOnEscape); }
void SharedPreferences::SetDistanceRunOnEscape(std::int32_t value) { WriteInt(keys::DistanceRunOnEscape, value); }
std::int32_t SharedPreferences::GetTotalBonesPurchased() { return ReadInt(keys::TotalBonesPurchased); }
void SharedPreferences::SetTotalBonesPurchased(std::int32_t value) { WriteInt(keys::TotalBonesPurchased, value); }
// The accessor name follows the stored key, while PersistentManager's accessor for the same value
// is spelled differently.
std::int32_t SharedPreferences::GetTotalDashPotionsPurchasd() { return ReadInt(keys::TotalDashPotionsPurchasd); }
void SharedPreferences::SetTotalDashPotionsPurchasd(std::int32_t value) {
    WriteInt(keys::TotalDashPotionsPurchasd, value);
}
std::int32_t SharedPreferences::GetTotalFeatherPurchased() { return ReadInt(keys::TotalFeatherPurchased); }
void SharedPreferences::SetTotalFeatherPurchased(std::int32_t value) { WriteInt(keys::TotalFeatherPurchased, value); }
std::int32_t SharedPreferences::GetTotalFirePurchased() { return ReadInt(keys::TotalFirePurchased); }
void SharedPreferences::SetTotalFirePurchased(std::int32_t value) { WriteInt(keys::TotalFirePurchased, value); }
std::int32_t SharedPreferences::GetTotalLightninigPurchased() { return ReadInt(keys::TotalLightninigPurchased); }
void SharedPreferences::SetTotalLightninigPurchased(std::int32_t value) {
    WriteInt(keys::TotalLightninigPurchased, value);
}
// 0 stands both for no share recorded and for a record that failed its check, so callers cannot
// tell the two apart.
std::int32_t SharedPreferences::GetLastDayFacebookShared() { return ReadInt(keys::LastDayFacebookShared); }
void SharedPreferences::SetLastDayFacebookShared(std::int32_t value) { WriteInt(keys::LastDayFacebookShared, value); }

// PersistentManager::IsLevel1Unlocked returns true without looking at its stored field, so this
// flag does not decide whether level 1 is open there.
bool SharedPreferences::GetLevel1Unlocked() { return ReadOn(keys::Level1Unlocked); }
void SharedPreferences::SetLevel1Unlocked(bool on) { WriteOn(keys::Level1Unlocked, on); }
// A missing flag and a failed check both read as locked, because the default is 0 and ReadOn wants
// exactly 1.
bool SharedPreferences::GetLevel2Unlocked() { return ReadOn(keys::Level2Unlocked); }
void SharedPreferences::SetLevel2Unlocked(bool on) { WriteOn(keys::Level2Unlocked, on); }
bool SharedPreferences::GetLevel3Unlocked() { return ReadOn(keys::Level3Unlocked); }
void SharedPreferences::SetLevel3Unlocked(bool on) { WriteOn(keys::Level3Unlocked, on); }
bool SharedPreferences::GetFreeRunnerLevel2Unlocked() { return ReadOn(keys::FreeRunnerLevel2Unlocked); }
void SharedPreferences::SetFreeRunnerLevel2Unlocked(bool on) { WriteOn(keys::FreeRunnerLevel2Unlocked, on); }
bool SharedPreferences::GetFreeRunnerLevel3Unlocked() { return ReadOn(keys::FreeRunnerLevel3Unlocked); }
void SharedPreferences::SetFreeRunnerLevel3Unlocked(bool on) { WriteOn(keys::FreeRunnerLevel3Unlocked, on); }
bool SharedPreferences::GetTrainingFinished() { return ReadOn(keys::TrainingFinished); }
// Takes no argument because the flag only goes on; among the functions here, EraseAll is what
// removes it.
void SharedPreferences::SetTrainingFinished() { WriteOn(keys::TrainingFinished, true); }
bool SharedPreferences::GetDoubleKoloFlag() { return ReadOn(keys::DoubleKoloFlag); }
// Asks for no save, so the order of calls matters. With no scope open, setting this flag and then
// calling SetTotalKolos puts both on disk, while the reverse order leaves the flag waiting for a
// later save.
void SharedPreferences::SetDoubleKoloFlag(bool on) { WriteOn(keys::DoubleKoloFlag, on); }
bool SharedPreferences::GetLocationEthiopia() { return ReadOn(keys::LocationEthiopia); }

bool SharedPreferences::GetViewDemoShown() { return ReadOn(keys::ViewDemoShown); }
void SharedPreferences::SetViewDemoShown() { WriteOn(keys::ViewDemoShown, true); }
// Permission is off unless a stored 1 says otherwise: before the player has answered, and when the
// entry fails its check, this returns false.
bool SharedPreferences::GetGameAnalyticsPermissionGranted() { return ReadOn(keys::GameAnalyticsPermissionGranted); }
void SharedPreferences::SetGameAnalyticsPermissionGranted(bool granted) {
    WriteOn(keys::GameAnalyticsPermissionGranted, granted);
}
// This mark and a credit that goes with it belong inside one SaveScope. Without a scope each
// setter saves by itself, and a program stopped between the two leaves one on disk without the
// other.
bool SharedPreferences::GetRewardFacebookLogin() { return ReadOn(keys::RewardFacebookLogin); }
void SharedPreferences::SetRewardFacebookLogin(bool rewarded) { WriteOn(keys::RewardFacebookLogin, rewarded); }

std::int32_t SharedPreferences::GetDaysAppWasOpened() { return ReadInt(keys::DaysAppWasOpened); }
// Stores the number as it is. The meaning of -1 as one more day exists only in
// PersistentManager::SetDaysAppWasOpened; passed here, -1 would become the stored count.
void SharedPreferences::SetDaysAppWasOpened(std::int32_t value) { WriteInt(keys::DaysAppWasOpened, value); }
std::int32_t SharedPreferences::GetLastDayOpened() { return ReadInt(keys::LastDayOpened); }
void SharedPreferences::SetLastDayOpened(std::int32_t value) { WriteInt(keys::LastDayOpened, value); }
// Written with SetBool but read back as a plain int, so this depends on the protected store
// keeping true as 1.
bool SharedPreferences::GetUserHasRated() { return ReadOn(keys::UserHasRated); }
void SharedPreferences::SetUserHasRated(bool rated) { WriteOn(keys::UserHasRated, rated); }
bool SharedPreferences::GetUserNotInterestedInRating() { return ReadOn(keys::UserNotInterestedInRating); }
void SharedPreferences::SetUserNotInterestedInRating(bool notInterested) {
    WriteOn(keys::UserNotInterestedInRating, notInterested);
}

// The token is kept out of PlayerPrefs, so deleting those settings does not remove it and EraseAll
// has to clear it separately.
std::string SharedPreferences::GetApiAccessToken() { return platform::CredentialStore::Get(keys::ApiAccessToken); }
// Does not pass through Finish: an open SaveScope neither delays this write nor groups it with
// other settings.
void SharedPreferences::SetApiAccessToken(std::string_view token) {
    platform::CredentialStore::Set(keys::ApiAccessToken, token);
}

// Read without a check, so a number that no language uses is returned too; the caller has to
// handle the range.
std::int32_t SharedPreferences::GetLanguageSelection() { return ReadInt(keys::LanguageSelection); }
void SharedPreferences::SetLanguageSelection(std::int32_t value) { WriteInt(keys::LanguageSelection, value); }
// A stored 0 and a missing choice give the same answer. Code that must know whether the player has
// chosen needs another sign of it.
std::int32_t SharedPreferences::GetGender() { return ReadInt(keys::Gender); }
void SharedPreferences::SetGender(std::int32_t value) { WriteInt(keys::Gender, value); }
std::int32_t SharedPreferences::GetCOMPLETION_CELEBRATED() { return ReadInt(keys::COMPLETION_CELEBRATED); }
void SharedPreferences::SetCOMPLETION_CELEBRATED(std::int32_t value) { WriteInt(keys::COMPLETION_CELEBRATED, value); }

bool SharedPreferences::GetBoneTapTrainingComplete() { return ReadOn(keys::BoneTapTrainingComplete); }
// This setter and the double-tap one below it ask for no save, so both flags wait in PlayerPrefs
// for a later one.
void SharedPreferences::SetBoneTapTrainingComplete(bool on) { WriteOn(keys::BoneTapTrainingComplete, on); }
bool SharedPreferences::GetBoneDoubleTapTrainingComplete() { return ReadOn(keys::BoneDoubleTapTrainingComplete); }
void SharedPreferences::SetBoneDoubleTapTrainingComplete(bool on) {
    WriteOn(keys::BoneDoubleTapTrainingComplete, on);
}
// With nothing stored the default 0 reads as not muted, so sound is on at a first launch.
bool SharedPreferences::GetIsMusicMute() { return ReadOn(keys::IsMusicMute); }
void SharedPreferences::SetIsMusicMute(bool muted) { WriteOn(keys::IsMusicMute, muted); }
bool SharedPreferences::GetIsSFXMute() { return ReadOn(keys::IsSFXMute); }
void SharedPreferences::SetIsSFXMute(bool muted) { WriteOn(keys::IsSFXMute, muted); }
// The flag holds the setter's done argument, which turns the name around: false, the answer on a
// fresh store, means the first opening is still to be finished, and true means it is over.
bool SharedPreferences::GetGameOpeningFirstTime() { return ReadOn(keys::GameOpeningFirstTime); }
void SharedPreferences::SetGameOpeningFirstTime(bool done) { WriteOn(keys::GameOpeningFirstTime, done); }
bool SharedPreferences::GetLevel1IntroVideoShown() { return ReadOn(keys::Level1IntroVideoShown); }
// The three intro flags ask for no save. Until a later save takes them along, the disk still says
// the video has not been shown.
void SharedPreferences::SetLevel1IntroVideoShown() { WriteOn(keys::Level1IntroVideoShown, true); }
bool SharedPreferences::GetLevel2IntroVideoShown() { return ReadOn(keys::Level2IntroVideoShown); }
void SharedPreferences::SetLevel2IntroVideoShown() { WriteOn(keys::Level2IntroVideoShown, true); }
bool SharedPreferences::GetLevel3IntroVideoShown() { return ReadOn(keys::Level3IntroVideoShown); }
void SharedPreferences::SetLevel3IntroVideoShown() { WriteOn(keys::Level3IntroVideoShown, true); }
// The training setters below store true and have no way to store false, so a step once passed
// stays passed until EraseAll. Being Plain, the flags are read as found.
bool SharedPreferences::GetTrainingLebomboCheckPoint() { return ReadOn(keys::TrainingLebomboCheckPoint); }
void SharedPreferences::SetTrainingLebomboCheckPoint() { WriteOn(keys::TrainingLebomboCheckPoint, true); }
bool SharedPreferences::GetTrainingDashPotionCheckPoint() { return ReadOn(keys::TrainingDashPotionCheckPoint); }
void SharedPreferences::SetTrainingDashPotionCheckPoint() { WriteOn(keys::TrainingDashPotionCheckPoint, true); }
bool SharedPreferences::GetTrainingEscapeCheckPoint() { return ReadOn(keys::TrainingEscapeCheckPoint); }
bool SharedPreferences::GetTrainingEggCheckPoint() { return ReadOn(keys::TrainingEggCheckPoint); }
void SharedPreferences::SetTrainingEggCheckPoint() { WriteOn(keys::TrainingEggCheckPoint, true); }
bool SharedPreferences::GetTrainingFeatherCheckPoint() { return ReadOn(keys::TrainingFeatherCheckPoint); }
void SharedPreferences::SetTrainingFeatherCheckPoint() { WriteOn(keys::TrainingFeatherCheckPoint, true); }
bool SharedPreferences::GetTrainingFireCheckPoint() { return ReadOn(keys::TrainingFireCheckPoint); }
void SharedPreferences::SetTrainingFireCheckPoint() { WriteOn(keys::TrainingFireCheckPoint, true); }
bool SharedPreferences::GetTrainingLightningCheckPoint() { return ReadOn(keys::TrainingLightningCheckPoint); }
void SharedPreferences::SetTrainingLightningCheckPoint() { WriteOn(keys::TrainingLightningCheckPoint, true); }
// The scaffolding flags work as once-only marks: the getter is false until the setter has run, and
// setting one again just stores the same 1.
bool SharedPreferences::GetScaffoldingFirstFeatherControl() { return ReadOn(keys::ScaffoldingFirstFeatherControl); }
void SharedPreferences::SetScaffoldingFirstFeatherControl() { WriteOn(keys::ScaffoldingFirstFeatherControl, true); }
bool SharedPreferences::GetScaffoldingFirstShopOpen() { return ReadOn(keys::ScaffoldingFirstShopOpen); }
void SharedPreferences::SetScaffoldingFirstShopOpen() { WriteOn(keys::ScaffoldingFirstShopOpen, true); }
bool SharedPreferences::GetScaffoldingFirstShopBoneUnlock() { return ReadOn(keys::ScaffoldingFirstShopBoneUnlock); }
void SharedPreferences::SetScaffoldingFirstShopBoneUnlock() { WriteOn(keys::ScaffoldingFirstShopBoneUnlock, true); }
// Each shop item has a flag of its own, so marking one unlock as done leaves the other items'
// flags alone.
bool SharedPreferences::GetScaffoldingFirstShopDashPotionUnlock() {
    return ReadOn(keys::ScaffoldingFirstShopDashPotionUnlock);
}
void SharedPreferences::SetScaffoldingFirstShopDashPotionUnlock() {
    WriteOn(keys::ScaffoldingFirstShopDashPotionUnlock, true);
}
bool SharedPreferences::GetScaffoldingFirstShopFeatherUnlock() {
    return ReadOn(keys::ScaffoldingFirstShopFeatherUnlock);
}
void SharedPreferences::SetScaffoldingFirstShopFeatherUnlock() {
    WriteOn(keys::ScaffoldingFirstShopFeatherUnlock, true);
}
bool SharedPreferences::GetScaffoldingFirstShopFireUnlock() { return ReadOn(keys::ScaffoldingFirstShopFireUnlock); }
void SharedPreferences::SetScaffoldingFirstShopFireUnlock() { WriteOn(keys::ScaffoldingFirstShopFireUnlock, true); }
bool SharedPreferences::GetScaffoldingFirstShopLightningUnlock() {
    return ReadOn(keys::ScaffoldingFirstShopLightningUnlock);
}
void SharedPreferences::SetScaffoldingFirstShopLightningUnlock() {
    WriteOn(keys::ScaffoldingFirstShopLightningUnlock, true);
}

// Has to ask for the key and not its value: MarkPrePopulated stores 0, and ReadInt returns 0 for a
// missing key as well.
bool SharedPreferences::IsPrePopulated() { return PlayerPrefs::HasKey(keys::PrePopulate.name); }
// The mark is an ordinary setting and EraseAll deletes it, so it has to be written after an erase,
// not before.
void SharedPreferences::MarkPrePopulated() { WriteInt(keys::PrePopulate, 0); }

// Moves the stored values over to the current secret while the protected store is adopting. For
// example, a score of 500 that gets adopted is signed under the mark's name and marked:
// GetHighScore gives 500 and IsHighScoreVerified gives false. When 600 is then earned,
// SetHighScore clears the mark and signs the score normally, and it counts as verified.
void SharedPreferences::SignStoredValuesAgain() {
    // Outside adoption the checks below would have nothing to sign again, and the mark must not be
    // set.
    if (!ProtectedPrefs::IsAdopting()) return;
    // The verdicts are ignored on purpose: the checks are made for their effect, since checking a
    // value during adoption is what gets it signed. Going through the whole list covers keys that
    // the game might not read in this run.
    for (const Key* key : kSignedKeys) {
        if (key->kind == Kind::Bool) {
            // The same split by kind as in ReadInt, so a value is signed in the form its later
            // reads will check.
            ProtectedPrefs::CheckBool(key->name);
        } else {
            ProtectedPrefs::CheckInt(key->name);
        }
    }
    // Signed again, the high score would pass for genuine from now on; the mark remembers it was not.
    if (ProtectedPrefs::WasAdopted(keys::HighScore.name)) {
        // Replaces the signature the loop gave the score with one bound to the mark's name, the
        // form that GetHighScore and IsHighScoreVerified look for first.
        ProtectedPrefs::SignIntAs(keys::HighScore.name, keys::HighScoreUnverified.name);
        // Written after the loop, so it overrides whatever mark was stored before. Its save also
        // carries the score's new signature.
        WriteOn(keys::HighScoreUnverified, true);
    }
}

// Clears what is stored, not what is in memory: values that PersistentManager has already loaded
// stay as they are until it sets or loads them again.
void SharedPreferences::EraseAll() {
    PlayerPrefs::DeleteAll();
    // Saves directly and not through SaveScope::SaveOrHold, so the erase reaches the disk even
    // while a scope is open.
    PlayerPrefs::Save();
    // Credentials are held outside PlayerPrefs and would survive DeleteAll.
    platform::CredentialStore::EraseAll();
}

}  // namespace tovrin
