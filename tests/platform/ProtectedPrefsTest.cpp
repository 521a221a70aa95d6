#include "platform/ProtectedPrefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/settings/PlayerPrefs.h"
#include "tests/platform/StoreSandbox.h"

namespace tovrin::platform {
namespace {

using engine::PlayerPrefs;
using Verdict = ProtectedPrefs::Verdict;

class ProtectedPrefsTest : public ::testing::Test {
protected:
    test::StoreSandbox sandbox;
};

TEST_F(ProtectedPrefsTest, ValuesOfEveryKindReadBackValidAfterARelaunch) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", -42));
    ASSERT_TRUE(ProtectedPrefs::SetBool("rated", true));
    ASSERT_TRUE(ProtectedPrefs::SetString("name", "Abebe"));
    PlayerPrefs::Save();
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
    ASSERT_TRUE(ProtectedPrefs::SetString("name", "A\xffZ"));
    PlayerPrefs::Save();
    sandbox.Relaunch();
    EXPECT_EQ(ProtectedPrefs::CheckString("name"), Verdict::Valid);
}

struct Tampering {
    const char* name;
    std::function<void()> change;  // applied after "gems" = 500 and "kolos" = 7 were written
    const char* key;               // the key whose int check must then fail
};

void PrintTo(const Tampering& t, std::ostream* out) { *out << t.name; }

class ProtectedPrefsTampering : public ProtectedPrefsTest, public ::testing::WithParamInterface<Tampering> {};

TEST_P(ProtectedPrefsTampering, FailsTheCheck) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 500));
    ASSERT_TRUE(ProtectedPrefs::SetInt("kolos", 7));
    GetParam().change();
    EXPECT_EQ(ProtectedPrefs::CheckInt(GetParam().key), Verdict::Invalid);
    EXPECT_FALSE(ProtectedPrefs::HasValidInt(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedPrefsTampering,
    ::testing::Values(
        Tampering{"ValueEdited", [] { PlayerPrefs::SetInt("gems", 501); }, "gems"},
        Tampering{"CheckRemoved", [] { PlayerPrefs::DeleteKey(ProtectedPrefs::CheckEntryName("gems")); }, "gems"},
        Tampering{"ValueRemoved", [] { PlayerPrefs::DeleteKey("gems"); }, "gems"},
        Tampering{"ValueAndCheckCopiedToAnotherKey",
                  [] {
                      PlayerPrefs::SetInt("kolos", PlayerPrefs::GetInt("gems"));
                      PlayerPrefs::SetString(ProtectedPrefs::CheckEntryName("kolos"),
                                             PlayerPrefs::GetString(ProtectedPrefs::CheckEntryName("gems")));
                  },
                  "kolos"},
        Tampering{"StoredAsAnotherKind", [] { PlayerPrefs::SetString("gems", "500"); }, "gems"},
        Tampering{"OtherSecret", [] { ProtectedPrefs::InstallSecretKeys({"another-secret"}); }, "gems"},
        Tampering{"NeverWritten", [] {}, "energy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtectedPrefsTest, AValueCheckedAsAnotherKindFails) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("flag", 1));
    ASSERT_TRUE(ProtectedPrefs::SetBool("rated", true));
    EXPECT_EQ(ProtectedPrefs::CheckBool("flag"), Verdict::Invalid);
    EXPECT_EQ(ProtectedPrefs::CheckInt("rated"), Verdict::Invalid);
    EXPECT_EQ(ProtectedPrefs::CheckString("flag"), Verdict::Invalid);
}

TEST_F(ProtectedPrefsTest, AFreshWriteRepairsATamperedEntry) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 5));
    PlayerPrefs::SetInt("gems", 999);
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 6));
    EXPECT_EQ(ProtectedPrefs::CheckInt("gems"), Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::GetInt("gems"), 6);
}

TEST_F(ProtectedPrefsTest, WithoutASecretWritesAreRefusedAndReadsGiveTheStoredValue) {
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 500));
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
    EXPECT_FALSE(ProtectedPrefs::InstallSecretKeys({}));
    EXPECT_FALSE(ProtectedPrefs::InstallSecretKeys({""}));
    EXPECT_FALSE(ProtectedPrefs::HasSecret());
    EXPECT_EQ(ProtectedPrefs::KeyId(), "");
}

TEST_F(ProtectedPrefsTest, WritesRecordWhichSecretTheyUsed) {
    EXPECT_FALSE(PlayerPrefs::HasKey(ProtectedPrefs::kKeyIdEntry));
    const std::string first = ProtectedPrefs::KeyId();
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 1));
    EXPECT_EQ(PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry), first);

    ProtectedPrefs::InstallSecretKeys({"another-secret"});
    EXPECT_NE(ProtectedPrefs::KeyId(), first);
    ASSERT_TRUE(ProtectedPrefs::SetInt("gems", 2));
    EXPECT_EQ(PlayerPrefs::GetString(ProtectedPrefs::kKeyIdEntry), ProtectedPrefs::KeyId());
    // The fingerprint must not give the secret away.
    EXPECT_EQ(first.find(test::kTestSecret), std::string::npos);
}

}  // namespace
}  // namespace tovrin::platform
