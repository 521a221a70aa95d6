/*
 * Tests values that are stored in clear in PlayerPrefs next to a keyed check, and the verdicts
 * given when value, check, kind, key name or secret no longer match. A typical test writes through
 * ProtectedPrefs, changes the store directly through PlayerPrefs or swaps the secret, then asks
 * for the verdict. The stores are static, so a StoreSandbox gives each test its own surroundings,
 * and SaveAndFlush comes before Relaunch where values must survive. The StoredFormatTest cases
 * compare against golden files in both directions: old files must read as valid, and the same
 * values and key must produce the same checks and bytes.
 */
#include "platform/ProtectedPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/SettingsFile.h"
#include "platform/CredentialStore.h"
#include "platform/InstallStores.h"
#include "platform/SecretKeysFile.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SaveAndFlush.h"

namespace tovrin::platform {
namespace {

using engine::PlayerPrefs;
using Verdict = ProtectedPrefs::Verdict;

// gtest builds a new fixture for each test, so each one gets its own sandbox. A secret is already
// installed when the test body starts, which is why first writes can be asserted to succeed.
class ProtectedPrefsTest : public ::testing::Test {
protected:
    test::StoreSandbox sandbox;
};

TEST_F(ProtectedPrefsTest, ValuesOfEveryKindReadBackValidAfterARelaunch) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", -42));
    ASSERT_TRUE(ProtectedPrefs::SetBool("rated", true));
    ASSERT_TRUE(ProtectedPrefs::SetString("name", "Abebe"));
    ::tovrin_test::SaveAndFlush();
    sandbox.Relaunch();

    EXPECT_EQ(ProtectedPrefs::CheckInt("gems"), Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::GetInt("gems"), -42);
    EXPECT_EQ(ProtectedPrefs::CheckBool("rated"), Verdict::Valid);
    EXPECT_TRUE(ProtectedPrefs::GetBool("rated"));
    EXPECT_EQ(ProtectedPrefs::CheckString("name"), Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::GetString("name"), "Abebe");
    // Values stay readable in clear under their own key.
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), -42);
}

TEST_F(ProtectedPrefsTest, TextThatIsNotUtf8IsCheckedAsItReadsBack) {
    // The byte 0xFF never occurs in UTF-8, so the text may not come back from the file byte for
    // byte. A check computed over the original bytes would then fail after the relaunch, although
    // nobody had touched the value.
    ASSERT_TRUE(ProtectedPrefs::SetString("name", "A\xffZ"));
    ::tovrin_test::SaveAndFlush();
    sandbox.Relaunch();
    EXPECT_EQ(ProtectedPrefs::CheckString("name"), Verdict::Valid);
}

struct Tampering {
    // Doubles as the suffix of the generated test name, where gtest accepts only letters, digits
    // and underscores, and it must be unique in the list.
    const char* name;
    std::function<void()> change;  // applied after "gems" = 500 and "kolos" = 7 were written
    const char* key;               // the key whose int check must then fail
};

// gtest finds this by argument-dependent lookup when it prints a parameter; without it a failure
// would show the struct as raw bytes.
void PrintTo(const Tampering& t, std::ostream* out) { *out << t.name; }

class ProtectedPrefsTampering : public ProtectedPrefsTest, public ::testing::WithParamInterface<Tampering> {};

TEST_P(ProtectedPrefsTampering, FailsTheCheck) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 500));
    ASSERT_TRUE(ProtectedPrefs::SetInt("kolos", 7));
    GetParam().change();
    EXPECT_EQ(ProtectedPrefs::CheckInt(GetParam().key), Verdict::Invalid);
    // HasValidInt must agree with the verdict, also in the cases where a number is still stored
    // under the key.
    EXPECT_FALSE(ProtectedPrefs::HasValidInt(GetParam().key));
}

// Each case breaks one thing the check depends on. "ValueEdited" leaves the check made for 500
// beside the number 501. "OtherSecret" changes nothing in the store, only the key the check is
// computed with. "NeverWritten" asks for a key with neither value nor check, which counts as
// Invalid, not as a verdict of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedPrefsTampering,
    ::testing::Values(
        Tampering{"ValueEdited", [] { PlayerPrefs::SetInt("gems", 501); }, "gems"},
        Tampering{"CheckRemoved", [] { PlayerPrefs::DeleteKey(ProtectedPrefs::CheckEntryName("gems")); }, "gems"},
        Tampering{"ValueRemoved", [] { PlayerPrefs::DeleteKey("gems"); }, "gems"},
        Tampering{"ValueAndCheckCopiedToAnotherKey",
                  [] {
                      // Value and check move together from "gems" to "kolos", so the pair still
                      // matches itself. It fails only because the key name is part of what is
                      // signed.
                      PlayerPrefs::SetInt("kolos", PlayerPrefs::GetInt("gems"));
                      PlayerPrefs::SetString(ProtectedPrefs::CheckEntryName("kolos"),
                                             PlayerPrefs::GetString(ProtectedPrefs::CheckEntryName("gems")));
                  },
                  "kolos"},
        Tampering{"StoredAsAnotherKind", [] { PlayerPrefs::SetString("gems", "500"); }, "gems"},
        Tampering{"OtherSecret", [] { ProtectedPrefs::InstallSecretKeys({"another-secret"}); }, "gems"},
        Tampering{"CheckWithExtraCharactersAtItsEnd",
                  [] {
                      const auto name = ProtectedPrefs::CheckEntryName("gems");
                      // The stored check has to match in full: accepting a correct beginning would
                      // let this one through.
                      PlayerPrefs::SetString(name, PlayerPrefs::GetString(name) + "0");
                  },
                  "gems"},
        Tampering{"NeverWritten", [] {}, "energy"}),
    [](const auto& info) { return std::string(info.param.name); });

// A true bool is stored as the integer 1, so "flag" and "rated" hold the same number. Only the
// kind signed into the check tells them apart.
TEST_F(ProtectedPrefsTest, AValueCheckedAsAnotherKindFails) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("flag", 1));
    ASSERT_TRUE(ProtectedPrefs::SetBool("rated", true));
    EXPECT_EQ(ProtectedPrefs::CheckBool("flag"), Verdict::Invalid);
    EXPECT_EQ(ProtectedPrefs::CheckInt("rated"), Verdict::Invalid);
    EXPECT_EQ(ProtectedPrefs::CheckString("flag"), Verdict::Invalid);
}

// A write does not look at the old entry's verdict. It stores the new value with a new check, so
// the edited 999 neither blocks it nor survives it.
TEST_F(ProtectedPrefsTest, AFreshWriteRepairsATamperedEntry) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 5));
    PlayerPrefs::SetInt("gems", 999);
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 6));
    EXPECT_EQ(ProtectedPrefs::CheckInt("gems"), Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::GetInt("gems"), 6);
}

TEST_F(ProtectedPrefsTest, WithoutASecretWritesAreRefusedAndReadsGiveTheStoredValue) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 500));
    // Kept so that the refused writes can be shown to leave the old check alone as well as the old
    // value. A new value beside the old check would read as Invalid once the secret is back.
    const std::string check = PlayerPrefs::GetString(ProtectedPrefs::CheckEntryName("gems"));
    ProtectedPrefs::RemoveSecretKeys();
    sandbox.log.Clear();

    EXPECT_FALSE(ProtectedPrefs::SetInt("gems", 0));
    EXPECT_FALSE(ProtectedPrefs::SetBool("rated", true));
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), 500);
    EXPECT_EQ(PlayerPrefs::GetString(ProtectedPrefs::CheckEntryName("gems")), check);
    EXPECT_FALSE(PlayerPrefs::HasKey("rated"));

    EXPECT_EQ(ProtectedPrefs::CheckInt("gems"), Verdict::NoSecret);
    EXPECT_EQ(ProtectedPrefs::GetInt("gems"), 500);
    EXPECT_GE(sandbox.log.CountAt(engine::LogLevel::Error), 2);
    EXPECT_TRUE(sandbox.log.Contains("'gems'"));
}

// Three rounds make six calls but two lines: one for checking "gems" and one for writing it. The
// changing number plays no part in what counts as a repeat.
TEST_F(ProtectedPrefsTest, AMissingSecretIsLoggedOncePerKeyAndUse) {
    ProtectedPrefs::RemoveSecretKeys();
    sandbox.log.Clear();
    for (int i = 0; i < 3; ++i) {
        ProtectedPrefs::CheckInt("gems");
        ProtectedPrefs::SetInt("gems", i);
    }
    EXPECT_EQ(sandbox.log.CountAt(engine::LogLevel::Error), 2);
}

TEST_F(ProtectedPrefsTest, EmptyKeysAreNotInstalled) {
    ProtectedPrefs::RemoveSecretKeys();
    // An empty list and a list holding one empty key are both refused, and HasSecret stays false
    // after either.
    EXPECT_FALSE(ProtectedPrefs::InstallSecretKeys({}));
    EXPECT_FALSE(ProtectedPrefs::InstallSecretKeys({""}));
    EXPECT_FALSE(ProtectedPrefs::HasSecret());
    EXPECT_EQ(ProtectedPrefs::KeyId(), "");
}

TEST_F(ProtectedPrefsTest, WritesRecordWhichSecretTheyUsed) {
    // The secret is already installed here, yet no id is stored: the first successful write
    // records it, not the installation.
    EXPECT_FALSE(PlayerPrefs::HasKey(ProtectedPrefs::kKeyIdEntry));
    const std::string first = ProtectedPrefs::KeyId();
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 1));
    EXPECT_EQ(PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry), first);

    ProtectedPrefs::InstallSecretKeys({"another-secret"});
    // The id follows the installed secret at once, while the stored entry catches up with the next
    // write.
    EXPECT_NE(ProtectedPrefs::KeyId(), first);
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 2));
    EXPECT_EQ(PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry), ProtectedPrefs::KeyId());
    // The fingerprint must not give the secret away.
    EXPECT_EQ(first.find(test::kTestSecret), std::string::npos);
}

// The fallback counts only when nothing is stored. A stored 2 gives false even with a fallback of
// true, because it is present but not 1. The values are set without a check, so GetBool plainly
// does not depend on the verdict.
TEST_F(ProtectedPrefsTest, GetBoolIsTrueOnlyWhenOneIsStored) {
    const struct {
        std::int32_t stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        PlayerPrefs::SetInt("rated", c.stored);
        for (const bool fallback : {false, true}) {
            EXPECT_EQ(ProtectedPrefs::GetBool("rated", fallback), c.expected) << c.stored << " " << fallback;
        }
    }
    PlayerPrefs::DeleteKey("rated");
    EXPECT_TRUE(ProtectedPrefs::GetBool("rated", true));
    EXPECT_FALSE(ProtectedPrefs::GetBool("rated", false));
}

// tests/data/stores-v1 as an earlier build wrote it, with this key in its keys.json.
const std::string kGoldenSecret = "5ee89695faebfba62e35e8ea66e48fae723e3e3b0d8a2b7cf65ee9c5366077f4d";
constexpr const char* kGoldenToken = "tok-golden-0001";

struct GoldenInt {
    const char* key;
    std::int32_t value;
};
// The values take in zero, a negative number and 2147483647, the largest 32-bit signed integer, so
// sign and range are covered in the stored form.
const GoldenInt kGoldenInts[] = {
    {"TotalGems", 1234}, {"HighScore", 98765}, {"TotalKolos", 0}, {"LastDayFacebookShared", -3},
    {"DistanceRunOnEscape", 2147483647},
};
struct GoldenBool {
    const char* key;
    bool value;
};
const GoldenBool kGoldenBools[] = {{"ViewDemoShown", true}, {"RewardFacebookLogin", false}};
struct GoldenString {
    const char* key;
    const char* value;
};
// Holds one character outside ASCII as two UTF-8 bytes. Being valid UTF-8, the text can be
// compared exactly after reading.
const GoldenString kGoldenStrings[] = {{"PlayerName", "Abebe Zo\xc3\xab"}};

std::string GoldenBytes(const std::string& name) {
    return engine::test::ReadBytes(engine::test::TestDataPath("stores-v1/" + name));
}

// An upgrade must read what players already have: the checks, the key id and the file layouts
// written today stay valid, or every saved value would read as tampered.
class StoredFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before the variable is removed, since the pointer from getenv may
        // not outlive unsetenv.
        if (const char* value = std::getenv(SecretKeysFile::kEnvironmentVariable)) savedEnvironment = value;
        ::unsetenv(SecretKeysFile::kEnvironmentVariable);
    }
    void TearDown() override {
        // Put back only if it was set before. The optional keeps "not set" apart from "set to an
        // empty text".
        if (savedEnvironment) ::setenv(SecretKeysFile::kEnvironmentVariable, savedEnvironment->c_str(), 1);
    }
    std::optional<std::string> savedEnvironment;
};

TEST_F(StoredFormatTest, StoresAnEarlierBuildWroteReadAsValid) {
    // The sandbox only lends a fresh folder here; the stores are opened the way the game opens them.
    test::StoreSandbox sandbox(false);
    // Both stores drop what earlier tests left in memory before the golden files are laid out and
    // opened.
    engine::PlayerPrefs::ResetForTests();
    CredentialStore::ResetForTests();
    for (const char* name : {"settings.json", "keys.json", "credentials.json"}) {
        const auto bytes = GoldenBytes(name);
        ASSERT_FALSE(bytes.empty()) << name;
        engine::test::WriteBytes(sandbox.Dir() / name, bytes);
        std::filesystem::permissions(sandbox.Dir() / name,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Cleared right before opening, so the count below covers InstallStores and nothing from the
    // setup.
    sandbox.log.Clear();

    ASSERT_TRUE(InstallStores(sandbox.Dir()));
    EXPECT_EQ(sandbox.log.CountAt(engine::LogLevel::Warning) + sandbox.log.CountAt(engine::LogLevel::Error), 0);
    for (const auto& g : kGoldenInts) {
        EXPECT_EQ(ProtectedPrefs::CheckInt(g.key), Verdict::Valid) << g.key;
        // The fallback 7 equals none of the golden numbers, so an entry that was not found cannot
        // pass, not even "TotalKolos", whose value is 0.
        EXPECT_EQ(ProtectedPrefs::GetInt(g.key, 7), g.value) << g.key;
    }
    for (const auto& g : kGoldenBools) {
        EXPECT_EQ(ProtectedPrefs::CheckBool(g.key), Verdict::Valid) << g.key;
        // The fallback is the opposite of the expected value, so a missing entry would fail for
        // true and false alike.
        EXPECT_EQ(ProtectedPrefs::GetBool(g.key, !g.value), g.value) << g.key;
    }
    for (const auto& g : kGoldenStrings) {
        EXPECT_EQ(ProtectedPrefs::CheckString(g.key), Verdict::Valid) << g.key;
        EXPECT_EQ(ProtectedPrefs::GetString(g.key), g.value) << g.key;
    }
    EXPECT_EQ(CredentialStore::Get("ApiAccessToken"), kGoldenToken);
    // Closed while the sandbox, and with it the folder, still exists.
    CloseStores();
}

// The opposite direction to the test above: writes the golden values with today's code and
// compares the results with the golden files. A change to the signed text, the key id or a file
// layout shows up here even if reading and writing still agree with each other.
TEST_F(StoredFormatTest, TheSameValuesAndKeyWriteTheSameChecksAndFiles) {
    const auto golden = engine::SettingsFile::Parse(GoldenBytes("settings.json"), "golden settings.json");
    ASSERT_TRUE(golden.has_value());
    test::StoreSandbox sandbox;
    // The checks depend on the key, so the golden one has to be installed before the first write.
    sandbox.Relaunch(true, kGoldenSecret);

    for (const auto& g : kGoldenInts) ASSERT_TRUE(ProtectedPrefs::SetInt(g.key, g.value));
    for (const auto& g : kGoldenBools) ASSERT_TRUE(ProtectedPrefs::SetBool(g.key, g.value));
    for (const auto& g : kGoldenStrings) ASSERT_TRUE(ProtectedPrefs::SetString(g.key, g.value));
    // An ASSERT inside the lambda returns from the lambda alone. That keeps at() from throwing for
    // an absent entry, while the calls for the remaining keys still run.
    const auto expectGoldenCheck = [&](const char* key) {
        const auto entry = ProtectedPrefs::CheckEntryName(key);
        ASSERT_TRUE(golden->strings.count(entry)) << entry;
        EXPECT_EQ(PlayerPrefs::GetString(entry), golden->strings.at(entry)) << entry;
    };
    for (const auto& g : kGoldenInts) expectGoldenCheck(g.key);
    for (const auto& g : kGoldenBools) expectGoldenCheck(g.key);
    for (const auto& g : kGoldenStrings) expectGoldenCheck(g.key);
    ASSERT_TRUE(golden->strings.count(std::string(ProtectedPrefs::kKeyIdEntry)));
    EXPECT_EQ(ProtectedPrefs::KeyId(), golden->strings.at(std::string(ProtectedPrefs::kKeyIdEntry)));
    EXPECT_EQ(PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry), ProtectedPrefs::KeyId());

    // Compared as whole files, so spacing and field order count too. The next line checks the way
    // back, from the golden bytes to the same single key.
    EXPECT_EQ(SecretKeysFile::Serialize({kGoldenSecret}), GoldenBytes("keys.json"));
    EXPECT_EQ(SecretKeysFile::Parse(GoldenBytes("keys.json")), std::vector<std::string>{kGoldenSecret});
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kGoldenToken));
    // Read directly after Set with no flush between them, so Set must have put the file on disk by
    // the time it returns.
    EXPECT_EQ(engine::test::ReadBytes(sandbox.CredentialsPath()), GoldenBytes("credentials.json"));
}

// A mark bound into a value's check: the value no longer passes as plain, passes under the mark's
// name, survives a relaunch, fails both when edited, and a plain write clears it.
TEST_F(ProtectedPrefsTest, AMarkSignedIntoACheckHoldsUntilThePlainValueIsWrittenAgain) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("best", 900));
    // Signs the number already stored again, with the mark's name bound in. The value 900 itself
    // stays, and the new check takes the place of the plain one.
    ASSERT_TRUE(ProtectedPrefs::SignIntAs("best", "bestUnverified"));
    ::tovrin_test::SaveAndFlush();
    sandbox.Relaunch();
    sandbox.log.Clear();
    EXPECT_EQ(ProtectedPrefs::CheckIntAs("best", "bestUnverified"), Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::CheckIntAs("best", "otherMark"), Verdict::Invalid);
    // Must come before the plain check below, since a failed plain check writes to the log.
    EXPECT_TRUE(sandbox.log.lines().empty()) << "the marked check is quiet";
    EXPECT_EQ(ProtectedPrefs::CheckInt("best"), Verdict::Invalid);

    PlayerPrefs::SetInt("best", 901);
    EXPECT_EQ(ProtectedPrefs::CheckIntAs("best", "bestUnverified"), Verdict::Invalid);
    ASSERT_TRUE(ProtectedPrefs::SetInt("best", 950));
    EXPECT_EQ(ProtectedPrefs::CheckInt("best"), Verdict::Valid);
    // SetInt replaced value and check together, so the mark has nothing left to match, even though
    // the new value is valid.
    EXPECT_EQ(ProtectedPrefs::CheckIntAs("best", "bestUnverified"), Verdict::Invalid);
}

TEST_F(ProtectedPrefsTest, AFailedCheckWarnsOnceByKeyAndKeepsItsValueToTheInfoLine) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 500));
    // A number unlikely to turn up in a log line by chance, so finding its digits there means the
    // value was written out.
    PlayerPrefs::SetInt("gems", 424242);
    sandbox.log.Clear();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ProtectedPrefs::CheckInt("gems"), Verdict::Invalid);
    // Also Invalid, but with no entry behind it. The count of one warning below leaves no room for
    // a second one about this key.
    EXPECT_EQ(ProtectedPrefs::CheckInt("never-written"), Verdict::Invalid);

    ASSERT_EQ(sandbox.log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(sandbox.log.Contains("'gems'"));
    int infoLinesWithTheValue = 0;
    for (const auto& line : sandbox.log.lines()) {
        const bool holdsValue = line.text.find("424242") != std::string::npos;
        if (line.level != engine::LogLevel::Info) EXPECT_FALSE(holdsValue) << line.text;
        else if (holdsValue) ++infoLinesWithTheValue;
    }
    // The value is logged once, although the same failure was seen three times.
    EXPECT_EQ(infoLinesWithTheValue, 1);
}

TEST_F(ProtectedPrefsTest, ValuesSignedUnderALostSecretAreTakenAndSignedAgainAsTheirKind) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 500));
    ASSERT_TRUE(ProtectedPrefs::SetBool("rated", true));
    PlayerPrefs::SetInt("kolos", 9);  // never signed: not a protected value at all
    // From here the old checks no longer match, as in the "OtherSecret" case above.
    // AdoptStoredValues then signs the values that carry a check again under the new key.
    ProtectedPrefs::InstallSecretKeys({"the-new-secret"});
    ProtectedPrefs::AdoptStoredValues();

    EXPECT_EQ(ProtectedPrefs::CheckInt("gems"), Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::GetInt("gems"), 500);
    EXPECT_EQ(ProtectedPrefs::CheckBool("rated"), Verdict::Valid);
    // "kolos" has a value but no check, so adopting must not turn it into a protected one.
    EXPECT_EQ(ProtectedPrefs::CheckInt("kolos"), Verdict::Invalid);
    EXPECT_EQ(PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry), ProtectedPrefs::KeyId());

    ::tovrin_test::SaveAndFlush();
    // Starts again with the same new secret, so the checks made while adopting must hold without
    // being adopted a second time.
    sandbox.Relaunch(true, "the-new-secret");
    EXPECT_FALSE(ProtectedPrefs::IsAdopting());
    EXPECT_EQ(ProtectedPrefs::CheckInt("gems"), Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::CheckBool("rated"), Verdict::Valid);
    // "rated" was signed again as a bool. Had adopting treated the stored 1 as a plain integer,
    // this check would pass and CheckBool would fail.
    EXPECT_EQ(ProtectedPrefs::CheckInt("rated"), Verdict::Invalid);
}

}  // namespace
}  // namespace tovrin::platform
