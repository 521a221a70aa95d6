#include "platform/InstallStores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/CredentialStore.h"
#include "platform/ProtectedPrefs.h"
#include "platform/SecretKeysFile.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin::platform {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class InstallStoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        if (const char* value = std::getenv(SecretKeysFile::kEnvironmentVariable)) savedEnvironment = value;
        ::unsetenv(SecretKeysFile::kEnvironmentVariable);
        Die();
    }
    void TearDown() override {
        Die();
        if (savedEnvironment) {
            ::setenv(SecretKeysFile::kEnvironmentVariable, savedEnvironment->c_str(), 1);
        } else {
            ::unsetenv(SecretKeysFile::kEnvironmentVariable);
        }
        engine::Debug::SetStderrEnabled(true);
    }
    static void Die() {
        PlayerPrefs::ResetForTests();
        CredentialStore::ResetForTests();
        ProtectedPrefs::ResetForTests();
    }
    // Stores a protected value the way a finished session leaves it, then ends the process.
    void RunSessionStoringGems(int gems) {
        ASSERT_TRUE(InstallStores(folder.Path()));
        ASSERT_TRUE(ProtectedPrefs::SetInt("TotalGems", gems));
        CloseStores();
        Die();
    }
    fs::path KeysPath() const { return folder.Path() / SecretKeysFile::kFileName; }

    engine::test::TempFolder folder;
    engine::LogCapture log;
    std::optional<std::string> savedEnvironment;
};

TEST_F(InstallStoresTest, FirstLaunchCreatesAnOwnerOnlyKeysFileThatLaterLaunchesReuse) {
    RunSessionStoringGems(30);
    ASSERT_TRUE(fs::exists(KeysPath()));
    struct stat info {};
    ASSERT_EQ(::stat(KeysPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto keys = SecretKeysFile::Parse(engine::test::ReadBytes(KeysPath()));
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->front().size(), 64u);

    ASSERT_TRUE(InstallStores(folder.Path()));
    EXPECT_TRUE(ProtectedPrefs::HasValidInt("TotalGems"));
    EXPECT_EQ(ProtectedPrefs::GetInt("TotalGems"), 30);
    EXPECT_TRUE(CredentialStore::IsOpen());
}

TEST_F(InstallStoresTest, EachDataFolderGetsItsOwnRandomKey) {
    engine::test::TempFolder other;
    ASSERT_TRUE(InstallStores(folder.Path()));
    const std::string first = ProtectedPrefs::KeyId();
    Die();
    ASSERT_TRUE(InstallStores(other.Path()));
    EXPECT_NE(ProtectedPrefs::KeyId(), first);
}

TEST_F(InstallStoresTest, TheEnvironmentVariableTakesThePlaceOfTheKeysFile) {
    ::setenv(SecretKeysFile::kEnvironmentVariable, "env-key-one,env-key-two", 1);
    ASSERT_TRUE(InstallStores(folder.Path()));
    EXPECT_FALSE(fs::exists(KeysPath()));
    const std::string fromEnvironment = ProtectedPrefs::KeyId();
    ProtectedPrefs::InstallSecretKeys({"env-key-one"});
    EXPECT_EQ(ProtectedPrefs::KeyId(), fromEnvironment);
}

struct BrokenSecret {
    const char* name;
    void (*breakIt)(const fs::path& keysPath);
};

void PrintTo(const BrokenSecret& b, std::ostream* out) { *out << b.name; }

class InstallStoresBrokenSecret : public InstallStoresTest, public ::testing::WithParamInterface<BrokenSecret> {};

// Whatever went wrong with the secret, no stand-in key is used, so stored values survive intact.
TEST_P(InstallStoresBrokenSecret, InstallsNoSecretAndLosesNothing) {
    RunSessionStoringGems(30);
    const std::string keysBefore = fs::exists(KeysPath()) ? engine::test::ReadBytes(KeysPath()) : "";
    GetParam().breakIt(KeysPath());
    const bool keysExisted = fs::exists(KeysPath());
    const std::string keysBroken = keysExisted ? engine::test::ReadBytes(KeysPath()) : "";
    log.Clear();

    EXPECT_FALSE(InstallStores(folder.Path()));
    EXPECT_FALSE(ProtectedPrefs::HasSecret());
    EXPECT_GE(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_EQ(fs::exists(KeysPath()), keysExisted);
    if (keysExisted) {
        EXPECT_EQ(engine::test::ReadBytes(KeysPath()), keysBroken);
    }

    EXPECT_FALSE(ProtectedPrefs::SetInt("TotalGems", 0));
    CloseStores();
    Die();
    if (!keysBefore.empty()) engine::test::WriteBytes(KeysPath(), keysBefore);
    ::unsetenv(SecretKeysFile::kEnvironmentVariable);
    ASSERT_TRUE(InstallStores(folder.Path()));
    EXPECT_TRUE(ProtectedPrefs::HasValidInt("TotalGems"));
    EXPECT_EQ(ProtectedPrefs::GetInt("TotalGems"), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallStoresBrokenSecret,
    ::testing::Values(BrokenSecret{"KeysFileDamaged", [](const fs::path& p) { engine::test::WriteBytes(p, "{\"ke"); }},
                      BrokenSecret{"KeysFileEmptyList",
                                   [](const fs::path& p) { engine::test::WriteBytes(p, "{\"keys\": []}"); }},
                      BrokenSecret{"KeysFileLost", [](const fs::path& p) { fs::remove(p); }},
                      BrokenSecret{"OtherKeysThanTheValuesWereWrittenWith",
                                   [](const fs::path&) {
                                       ::setenv(SecretKeysFile::kEnvironmentVariable, "some-other-key", 1);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SecretKeysFileParse, AcceptsOnlyAListOfKeyStrings) {
    EXPECT_TRUE(SecretKeysFile::Parse("{\"keys\": [\"a\", \"b\"]}").has_value());
    for (const char* bad : {"", "[]", "{}", "{\"keys\": \"a\"}", "{\"keys\": [1]}", "{\"keys\": [\"\"]}"}) {
        EXPECT_FALSE(SecretKeysFile::Parse(bad).has_value()) << bad;
    }
    const auto roundTrip = SecretKeysFile::Parse(SecretKeysFile::Serialize({"k1", "k2"}));
    ASSERT_TRUE(roundTrip.has_value());
    EXPECT_EQ(*roundTrip, (std::vector<std::string>{"k1", "k2"}));
}

}  // namespace
}  // namespace tovrin::platform
