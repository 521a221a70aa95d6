/*
 * Checks the store that keeps credentials in a file of their own, apart from the settings. Set
 * writes through to disk at once, replacing the file, and Relaunch in the sandbox stands for a new
 * start that has to read it back. Throughout, the file must stay readable by its owner alone, and
 * the token must not turn up in the log or the settings, even when reading or writing fails.
 */
#include "platform/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/UnsavedProgress.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SaveAndFlush.h"

namespace tovrin::platform {
namespace {

namespace fs = std::filesystem;

// A distinctive text, so that finding it in a file or a log line can only mean the value was
// written there.
constexpr const char* kToken = "tok-9f8e7d6c5b4a";

class CredentialStoreTest : public ::testing::Test {
protected:
    // If stat fails, the zeroed struct gives mode 0, which cannot pass for the expected 0600.
    static unsigned Mode(const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }
    std::string CredentialBytes() const { return engine::test::ReadBytes(sandbox.CredentialsPath()); }

    test::StoreSandbox sandbox;
};

TEST_F(CredentialStoreTest, AValueIsWrittenAtOnceToAnOwnerOnlyFile) {
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kToken));

    EXPECT_NE(CredentialBytes().find(kToken), std::string::npos);
    EXPECT_EQ(Mode(sandbox.CredentialsPath()), 0600u);
    // A leftover temporary file would be a second copy of the token.
    EXPECT_FALSE(fs::exists(sandbox.CredentialsPath().string() + ".tmp"));

    sandbox.Relaunch();
    EXPECT_EQ(CredentialStore::Get("ApiAccessToken"), kToken);
}

TEST_F(CredentialStoreTest, AReplacedFileStaysOwnerOnlyEvenUnderAPermissiveUmask) {
    // With no umask to strip bits, the mode is exactly what the store asks for. The second Set
    // covers replacing a file that already exists.
    const mode_t old = ::umask(0);
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", "first"));
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kToken));
    ::umask(old);
    EXPECT_EQ(Mode(sandbox.CredentialsPath()), 0600u);
}

TEST_F(CredentialStoreTest, AFileOthersCanReadIsNarrowedWhenOpened) {
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kToken));
    // Widens 0600 to 0644, which the next start has to take back.
    fs::permissions(sandbox.CredentialsPath(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    sandbox.Relaunch();
    EXPECT_EQ(Mode(sandbox.CredentialsPath()), 0600u);
    EXPECT_EQ(CredentialStore::Get("ApiAccessToken"), kToken);
}

TEST_F(CredentialStoreTest, AnEmptyValueRemovesTheEntryAndEraseAllTheFile) {
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kToken));
    // This was the last entry, so the file goes with it instead of staying as an empty object.
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", ""));
    EXPECT_FALSE(CredentialStore::Has("ApiAccessToken"));
    EXPECT_FALSE(fs::exists(sandbox.CredentialsPath()));

    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kToken));
    ASSERT_TRUE(CredentialStore::EraseAll());
    EXPECT_FALSE(fs::exists(sandbox.CredentialsPath()));
    sandbox.Relaunch();
    EXPECT_EQ(CredentialStore::Get("ApiAccessToken"), "");
}

TEST_F(CredentialStoreTest, ADamagedFileIsKeptAsideWithoutItsContentInTheLog) {
    // The text breaks off right after the token, so it cannot be parsed while the token is still
    // in its bytes.
    engine::test::WriteBytes(sandbox.CredentialsPath(), std::string("{\"ApiAccessToken\": \"") + kToken);
    sandbox.Relaunch();

    EXPECT_EQ(CredentialStore::Get("ApiAccessToken"), "");
    EXPECT_TRUE(fs::exists(sandbox.CredentialsPath().string() + ".damaged"));
    EXPECT_GE(sandbox.log.CountAt(engine::LogLevel::Warning), 1);
    // A parser's error message may quote its input, so every captured line is searched.
    for (const auto& line : sandbox.log.lines()) EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
}

TEST_F(CredentialStoreTest, AFailedWriteKeepsTheOldFileAndLogsNoValue) {
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", "old-token"));
    sandbox.log.Clear();
    // The record of unsaved causes is static; clearing it makes the later Any speak for this
    // failure alone.
    engine::UnsavedProgress::ResetForTests();
    {
        // A file size limit makes the write fail, whoever runs the test.
        const engine::test::FileSizeLimit limit(4);
        // Four bytes are too few for the new content. The limit ends with this block, so the later
        // Set can write again.
        EXPECT_FALSE(CredentialStore::Set("ApiAccessToken", kToken));
    }
    // The session goes on with the new value in memory while the disk still holds the old one.
    EXPECT_EQ(CredentialStore::Get("ApiAccessToken"), kToken);
    EXPECT_NE(CredentialBytes().find("old-token"), std::string::npos);
    EXPECT_GE(sandbox.log.CountAt(engine::LogLevel::Error), 1);
    for (const auto& line : sandbox.log.lines()) EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
    // Unsaved until a later write puts the whole store on disk.
    EXPECT_TRUE(engine::UnsavedProgress::Any());
    // Memory already holds this value, yet the call must write all the same, or the failed save
    // would never be made good.
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kToken));
    EXPECT_FALSE(engine::UnsavedProgress::Any());
}

TEST_F(CredentialStoreTest, CredentialsNeverReachTheSettingsFile) {
    ASSERT_TRUE(CredentialStore::Set("ApiAccessToken", kToken));
    // Gives the settings something to save, so the search below looks at a file that was really
    // written.
    engine::PlayerPrefs::SetInt("other", 1);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(sandbox.SettingsBytes().find(kToken), std::string::npos);
}

}  // namespace
}  // namespace tovrin::platform
