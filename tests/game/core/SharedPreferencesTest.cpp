/*
 * Checks the SharedPreferences accessors against a table that gives a key's store, kind, default
 * and whether its setter saves. The parameterised tests run over that table, writing through the
 * accessors and then looking at PlayerPrefs, ProtectedPrefs or the settings file behind them. A
 * sandbox supplies the data folder, and its Relaunch stands for closing and reopening the game, so
 * what is read after it comes from disk. The remaining tests cover what the table can't express:
 * copied checks, the access token, erasing, a missing secret and the pre-populate mark.
 */
#include "game/core/SharedPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/settings/PlayerPrefs.h"
#include "platform/ProtectedPrefs.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SaveAndFlush.h"

namespace tovrin {
namespace {

using engine::PlayerPrefs;
using platform::ProtectedPrefs;
using SP = SharedPreferences;

enum class Store { Plain, Protected, ReadPlain };  // ReadPlain: written protected, read without the check
enum class Kind { Int, OnOff, Bool };  // OnOff: an int flag; Bool: the protected store's boolean

// Accessors are wrapped to take and return int, so one test body can drive int, flag and bool keys
// alike. The saves field states whether the setter alone gets the value to disk.
struct Row {
    const char* key;
    Store store;
    Kind kind;
    int fallback;
    bool saves;
    std::function<int()> get;
    std::function<void(int)> set;  // empty where the game never writes the key
};

// GoogleTest picks this up by argument-dependent lookup and names the row by its key in failure
// messages, rather than dumping the bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) { *out << row.key; }

template <class F>
std::function<int()> Get(F f) {
    return [f] { return static_cast<int>(f()); };
}
template <class F>
std::function<void(int)> SetInt(F f) {
    return [f](int v) { f(v); };
}
// Turns the table's int into the bool the setter takes: 1 switches the flag on, any other number
// switches it off.
template <class F>
std::function<void(int)> SetOnOff(F f) {
    return [f](int v) { f(v == 1); };
}
// For setters that take no argument and can only switch on. The int is ignored, which fits because
// the tests pass 1 for flags.
template <class F>
std::function<void(int)> SetOn(F f) {
    return [f](int) { f(); };
}

// The key is both turned into a string and pasted onto Get and Set: TotalGems yields "TotalGems",
// SP::GetTotalGems and SP::SetTotalGems. The spelling is therefore part of what is tested, and a
// key whose stored name differs from its accessors needs a Row written out by hand.
#define INT_ROW(key, store, fallback, saves) \
    Row { #key, store, Kind::Int, fallback, saves, Get(&SP::Get##key), SetInt(&SP::Set##key) }
#define FLAG_ROW(key, store, saves) \
    Row { #key, store, Kind::OnOff, 0, saves, Get(&SP::Get##key), SetOnOff(&SP::Set##key) }
#define ON_ROW(key, store, saves) Row{#key, store, Kind::OnOff, 0, saves, Get(&SP::Get##key), SetOn(&SP::Set##key)}
// The bool macros fix saves to true, so a bool key whose setter does not save can't use them.
#define BOOL_ROW(key, store) Row{#key, store, Kind::Bool, 0, true, Get(&SP::Get##key), SetOnOff(&SP::Set##key)}
#define BOOL_ON_ROW(key, store) Row{#key, store, Kind::Bool, 0, true, Get(&SP::Get##key), SetOn(&SP::Set##key)}

// A new key belongs here to be covered by the parameterised tests. An int row must have a setter,
// because the hand-edit test calls it without checking; flag rows may leave it empty. The list is
// a local static, so it is built on first use, when the suite is registered.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        INT_ROW(TotalKolos, Store::Protected, 0, true),
        INT_ROW(TotalGems, Store::Protected, 0, true),
        INT_ROW(HighScore, Store::Protected, 0, true),
        INT_ROW(BoneTimeLevel, Store::Protected, 0, true),
        INT_ROW(BoneHitPointLevel, Store::Protected, 0, true),
        INT_ROW(DashPotionTimeLevel, Store::Protected, 0, true),
        INT_ROW(FeatherTimeLevel, Store::Protected, 0, true),
        INT_ROW(EggTimeLevel, Store::Protected, 0, true),
        INT_ROW(FireTimeLevel, Store::Protected, 0, true),
        INT_ROW(LightningTimeLevel, Store::Protected, 0, true),
        INT_ROW(KoloStackLevel, Store::Protected, 0, true),
        INT_ROW(ShieldLevel, Store::Protected, 0, true),
        INT_ROW(KoloMagnetLevel, Store::Protected, 0, true),
        INT_ROW(EnergyLevel, Store::Protected, 0, true),
        INT_ROW(LevesUnlocked, Store::Protected, 1, true),
        INT_ROW(LevelsComplete, Store::Protected, 0, true),
        INT_ROW(Level_1CurrCheckPoint, Store::Protected, 0, true),
        INT_ROW(Leve2_1CurrCheckPoint, Store::Protected, 0, true),
        INT_ROW(Leve3_1CurrCheckPoint, Store::Protected, 0, true),
        INT_ROW(BonesCollected, Store::Protected, 0, true),
        INT_ROW(DashPotionsCollected, Store::Protected, 0, true),
        INT_ROW(FeathersCollected, Store::Protected, 0, true),
        INT_ROW(EggsCollected, Store::Protected, 0, true),
        INT_ROW(FireCollected, Store::Protected, 0, true),
        INT_ROW(LightningCollected, Store::Protected, 0, true),
        INT_ROW(DistanceRunOnEscape, Store::Protected, 0, true),
        INT_ROW(TotalBonesPurchased, Store::Protected, 0, true),
        INT_ROW(TotalDashPotionsPurchasd, Store::Protected, 0, true),
        INT_ROW(TotalFeatherPurchased, Store::Protected, 0, true),
        INT_ROW(TotalFirePurchased, Store::Protected, 0, true),
        INT_ROW(TotalLightninigPurchased, Store::Protected, 0, true),
        INT_ROW(LastDayFacebookShared, Store::Protected, 0, true),
        FLAG_ROW(Level1Unlocked, Store::Protected, true),
        FLAG_ROW(Level2Unlocked, Store::Protected, true),
        FLAG_ROW(Level3Unlocked, Store::Protected, true),
        FLAG_ROW(FreeRunnerLevel2Unlocked, Store::Protected, true),
        FLAG_ROW(FreeRunnerLevel3Unlocked, Store::Protected, true),
        ON_ROW(TrainingFinished, Store::Protected, true),
        FLAG_ROW(DoubleKoloFlag, Store::Protected, false),
        Row{"LocationEthiopia", Store::Protected, Kind::OnOff, 0, false, Get(&SP::GetLocationEthiopia), {}},
        BOOL_ON_ROW(ViewDemoShown, Store::Protected),
        BOOL_ROW(GameAnalyticsPermissionGranted, Store::Protected),
        BOOL_ROW(RewardFacebookLogin, Store::Protected),
        INT_ROW(DaysAppWasOpened, Store::ReadPlain, 0, true),
        INT_ROW(LastDayOpened, Store::ReadPlain, 0, true),
        BOOL_ROW(UserHasRated, Store::ReadPlain),
        BOOL_ROW(UserNotInterestedInRating, Store::ReadPlain),
        INT_ROW(LanguageSelection, Store::Plain, 0, true),
        INT_ROW(Gender, Store::Plain, 0, true),
        Row{"BONE_TAP_TRAINING_COMPLETE", Store::Plain, Kind::OnOff, 0, false, Get(&SP::GetBoneTapTrainingComplete),
            SetOnOff(&SP::SetBoneTapTrainingComplete)},
        Row{"BONE_DOUBLE_TAP_TRAINING_COMPLETE", Store::Plain, Kind::OnOff, 0, false,
            Get(&SP::GetBoneDoubleTapTrainingComplete), SetOnOff(&SP::SetBoneDoubleTapTrainingComplete)},
        FLAG_ROW(IsMusicMute, Store::Plain, true),
        FLAG_ROW(IsSFXMute, Store::Plain, true),
        FLAG_ROW(GameOpeningFirstTime, Store::Plain, true),
        ON_ROW(Level1IntroVideoShown, Store::Plain, false),
        ON_ROW(Level2IntroVideoShown, Store::Plain, false),
        ON_ROW(Level3IntroVideoShown, Store::Plain, false),
        ON_ROW(TrainingLebomboCheckPoint, Store::Plain, true),
        ON_ROW(TrainingDashPotionCheckPoint, Store::Plain, true),
        Row{"TrainingEscapeCheckPoint", Store::Plain, Kind::OnOff, 0, false, Get(&SP::GetTrainingEscapeCheckPoint), {}},
        ON_ROW(TrainingEggCheckPoint, Store::Plain, true),
        ON_ROW(TrainingFeatherCheckPoint, Store::Plain, true),
        ON_ROW(TrainingFireCheckPoint, Store::Plain, true),
        ON_ROW(TrainingLightningCheckPoint, Store::Plain, true),
        ON_ROW(ScaffoldingFirstFeatherControl, Store::Plain, true),
        ON_ROW(ScaffoldingFirstShopOpen, Store::Plain, true),
        ON_ROW(ScaffoldingFirstShopBoneUnlock, Store::Plain, true),
        ON_ROW(ScaffoldingFirstShopDashPotionUnlock, Store::Plain, true),
        ON_ROW(ScaffoldingFirstShopFeatherUnlock, Store::Plain, true),
        ON_ROW(ScaffoldingFirstShopFireUnlock, Store::Plain, true),
        ON_ROW(ScaffoldingFirstShopLightningUnlock, Store::Plain, true),
    };
    return rows;
}

// A value other than the default that every kind can hold.
int Changed(const Row& row) { return row.kind == Kind::Int ? 7 : 1; }

class SharedPreferencesKey : public ::testing::TestWithParam<Row> {
protected:
    test::StoreSandbox sandbox;
};

TEST_P(SharedPreferencesKey, AFreshDataFolderReadsTheDefault) { EXPECT_EQ(GetParam().get(), GetParam().fallback); }

TEST_P(SharedPreferencesKey, WritesUnderItsExactKeyAndReadsBack) {
    const Row& row = GetParam();
    // Calling an empty std::function throws, so rows without a setter end here and count as
    // passed.
    if (!row.set) return;
    row.set(Changed(row));
    EXPECT_EQ(row.get(), Changed(row));
    // The fallback of -100 differs from the 7 or 1 just written, so a value stored under another
    // name can't pass.
    EXPECT_EQ(PlayerPrefs::GetInt(row.key, -100), Changed(row));
    // ReadPlain rows are expected to have a check entry too, since they skip the check on reading,
    // not on writing.
    EXPECT_EQ(PlayerPrefs::HasKey(ProtectedPrefs::CheckEntryName(row.key)), row.store != Store::Plain);
}

TEST_P(SharedPreferencesKey, ReachesTheDiskAtOnceOnlyWhereItSaves) {
    const Row& row = GetParam();
    if (!row.set) return;
    row.set(Changed(row));
    // No explicit save comes first, so the setter's own behaviour decides the result: TotalGems
    // comes back as 7, while DoubleKoloFlag, which does not save, is back at 0.
    sandbox.Relaunch();
    EXPECT_EQ(row.get(), row.saves ? Changed(row) : row.fallback);
}

TEST_P(SharedPreferencesKey, AValueChangedByHandReadsAsDefaultOnlyWhenChecked) {
    const Row& row = GetParam();
    // Ints start from a value the game wrote, with its check; flags are switched on by hand.
    if (row.kind == Kind::Int) row.set(Changed(row));
    // Flags are edited to 1 because other numbers read as off whether or not the check is applied.
    const int edited = row.kind == Kind::Int ? 55 : 1;
    sandbox.EditSettingsFile([&](auto& json) { json["ints"][row.key] = edited; });
    sandbox.Relaunch();
    // With 55 in the file, TotalGems reads 0 and LevesUnlocked reads 1, their defaults, while
    // DaysAppWasOpened and Gender read 55.
    EXPECT_EQ(row.get(), row.store == Store::Protected ? row.fallback : edited);
}

TEST_P(SharedPreferencesKey, AFlagIsOnOnlyWhenExactlyOneIsStored) {
    const Row& row = GetParam();
    if (row.kind == Kind::Int) return;
    // Ending on 1 shows that the key can still turn on, so the zeros for 2 and -1 come from the
    // stored number and not from a getter stuck at off.
    for (int stored : {2, -1, 1}) {
        // Signed where the kind allows it, so only the flag rule can turn it off.
        if (row.store == Store::Plain) {
            PlayerPrefs::SetInt(row.key, stored);
        } else if (row.kind == Kind::Bool && stored == 1) {
            // A bool can't hold 2 or -1, so those go through SetInt below and just the valid value
            // is written as the key's own kind.
            ProtectedPrefs::SetBool(row.key, true);
        } else {
            ProtectedPrefs::SetInt(row.key, stored);
        }
        EXPECT_EQ(row.get(), stored == 1 ? 1 : 0) << "stored " << stored;
    }
}

// Signed again under a new secret as its own kind, whether the session read it or not.
TEST_P(SharedPreferencesKey, KeepsItsStoredValueWhenTheSecretChanges) {
    const Row& row = GetParam();
    // Plain rows carry no check, so a new secret has nothing to renew for them.
    if (row.store == Store::Plain) return;
    if (row.set) {
        row.set(Changed(row));
    } else {
        // LocationEthiopia is protected but has no setter, so its value is written straight into
        // the store.
        ProtectedPrefs::SetInt(row.key, Changed(row));
    }
    ::tovrin_test::SaveAndFlush();
    // The explicit save before this keeps rows whose setter does not save. Nothing is read through
    // the getter until the second relaunch, so the final value must come from what the re-signing
    // put on disk.
    sandbox.Relaunch(true, "a-new-secret");
    ProtectedPrefs::AdoptStoredValues();
    SP::SignStoredValuesAgain();
    ::tovrin_test::SaveAndFlush();
    sandbox.Relaunch(true, "a-new-secret");
    EXPECT_EQ(row.get(), Changed(row));
}

// The key becomes the test name suffix, so keys must be unique and made of letters, digits and
// underscores, or GoogleTest refuses the suite.
INSTANTIATE_TEST_SUITE_P(AllKeys, SharedPreferencesKey, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.key); });

class SharedPreferencesTest : public ::testing::Test {
protected:
    test::StoreSandbox sandbox;
};

TEST_F(SharedPreferencesTest, AValueCopiedWithItsCheckToAnotherKeyIsRejected) {
    SP::SetTotalGems(5000);
    sandbox.EditSettingsFile([](auto& json) {
        // Value and check are copied together, so the pair matches except for the key name.
        // TotalKolos still reads 0 because a check belongs to one key, and TotalGems reading 5000
        // shows that the edited file was loaded.
        json["ints"]["TotalKolos"] = json["ints"]["TotalGems"];
        json["strings"][ProtectedPrefs::CheckEntryName("TotalKolos")] =
            json["strings"][ProtectedPrefs::CheckEntryName("TotalGems")];
    });
    sandbox.Relaunch();
    EXPECT_EQ(SP::GetTotalGems(), 5000);
    EXPECT_EQ(SP::GetTotalKolos(), 0);
}

TEST_F(SharedPreferencesTest, TheTokenLivesInTheCredentialFileOnly) {
    const std::string token = "srv-token-71c3e0aa";
    SP::SetApiAccessToken(token);
    SP::SetTotalGems(1);  // saves the settings file
    sandbox.Relaunch();

    EXPECT_EQ(SP::GetApiAccessToken(), token);
    // The token must be found in the credential file first; without that, its absence from the
    // settings and the log would prove little.
    EXPECT_NE(engine::test::ReadBytes(sandbox.CredentialsPath()).find(token), std::string::npos);
    EXPECT_EQ(sandbox.SettingsBytes().find(token), std::string::npos);
    EXPECT_FALSE(PlayerPrefs::HasKey("ApiAccessToken"));
    for (const auto& line : sandbox.log.lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(SharedPreferencesTest, EraseAllClearsSettingsAndCredentials) {
    SP::SetTotalGems(9);
    SP::SetLanguageSelection(2);
    SP::SetApiAccessToken("token");
    SP::EraseAll();
    // Relaunching shows that the erase reached the disk and did not just clear values in memory.
    sandbox.Relaunch();
    EXPECT_EQ(SP::GetTotalGems(), 0);
    EXPECT_EQ(SP::GetLanguageSelection(), 0);
    EXPECT_EQ(SP::GetApiAccessToken(), "");
    // Erased keys return to their own default, which is 1 here and not 0.
    EXPECT_EQ(SP::GetLevesUnlocked(), 1);
}

TEST_F(SharedPreferencesTest, WithoutASecretStoredProgressIsNeitherHiddenNorOverwritten) {
    SP::SetTotalGems(40);
    sandbox.Relaunch(/*withSecret=*/false);
    // Drops messages logged during the relaunch, so the two or more errors expected below come
    // from the read and the write.
    sandbox.log.Clear();

    EXPECT_EQ(SP::GetTotalGems(), 40);
    SP::SetTotalGems(0);
    EXPECT_GE(sandbox.log.CountAt(engine::LogLevel::Error), 2);

    // Relaunches with the secret again. Reading 40 shows that the 0 was refused and the stored
    // value kept its valid check.
    sandbox.Relaunch();
    EXPECT_EQ(SP::GetTotalGems(), 40);
}

TEST_F(SharedPreferencesTest, ThePrePopulateMarkIsAPlainKeyThatSaves) {
    EXPECT_FALSE(SP::IsPrePopulated());
    SP::MarkPrePopulated();
    sandbox.Relaunch();
    EXPECT_TRUE(SP::IsPrePopulated());
    // The mark is stored as 0 and still counts as set, so treating it as an ordinary flag, where 1
    // means on, would report it as missing. The fallback of -1 tells a stored 0 from an absent
    // key.
    EXPECT_EQ(PlayerPrefs::GetInt("prePopulate", -1), 0);
}

}  // namespace
}  // namespace tovrin
