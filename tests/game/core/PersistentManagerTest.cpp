/*
 * Tests PersistentManager, which holds progress in memory, against the settings and credentials
 * stored below it. Most tests create a model, change something, restart the program and read
 * again, so that a value seen after the restart can only come from storage. CreateModel sets
 * optional switches before the model loads, and RestartProgram drops the engine and reopens the
 * stores. Tables of getters and setters apply one check to many fields. The rest covers limits on
 * values, the single instance across scene loads, and a launch without the secret.
 */
#include "game/core/PersistentManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/settings/PlayerPrefs.h"
#include "game/core/SharedPreferences.h"
#include "platform/InstallStores.h"
#include "platform/ProtectedPrefs.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SaveAndFlush.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

using engine::PlayerPrefs;
using PM = PersistentManager;
using SP = SharedPreferences;

class PersistentManagerTest : public tovrin_test::SceneFixture {
protected:
    // Scene builders registered by a test capture its local variables by reference, so they must
    // not stay registered after it.
    ~PersistentManagerTest() override { engine::SceneManager::ClearRegistry(); }

    // The configure step runs after the component exists and before the build ends. Switches such
    // as clearAll and prePopulate must be set in that gap, because the model acts on them while it
    // loads.
    PM* CreateModel(const std::function<void(PM&)>& configure = {}) {
        BeginBuild();
        auto* model = Make("Persistent")->AddComponent<PM>();
        // Calling an empty std::function throws, and the default argument is empty.
        if (configure) configure(*model);
        EndBuild();
        return model;
    }
    // The program ends without saving and starts again: new stores, new engine, no model yet.
    void RestartProgram(bool withSecret = true) {
        // The engine goes first so that the old model is gone before the stores beneath it are
        // replaced. The new engine comes last and holds no model until CreateModel is called.
        engineInstance.reset();
        sandbox.Relaunch(withSecret);
        engineInstance = std::make_unique<engine::Engine>();
    }

    test::StoreSandbox sandbox;
};

// Every saved field: how to read it from the model, and how to give it a value before creation.
struct Field {
    const char* name;
    std::function<int(const PM&)> get;
    std::function<void(PM::Values&, int)> put;  // ints take the value, bools "value is not 0"
    // Value expected when nothing has been stored yet.
    int firstLaunch;
    // True for bool fields, whose getter reports just 0 or 1, so the number that was put in cannot
    // be read back unchanged.
    bool flag;
};

// Takes the getter and member names separately because they do not follow one pattern. The member
// name also becomes the label shown in a failure.
#define INT_FIELD(getter, member, first) \
    Field { #member, [](const PM& m) { return m.getter(); }, [](PM::Values& v, int x) { v.member = x; }, first, false }
// Any number other than 0 is stored as true, and the getter maps the flag back to 1 or 0.
#define BOOL_FIELD(getter, member) \
    Field { #member, [](const PM& m) { return m.getter() ? 1 : 0; }, [](PM::Values& v, int x) { v.member = x != 0; }, 0, true }

// Built once on the first call and then shared. The pre-populate test numbers the fields by
// position, so filling and checking must go through the list in the same order.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        INT_FIELD(GetTotalKolos, totalKolos, 0),
        INT_FIELD(GetTotalGems, totalGems, 0),
        INT_FIELD(GetHighScore, highScore, 0),
        INT_FIELD(GetBoneTimeLevel, boneTimeLevel, 0),
        INT_FIELD(GetBoneHitPointLevel, boneHitPointLevel, 0),
        INT_FIELD(GetDashPotionTimeLevel, dashPotionTimeLevel, 0),
        INT_FIELD(GetFeatherTimeLevel, featherTimeLevel, 0),
        INT_FIELD(GetEggTimeLevel, eggTimeLevel, 0),
        INT_FIELD(GetFireTimeLevel, fireTimeLevel, 0),
        INT_FIELD(GetLightningTimeLevel, lightningTimeLevel, 0),
        INT_FIELD(GetKoloStackLevel, koloStackLevel, 0),
        INT_FIELD(GetShieldLevel, shieldLevel, 0),
        INT_FIELD(GetKoloMagnetLevel, koloMagnetLevel, 0),
        INT_FIELD(GetEnergyLevel, energyLevel, 0),
        INT_FIELD(GetLevesUnlocked, levesUnlocked, 1),
        INT_FIELD(GetLevelsComplete, levelsComplete, 0),
        BOOL_FIELD(IsLevel2Unlocked, mIsLevel2Unlocked),
        BOOL_FIELD(IsLevel3Unlocked, mIsLevel3Unlocked),
        INT_FIELD(GetLevel1CheckPoint, level1CheckPoint, 0),
        INT_FIELD(GetLevel2CheckPoint, level2CheckPoint, 0),
        INT_FIELD(GetLevel3CheckPoint, level3CheckPoint, 0),
        INT_FIELD(GetBonesCollected, bonesCollected, 0),
        INT_FIELD(GetDashPotionsCollected, dashPotionsCollected, 0),
        INT_FIELD(GetFeathersCollected, feathersCollected, 0),
        INT_FIELD(GetEggsCollected, eggsCollected, 0),
        INT_FIELD(GetFireCollected, fireCollected, 0),
        INT_FIELD(GetLightningCollected, lightningCollected, 0),
        INT_FIELD(GetTotalBonesPurchased, totalBonesPurchased, 0),
        INT_FIELD(GetTotalDashPotionsPurchased, totalDashPotionsPurchased, 0),
        INT_FIELD(GetTotalFeatherPurchased, totalFeatherPurchased, 0),
        INT_FIELD(GetTotalFirePurchased, totalFirePurchased, 0),
        INT_FIELD(GetTotalLightningPurchased, totalLightningPurchased, 0),
        BOOL_FIELD(IsTrainingFinished, trainingFinished),
        BOOL_FIELD(IsBoneTapTrainingComplete, boneTapTrainingComplete),
        BOOL_FIELD(IsBoneDoubleTapTrainingComplete, boneDoubleTapTrainingComplete),
        BOOL_FIELD(GetDoubleKoloFlag, doubleKoloFlag),
        INT_FIELD(GetLanguageSelection, languageSelection, 0),
        BOOL_FIELD(IsFreeRunnerLevel2Unlocked, mFreeRunnerLevel2Unlocked),
        BOOL_FIELD(IsFreeRunnerLevel3Unlocked, mFreeRunnerLevel3Unlocked),
        INT_FIELD(GetDaysAppWasOpened, daysAppWasOpened, 0),
        INT_FIELD(GetLastDayOpened, lastDayOpened, 0),
        BOOL_FIELD(GetUserHasRated, userHasRated),
        BOOL_FIELD(GetUserNotInterestedInRating, userNotInterestedInRating),
    };
    return fields;
}

TEST_F(PersistentManagerTest, FirstLaunchValues) {
    EXPECT_EQ(PM::GetInstance(), nullptr);
    PM* model = CreateModel();
    ASSERT_EQ(PM::GetInstance(), model);
    // Unlocked levels start at 1 while the other listed fields start at 0 or false.
    for (const Field& f : Fields()) EXPECT_EQ(f.get(*model), f.firstLaunch) << f.name;
    EXPECT_TRUE(model->IsLevel1Unlocked());
    EXPECT_EQ(model->GetDistanceRunOnEscape(), 0);
    EXPECT_EQ(model->GetApiAccessToken(), "");
    EXPECT_FALSE(model->restartPending);
    EXPECT_FALSE(model->levelStarted);
    EXPECT_FALSE(model->returnedHome);
}

// Pre-populating stores distinct values for every field; the next launch must load each one back.
TEST_F(PersistentManagerTest, PrePopulatedValuesAreStoredAndLoadedBackFieldByField) {
    // Starting at 3 keeps the stored numbers apart from the first-launch values 0 and 1, so a
    // field that was never loaded cannot pass by accident. It also makes each flag true, as no
    // value is 0.
    constexpr int kFirstValue = 3;
    PM* model = CreateModel([](PM& m) {
        m.prePopulate = true;
        int value = kFirstValue;
        // The counter advances for flags too, so the field at index i is given 3 + i: total kolos
        // 3, total gems 4, high score 5. Distinct numbers expose two fields that share a storage
        // key.
        for (const Field& f : Fields()) f.put(m.prePopulateValues, value++);
        m.prePopulateValues.distanceRunOnEscape = 77;
        m.prePopulateValues.apiAccessToken = "editor-token";
    });
    // The model keeps the editor values.
    std::vector<int> expected;
    for (const Field& f : Fields()) {
        // The size before the push equals the index of the field, which repeats the numbering used
        // when filling. Flags are expected as 1 whatever number they were given.
        expected.push_back(f.flag ? 1 : kFirstValue + static_cast<int>(expected.size()));
        EXPECT_EQ(f.get(*model), expected.back()) << f.name;
    }
    // Fields that are not pre-populated keep what storage holds, so memory and storage agree.
    EXPECT_EQ(model->GetDistanceRunOnEscape(), 0);
    EXPECT_EQ(model->GetApiAccessToken(), "");

    RestartProgram();
    // Created without the switch, so these values come from storage and not from a second
    // pre-population.
    PM* loaded = CreateModel();
    for (std::size_t i = 0; i < Fields().size(); ++i) {
        EXPECT_EQ(Fields()[i].get(*loaded), expected[i]) << Fields()[i].name;
    }
    EXPECT_TRUE(SP::IsPrePopulated());
}

// The first launch stores 500 and spends 100. The second launch has the same switch on and must
// still load 400; pre-populating again would put back 500 and lose the change.
TEST_F(PersistentManagerTest, PrePopulateRunsOnlyOnceAfterAnErase) {
    auto prePopulateGems = [](PM& m) {
        m.prePopulate = true;
        m.prePopulateValues.totalGems = 500;
    };
    PM* model = CreateModel(prePopulateGems);
    model->AddTotalGems(-100);
    RestartProgram();
    EXPECT_EQ(CreateModel(prePopulateGems)->GetTotalGems(), 400);
}

// The editor value is left at false here. Pre-populating may set the training flag but must not
// take back one that is already stored as true.
TEST_F(PersistentManagerTest, PrePopulateLeavesTrainingFinishedAsStoredWhenTheEditorSaysNo) {
    SP::SetTrainingFinished();
    PM* model = CreateModel([](PM& m) { m.prePopulate = true; });
    EXPECT_TRUE(model->IsTrainingFinished());
    EXPECT_TRUE(SP::GetTrainingFinished());
}

// Reads the model first and the stores after a restart, because fields reset only in memory would
// pass the first pair of checks while the old data came back on the next launch.
TEST_F(PersistentManagerTest, ClearAllErasesSettingsAndCredentialsBeforeLoading) {
    SP::SetTotalGems(12);
    SP::SetApiAccessToken("token-to-erase");
    PM* model = CreateModel([](PM& m) { m.clearAll = true; });
    EXPECT_EQ(model->GetTotalGems(), 0);
    EXPECT_EQ(model->GetApiAccessToken(), "");
    EXPECT_TRUE(log.Contains("clear-all"));
    RestartProgram();
    EXPECT_EQ(SP::GetTotalGems(), 0);
    EXPECT_EQ(SP::GetApiAccessToken(), "");
}

// A switch that was on by default would wipe or overwrite a player's progress at launch, so stored
// gems must come through unchanged and no pre-populated mark may appear.
TEST_F(PersistentManagerTest, TheDevelopmentSwitchesAreOffByDefault) {
    SP::SetTotalGems(12);
    PM* model = CreateModel();
    EXPECT_FALSE(model->clearAll);
    EXPECT_FALSE(model->prePopulate);
    EXPECT_EQ(model->GetTotalGems(), 12);
    EXPECT_FALSE(SP::IsPrePopulated());
}

struct WriteThrough {
    const char* name;
    // The value to write. It has to differ from the first-launch value, otherwise a setter that
    // does nothing would pass.
    int value;
    std::function<void(PM&, int)> set;
    std::function<int(const PM&)> get;
    // Reads the setting directly, without going through a model, so the stored copy is checked
    // separately from the one in memory.
    std::function<int()> stored;
};

void PrintTo(const WriteThrough& w, std::ostream* out) { *out << w.name; }

// Writes 9, which differs from both first-launch numbers, 0 and 1. The name of the stored getter
// is a separate argument because it is sometimes spelled differently from the model's getter.
#define WRITE_INT(setter, getter, spGetter) \
    WriteThrough { #setter, 9, [](PM& m, int v) { m.setter(v); }, [](const PM& m) { return m.getter(); }, [] { return SP::spGetter(); } }
// Writes true, since the listed flags start out false, and converts both readings to 1 or 0 so
// that they fit the int signatures.
#define WRITE_BOOL(setter, getter, spGetter)                                                       \
    WriteThrough {                                                                                 \
        #setter, 1, [](PM& m, int v) { m.setter(v == 1); }, [](const PM& m) { return m.getter() ? 1 : 0; }, \
            [] { return SP::spGetter() ? 1 : 0; }                                                  \
    }

class PersistentManagerWriteThrough : public PersistentManagerTest,
                                      public ::testing::WithParamInterface<WriteThrough> {};

// Checks three places in turn: the field in the live model, the setting after a restart, and the
// field of a new model loaded from it. The restart saves nothing itself, so the setter alone must
// have made the value last.
TEST_P(PersistentManagerWriteThrough, ChangesTheFieldAndTheStoredSettingInOneCall) {
    const WriteThrough& w = GetParam();
    PM* model = CreateModel();
    const int value = w.value;
    w.set(*model, value);
    EXPECT_EQ(w.get(*model), value);
    RestartProgram();
    EXPECT_EQ(w.stored(), value);
    EXPECT_EQ(w.get(*CreateModel()), value);
}

// The names are used exactly as they are declared, including the irregular ones:
// GetLevel_1CurrCheckPoint belongs to level 1 and GetLeve2_1CurrCheckPoint to level 2. The
// setter's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Setters, PersistentManagerWriteThrough,
    ::testing::Values(WRITE_INT(SetTotalGems, GetTotalGems, GetTotalGems),
                      WRITE_INT(SetBoneTimeLevel, GetBoneTimeLevel, GetBoneTimeLevel),
                      WRITE_INT(SetDashPotionTimeLevel, GetDashPotionTimeLevel, GetDashPotionTimeLevel),
                      WRITE_INT(SetFeatherTimeLevel, GetFeatherTimeLevel, GetFeatherTimeLevel),
                      WRITE_INT(SetEggTimeLevel, GetEggTimeLevel, GetEggTimeLevel),
                      WRITE_INT(SetFireTimeLevel, GetFireTimeLevel, GetFireTimeLevel),
                      WRITE_INT(SetLightningTimeLevel, GetLightningTimeLevel, GetLightningTimeLevel),
                      WRITE_INT(SetKoloStackLevel, GetKoloStackLevel, GetKoloStackLevel),
                      WRITE_INT(SetShieldLevel, GetShieldLevel, GetShieldLevel),
                      WRITE_INT(SetKoloMagnetLevel, GetKoloMagnetLevel, GetKoloMagnetLevel),
                      WRITE_INT(SetEnergyLevel, GetEnergyLevel, GetEnergyLevel),
                      WRITE_INT(SetLevesUnlocked, GetLevesUnlocked, GetLevesUnlocked),
                      WRITE_INT(SetLevelsComplete, GetLevelsComplete, GetLevelsComplete),
                      WRITE_INT(SetLevel1CheckPoint, GetLevel1CheckPoint, GetLevel_1CurrCheckPoint),
                      WRITE_INT(SetLevel2CheckPoint, GetLevel2CheckPoint, GetLeve2_1CurrCheckPoint),
                      WRITE_INT(SetLevel3CheckPoint, GetLevel3CheckPoint, GetLeve3_1CurrCheckPoint),
                      WRITE_INT(SetBonesCollected, GetBonesCollected, GetBonesCollected),
                      WRITE_INT(SetDashPotionsCollected, GetDashPotionsCollected, GetDashPotionsCollected),
                      WRITE_INT(SetFeathersCollected, GetFeathersCollected, GetFeathersCollected),
                      WRITE_INT(SetEggsCollected, GetEggsCollected, GetEggsCollected),
                      WRITE_INT(SetFireCollected, GetFireCollected, GetFireCollected),
                      WRITE_INT(SetLightningCollected, GetLightningCollected, GetLightningCollected),
                      WRITE_INT(SetDistanceRunOnEscape, GetDistanceRunOnEscape, GetDistanceRunOnEscape),
                      WRITE_INT(SetTotalBonesPurchased, GetTotalBonesPurchased, GetTotalBonesPurchased),
                      WRITE_INT(SetTotalDashPotionsPurchased, GetTotalDashPotionsPurchased,
                                GetTotalDashPotionsPurchasd),
                      WRITE_INT(SetTotalFeatherPurchased, GetTotalFeatherPurchased, GetTotalFeatherPurchased),
                      WRITE_INT(SetTotalFirePurchased, GetTotalFirePurchased, GetTotalFirePurchased),
                      WRITE_INT(SetTotalLightningPurchased, GetTotalLightningPurchased,
                                GetTotalLightninigPurchased),
                      WRITE_INT(SetLanguageSelection, GetLanguageSelection, GetLanguageSelection),
                      WRITE_BOOL(SetFreeRunnerLevel2Unlocked, IsFreeRunnerLevel2Unlocked,
                                 GetFreeRunnerLevel2Unlocked),
                      WRITE_BOOL(SetFreeRunnerLevel3Unlocked, IsFreeRunnerLevel3Unlocked,
                                 GetFreeRunnerLevel3Unlocked),
                      WRITE_INT(SetLastDayOpened, GetLastDayOpened, GetLastDayOpened),
                      WRITE_BOOL(SetUserHasRated, GetUserHasRated, GetUserHasRated)),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersistentManagerTest, TheTokenIsWrittenThroughToTheCredentialStore) {
    CreateModel()->SetApiAccessToken("server-token-5");
    RestartProgram();
    EXPECT_EQ(CreateModel()->GetApiAccessToken(), "server-token-5");
    // The token must not appear as readable text in the settings file, besides being loaded again
    // from the credential store.
    EXPECT_EQ(sandbox.SettingsBytes().find("server-token-5"), std::string::npos);
}

// Equal, lower and negative scores are all refused, in memory and in storage; 11 after 10 is
// accepted.
TEST_F(PersistentManagerTest, AHighScoreIsKeptOnlyWhenHigher) {
    PM* model = CreateModel();
    model->SetHighScore(10);
    ::tovrin_test::SaveAndFlush();
    // Taken after a flush, so the bytes already contain the score of 10 and later comparisons are
    // not disturbed by that earlier write.
    const std::string fileBefore = sandbox.SettingsBytes();
    for (int score : {10, 3, -5}) {
        model->SetHighScore(score);
        EXPECT_EQ(model->GetHighScore(), 10) << score;
    }
    EXPECT_EQ(sandbox.SettingsBytes(), fileBefore);
    RestartProgram();
    EXPECT_EQ(SP::GetHighScore(), 10);

    PM* again = CreateModel();
    again->SetHighScore(11);
    EXPECT_EQ(again->GetHighScore(), 11);
    EXPECT_EQ(SP::GetHighScore(), 11);
}

// The balance is not held at zero: 0 + 1 - 2 gives -1, and the negative total is stored as it is.
TEST_F(PersistentManagerTest, SpendingMoreGemsThanHeldGoesNegative) {
    PM* model = CreateModel();
    model->AddTotalGems(1);
    model->AddTotalGems(-2);
    EXPECT_EQ(model->GetTotalGems(), -1);
    RestartProgram();
    EXPECT_EQ(SP::GetTotalGems(), -1);
}

// The exact sum 2147483000 + 1000 = 2147484000 exceeds the largest int, 2147483647, and must stop
// there. Signed overflow is undefined in C++, so the limit has to be applied without first adding
// in int. The gems test the lower end in the same way.
TEST_F(PersistentManagerTest, CurrencyTotalsSaturateInsteadOfOverflowing) {
    PM* model = CreateModel();
    model->AddTotalKolos(2'147'483'000);
    model->AddTotalKolos(1'000);
    EXPECT_EQ(model->GetTotalKolos(), 2'147'483'647);
    model->SetTotalGems(-2'147'483'000);
    model->AddTotalGems(-1'000);
    // The smallest int is written as a subtraction because 2147483648 itself does not fit in an
    // int literal.
    EXPECT_EQ(model->GetTotalGems(), -2'147'483'647 - 1);
}

// An argument of -1 means one more day: two such calls take 0 to 2. Other values are assigned
// directly, so passing 1 afterwards lowers the count from 2 to 1.
TEST_F(PersistentManagerTest, DaysOpenedCountsOnWithMinusOneAndTakesAnyOtherValue) {
    PM* model = CreateModel();
    model->SetDaysAppWasOpened(-1);
    model->SetDaysAppWasOpened(-1);
    EXPECT_EQ(model->GetDaysAppWasOpened(), 2);
    EXPECT_EQ(SP::GetDaysAppWasOpened(), 2);
    model->SetDaysAppWasOpened(1);
    EXPECT_EQ(model->GetDaysAppWasOpened(), 1);
    RestartProgram();
    EXPECT_EQ(CreateModel()->GetDaysAppWasOpened(), 1);
}

struct Unlock {
    const char* name;
    // Member function pointers let one test body run both the level 2 and level 3 methods on
    // whichever model it created.
    void (PM::*unlock)();
    bool (PM::*isUnlocked)() const;
    bool (*storedFlag)();
    // Unlocked level count stored before the model loads, and below it the count expected after
    // the unlock.
    int levesBefore;
    int levesAfter;
};

void PrintTo(const Unlock& u, std::ostream* out) { *out << u.name; }

class PersistentManagerUnlock : public PersistentManagerTest, public ::testing::WithParamInterface<Unlock> {};

// The count becomes the larger of its old value and the level being unlocked. Starting counts are
// written to storage before the model exists, so the model loads them as it would on a real
// launch.
TEST_P(PersistentManagerUnlock, SetsTheFlagAndRaisesLevelsUnlockedButNeverLowersIt) {
    const Unlock& u = GetParam();
    SP::SetLevesUnlocked(u.levesBefore);
    PM* model = CreateModel();
    (model->*u.unlock)();
    EXPECT_TRUE((model->*u.isUnlocked)());
    EXPECT_EQ(model->GetLevesUnlocked(), u.levesAfter);
    RestartProgram();
    EXPECT_TRUE(u.storedFlag());
    EXPECT_EQ(SP::GetLevesUnlocked(), u.levesAfter);
}

// Covers counts below and above the unlocked level: unlocking level 2 from 0 gives 2, from 3 it
// stays 3, and unlocking level 3 from 1 goes straight to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PersistentManagerUnlock,
    ::testing::Values(
        Unlock{"Level2From1", &PM::UnlockLevel2, &PM::IsLevel2Unlocked, &SP::GetLevel2Unlocked, 1, 2},
        Unlock{"Level2From0", &PM::UnlockLevel2, &PM::IsLevel2Unlocked, &SP::GetLevel2Unlocked, 0, 2},
        Unlock{"Level2From3", &PM::UnlockLevel2, &PM::IsLevel2Unlocked, &SP::GetLevel2Unlocked, 3, 3},
        Unlock{"Level3From1", &PM::UnlockLevel3, &PM::IsLevel3Unlocked, &SP::GetLevel3Unlocked, 1, 3},
        Unlock{"Level3From2", &PM::UnlockLevel3, &PM::IsLevel3Unlocked, &SP::GetLevel3Unlocked, 2, 3},
        Unlock{"Level3From5", &PM::UnlockLevel3, &PM::IsLevel3Unlocked, &SP::GetLevel3Unlocked, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The model answers from the copy it loaded at creation. A setting written past it stays unseen
// until a reload call, which both refreshes the field and returns the new value.
TEST_F(PersistentManagerTest, ReloadingAnUnlockReadsStorageAgain) {
    PM* model = CreateModel();
    SP::SetLevel3Unlocked(true);
    EXPECT_FALSE(model->IsLevel3Unlocked());
    EXPECT_TRUE(model->ReloadLevel3Unlocked());
    EXPECT_TRUE(model->IsLevel3Unlocked());
    SP::SetLevel2Unlocked(true);
    EXPECT_TRUE(model->ReloadLevel2Unlocked());
}

TEST_F(PersistentManagerTest, MarkTrainingFinishedStoresIt) {
    CreateModel()->MarkTrainingFinished();
    RestartProgram();
    EXPECT_TRUE(CreateModel()->IsTrainingFinished());
}

// The limits are strict: checkpoint 1 is above 0 but not above 1, and 2 is above both. The three
// levels get the same values, so a predicate reading another level's checkpoint would not be
// noticed here.
TEST_F(PersistentManagerTest, CheckPointPredicatesFollowTheCachedCheckPoints) {
    PM* model = CreateModel();
    struct Case {
        int checkPoint;
        bool above0;
        bool above1;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        model->SetLevel1CheckPoint(c.checkPoint);
        model->SetLevel2CheckPoint(c.checkPoint);
        model->SetLevel3CheckPoint(c.checkPoint);
        EXPECT_EQ(model->Level1CheckPointAbove0(), c.above0) << c.checkPoint;
        EXPECT_EQ(model->Level1CheckPointAbove1(), c.above1) << c.checkPoint;
        EXPECT_EQ(model->Level2CheckPointAbove0(), c.above0) << c.checkPoint;
        EXPECT_EQ(model->Level2CheckPointAbove1(), c.above1) << c.checkPoint;
        EXPECT_EQ(model->Level3CheckPointAbove0(), c.above0) << c.checkPoint;
        EXPECT_EQ(model->Level3CheckPointAbove1(), c.above1) << c.checkPoint;
    }
}

// There is one callback slot, so the second assignment drops the first. Changes to the shield
// level and the kolo total do not use it.
TEST_F(PersistentManagerTest, TheChangeCallbackIsReplacedNotAddedAndOnlyKoloStackCallsIt) {
    PM* model = CreateModel();
    int first = 0;
    int second = 0;
    model->changeCallback = [&] { ++first; };
    model->changeCallback = [&] { ++second; };
    model->SetShieldLevel(2);
    model->AddTotalKolos(5);
    EXPECT_EQ(second, 0);
    model->SetKoloStackLevel(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The callback sees the new level already stored.
    model->changeCallback = [&] { second = SP::GetKoloStackLevel(); };
    model->SetKoloStackLevel(4);
    EXPECT_EQ(second, 4);
}

TEST_F(PersistentManagerTest, AReloadedScenesModelRemovesItselfAndTheFirstKeepsItsState) {
    bool sceneClearsAll = false;
    // The builder reads sceneClearsAll by reference each time it runs, so changing the variable
    // between loads gives the second scene's model a different switch.
    engine::SceneManager::Register("ProgressScene", [&] {
        auto* model = engine::GameObject::Create("Persistent")->AddComponent<PM>();
        model->clearAll = sceneClearsAll;
    });
    engineInstance->LoadSceneNow("ProgressScene");
    Step();
    PM* first = PM::GetInstance();
    ASSERT_NE(first, nullptr);
    // These three fields live in memory only as far as this test sets them, so finding them intact
    // after the reload shows that the same object survived and was not rebuilt from storage.
    first->restartPending = true;
    first->restartLevel = 2;
    first->levelStarted = true;
    first->AddTotalGems(30);

    sceneClearsAll = true;  // a copy must not get as far as its switches
    engineInstance->LoadSceneNow("ProgressScene");
    // The extra model needs a frame to disappear; afterwards a single one is left, and it is the
    // first.
    Step();

    EXPECT_EQ(PM::GetInstance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<PM>(true).size(), 1u);
    EXPECT_TRUE(first->restartPending);
    EXPECT_EQ(first->restartLevel, 2);
    EXPECT_TRUE(first->levelStarted);
    EXPECT_EQ(first->GetTotalGems(), 30);
    // Stored gems are checked as well, because a duplicate that ran clear-all before leaving would
    // empty storage while the first model still showed 30.
    EXPECT_EQ(SP::GetTotalGems(), 30);
}

// The instance must not keep pointing at a destroyed model, and a dead one must not make the next
// model treat itself as a duplicate.
TEST_F(PersistentManagerTest, TheInstanceReadsEmptyOnceItsObjectIsDestroyed) {
    PM* model = CreateModel();
    ASSERT_EQ(PM::GetInstance(), model);
    engine::Destroy(model->gameObject());
    Step();
    EXPECT_EQ(PM::GetInstance(), nullptr);
    // A new model can then take its place.
    PM* next = CreateModel();
    EXPECT_EQ(PM::GetInstance(), next);
}

// Stored progress stays readable without the secret and an error is logged. Changes made in such a
// launch must not replace what was stored: spending 40 gems and lowering the unlocked count to 1
// leaves 40 and 3 for the next normal launch.
TEST_F(PersistentManagerTest, ALaunchWithoutTheSecretShowsStoredProgressAndDestroysNone) {
    SP::SetTotalGems(40);
    SP::SetLevesUnlocked(3);
    RestartProgram(/*withSecret=*/false);
    PM* model = CreateModel();
    EXPECT_EQ(model->GetTotalGems(), 40);
    EXPECT_EQ(model->GetLevesUnlocked(), 3);
    EXPECT_GE(log.CountAt(engine::LogLevel::Error), 1);

    model->AddTotalGems(-40);
    model->SetLevesUnlocked(1);
    RestartProgram();
    PM* later = CreateModel();
    EXPECT_EQ(later->GetTotalGems(), 40);
    EXPECT_EQ(later->GetLevesUnlocked(), 3);
}

// The start-up path of the program: progress stored in one run is what the next run loads.
TEST_F(PersistentManagerTest, ProgressStoredInOneRunIsLoadedByTheNext) {
    // Lives outside the loop, so both runs open the same folder. Only the files in it link the
    // first run to the second.
    engine::test::TempFolder dataDir;
    for (int run = 0; run < 2; ++run) {
        engineInstance.reset();
        // Both preference layers keep static state that would otherwise carry the values over in
        // memory, so they are reset before the stores are installed again.
        engine::PlayerPrefs::ResetForTests();
        platform::ProtectedPrefs::ResetForTests();
        ASSERT_TRUE(platform::InstallStores(dataDir.Path()));
        engineInstance = std::make_unique<engine::Engine>();
        PM* model = CreateModel();
        if (run == 0) {
            model->AddTotalKolos(250);
            // Raises the unlocked count from its first-launch value of 1 to 2, which the second
            // run then expects.
            model->UnlockLevel2();
            model->SetLanguageSelection(3);
        } else {
            EXPECT_EQ(model->GetTotalKolos(), 250);
            EXPECT_EQ(model->GetLevesUnlocked(), 2);
            EXPECT_EQ(model->GetLanguageSelection(), 3);
        }
        // Closes the stores at the end of each run, before the next one resets and installs them
        // again.
        platform::CloseStores();
    }
}

}  // namespace
}  // namespace tovrin
