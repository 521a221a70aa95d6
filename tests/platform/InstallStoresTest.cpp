/*
 * Runs InstallStores as successive launches of the game over one data folder. A launch takes the
 * folder's lock, finds or makes the secret key, and opens the settings and credentials; protected
 * values in the settings are signed with that key. Die clears the static state and drops the lock,
 * so the next InstallStores behaves like a new process that knows only what is on disk. The tests
 * cover the key's first creation, keys that are lost or changed, and folders that are held,
 * unusable or lose their lock during play.
 */
#include "platform/InstallStores.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/settings/UnsavedProgress.h"
#include "platform/CredentialStore.h"
#include "platform/DataFolderLock.h"
#include "platform/ProtectedPrefs.h"
#include "platform/SecretKeysFile.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/SaveAndFlush.h"

namespace tovrin::platform {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class InstallStoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        // A key in the caller's environment would take the place of the keys file, so it is put by
        // and removed for the test.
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
    // Stands for the end of a process. The lock is released explicitly because the kernel would do
    // that at a real exit, while here the process lives on.
    static void Die() {
        PlayerPrefs::ResetForTests();
        CredentialStore::ResetForTests();
        ProtectedPrefs::ResetForTests();
        DataFolderLock::Release();
        engine::UnsavedProgress::ResetForTests();
    }
    // Stores a protected value the way a finished session leaves it, then ends the process.
    void RunSessionStoringGems(int gems) {
        // A failed ASSERT leaves only this helper, not the test that called it.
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

    // The second launch can verify the signature only if it uses the key that the first one
    // stored.
    ASSERT_TRUE(InstallStores(folder.Path()));
    EXPECT_TRUE(ProtectedPrefs::HasValidInt("TotalGems"));
    EXPECT_EQ(ProtectedPrefs::GetInt("TotalGems"), 30);
    EXPECT_TRUE(CredentialStore::IsOpen());
}

TEST_F(InstallStoresTest, EachDataFolderGetsItsOwnRandomKey) {
    engine::test::TempFolder other;
    ASSERT_TRUE(InstallStores(folder.Path()));
    const std::string first = ProtectedPrefs::KeyId();
    // Without this the second folder would be opened by a process that already has a key and holds
    // another folder's lock.
    Die();
    ASSERT_TRUE(InstallStores(other.Path()));
    EXPECT_NE(ProtectedPrefs::KeyId(), first);
}

TEST_F(InstallStoresTest, TheEnvironmentVariableTakesThePlaceOfTheKeysFile) {
    ::setenv(SecretKeysFile::kEnvironmentVariable, "env-key-one,env-key-two", 1);
    ASSERT_TRUE(InstallStores(folder.Path()));
    EXPECT_FALSE(fs::exists(KeysPath()));
    const std::string fromEnvironment = ProtectedPrefs::KeyId();
    // Installing the first key alone gives the same id, so the first in the list is the one that
    // identifies the signer.
    ProtectedPrefs::InstallSecretKeys({"env-key-one"});
    EXPECT_EQ(ProtectedPrefs::KeyId(), fromEnvironment);
}

struct BrokenSecret {
    const char* name;
    // A plain function pointer, so the lambdas in the cases below cannot capture anything.
    void (*breakIt)(const fs::path& keysPath);
    const char* keptAs;  // where the broken keys file is kept, or null when there was none to keep
};

// GoogleTest finds this by its name and prints the case's name instead of the struct's raw bytes.
void PrintTo(const BrokenSecret& b, std::ostream* out) { *out << b.name; }

class InstallStoresBrokenSecret : public InstallStoresTest, public ::testing::WithParamInterface<BrokenSecret> {};

// Whatever became of the key, the stored values are kept and later progress is saved again.
TEST_P(InstallStoresBrokenSecret, KeepsTheStoredValuesAndSignsThemWithTheCurrentKey) {
    RunSessionStoringGems(30);
    // Read after the session has closed, so these are the exact bytes the next launch finds.
    const std::string settingsBefore = engine::test::ReadBytes(folder.Path() / "settings.json");
    GetParam().breakIt(KeysPath());
    const std::string keysBroken = fs::exists(KeysPath()) ? engine::test::ReadBytes(KeysPath()) : "";
    // Drops the first session's lines, so the counts below belong to this launch.
    log.Clear();

    const auto status = InstallStores(folder.Path());
    EXPECT_TRUE(status);
    EXPECT_TRUE(status.keyChanged);
    // The stored signature came from the old key, so Valid means the value was signed afresh
    // during the launch.
    EXPECT_EQ(ProtectedPrefs::CheckInt("TotalGems"), ProtectedPrefs::Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::GetInt("TotalGems"), 30);
    EXPECT_EQ(log.Count("signed with another key"), 1);
    // The copy is made before the new signatures go in, hence byte for byte the file as found.
    EXPECT_EQ(engine::test::ReadBytes(folder.Path() / "settings.json.unverified"), settingsBefore);
    if (GetParam().keptAs) {
        EXPECT_EQ(engine::test::ReadBytes(folder.Path() / GetParam().keptAs), keysBroken);
    }

    ASSERT_TRUE(ProtectedPrefs::SetInt("TotalGems", 45));
    CloseStores();
    Die();
    log.Clear();
    // The key has now stayed the same between two launches, so nothing may be reported or signed
    // afresh.
    const auto next = InstallStores(folder.Path());
    EXPECT_TRUE(next);
    EXPECT_FALSE(next.keyChanged);
    EXPECT_EQ(ProtectedPrefs::CheckInt("TotalGems"), ProtectedPrefs::Verdict::Valid);
    EXPECT_EQ(ProtectedPrefs::GetInt("TotalGems"), 45);
    EXPECT_EQ(log.Count("signed with another key"), 0);
    // The copy of the file as found is never overwritten.
    EXPECT_EQ(engine::test::ReadBytes(folder.Path() / "settings.json.unverified"), settingsBefore);
}

// In the first two cases the keys file cannot be used and is kept aside. In the other three there
// is nothing damaged to keep: the file is gone, is well formed but holds another key, or is passed
// over for the environment variable.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallStoresBrokenSecret,
    ::testing::Values(
        BrokenSecret{"KeysFileDamaged", [](const fs::path& p) { engine::test::WriteBytes(p, "{\"ke"); },
                     "keys.json.damaged"},
        BrokenSecret{"KeysFileEmptyList", [](const fs::path& p) { engine::test::WriteBytes(p, "{\"keys\": []}"); },
                     "keys.json.damaged"},
        BrokenSecret{"KeysFileLost", [](const fs::path& p) { fs::remove(p); }, nullptr},
        BrokenSecret{"KeysFileOfAnotherInstall",
                     [](const fs::path& p) {
                         engine::test::WriteBytes(p, SecretKeysFile::Serialize({SecretKeysFile::NewRandomKey()}));
                     },
                     nullptr},
        BrokenSecret{"OtherKeysThanTheValuesWereWrittenWith",
                     [](const fs::path&) { ::setenv(SecretKeysFile::kEnvironmentVariable, "some-other-key", 1); },
                     nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallStoresTest, ASecondKeyChangeKeepsTheFirstUnverifiedCopy) {
    RunSessionStoringGems(30);
    const fs::path copy = folder.Path() / "settings.json.unverified";
    // The first round finds 30, copies that file and stores 31. The second finds 31, and as the
    // first copy's name is taken, its copy gets the suffix .1.
    for (int change = 0; change < 2; ++change) {
        fs::remove(KeysPath());
        ASSERT_TRUE(InstallStores(folder.Path()).keyChanged);
        ASSERT_TRUE(ProtectedPrefs::SetInt("TotalGems", 31 + change));
        CloseStores();
        Die();
    }
    EXPECT_NE(engine::test::ReadBytes(copy).find("\"TotalGems\": 30"), std::string::npos);
    EXPECT_NE(engine::test::ReadBytes(copy.string() + ".1").find("\"TotalGems\": 31"), std::string::npos);
}

TEST_F(InstallStoresTest, AFolderAnotherProcessHoldsIsLeftUntouched) {
    // flock conflicts between two opens of the file even inside one process, as between two processes.
    const int other = ::open((folder.Path() / DataFolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    const auto status = InstallStores(folder.Path());
    EXPECT_EQ(status.folder, StoresStatus::Folder::Busy);
    EXPECT_FALSE(status);
    // The keys file is absent because a busy folder is given up before anything is created in it.
    EXPECT_FALSE(fs::exists(KeysPath()));
    EXPECT_FALSE(engine::UnsavedProgress::Any());

    ::close(other);
    // Closing the descriptor dropped the other lock, so the same call now succeeds without any
    // reset in between.
    EXPECT_EQ(InstallStores(folder.Path()).folder, StoresStatus::Folder::Locked);
    EXPECT_TRUE(fs::exists(KeysPath()));
}

TEST_F(InstallStoresTest, AFolderThatCannotBeMadeStoresNothingAndSaysWhy) {
    // A regular file in the middle of the path stops the folder from being made whoever runs the
    // test; missing permissions would not stop root.
    const fs::path inTheWay = folder.Path() / "a-file";
    engine::test::WriteBytes(inTheWay, "not a folder");

    const auto status = InstallStores(inTheWay / "data");
    EXPECT_EQ(status.folder, StoresStatus::Folder::Unusable);
    EXPECT_FALSE(ProtectedPrefs::SetInt("HighScore", 5));
    EXPECT_FALSE(ProtectedPrefs::SetInt("TotalGems", 5));
    const auto causes = engine::UnsavedProgress::Causes();
    // Two separate causes are kept, the folder first and then the missing key, although both
    // failed calls were of the same kind.
    ASSERT_EQ(causes.size(), 2u);
    EXPECT_NE(causes[0].find(inTheWay.string()), std::string::npos);
    EXPECT_NE(causes[1].find("no secret key"), std::string::npos);
    EXPECT_EQ(engine::test::ReadBytes(inTheWay), "not a folder");
}

// Anything but a regular file at .lock is set aside and a new lock made: saving is never disabled
// until someone removes it by hand.
TEST_F(InstallStoresTest, ALockThatIsNoRegularFileIsSetAsideAndANewOneTaken) {
    const fs::path lockPath = folder.Path() / DataFolderLock::kFileName;
    for (const auto& c : tovrin_test::kNotRegularFiles) {
        Die();
        fs::remove(lockPath);
        // Clears the file set aside in the round before, so each case starts with that name free.
        fs::remove_all(lockPath.string() + ".damaged");
        c.plant(lockPath, KeysPath());
        log.Clear();
        const auto status = InstallStores(folder.Path());
        EXPECT_EQ(status.folder, StoresStatus::Folder::Locked) << c.name;
        EXPECT_EQ(log.Count("kept as"), 1) << c.name;
        // symlink_status looks at the entry itself, so a link that leads to a regular file would
        // not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockPath))) << c.name;
        ASSERT_TRUE(ProtectedPrefs::SetInt("TotalGems", 7)) << c.name;
        EXPECT_TRUE(::tovrin_test::SaveAndFlush()) << c.name;
        CloseStores();
    }
}

// Opens the file anew, and flock treats two opens as rivals even in one process, so the game's own
// lock shows as busy here. A file that is missing or cannot be opened counts as not locked.
bool LockedByAnother(const fs::path& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}

// A lock removed while the game runs is made again at the next save; one another process made
// first and holds means this one stops saving, says so once, and leaves the other's file alone.
TEST_F(InstallStoresTest, ALockRemovedInPlayIsTakenAgainOrSavingStops) {
    const fs::path lockPath = folder.Path() / DataFolderLock::kFileName;
    ASSERT_TRUE(InstallStores(folder.Path()));
    // The game still holds its lock, but on a file that no longer has a name. Another process
    // could create and lock a new one at this path, so a save has to look at the path again.
    fs::remove(lockPath);
    ASSERT_TRUE(ProtectedPrefs::SetInt("TotalGems", 1));
    EXPECT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_TRUE(LockedByAnother(lockPath));
    EXPECT_EQ(log.Count("locked again"), 1);
    log.Clear();

    // The whole folder gone is made again too, as a save always did (of a changed value: an
    // unchanged one writes nothing).
    fs::remove_all(folder.Path());
    ASSERT_TRUE(ProtectedPrefs::SetInt("TotalGems", 2));
    EXPECT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_TRUE(LockedByAnother(lockPath));

    fs::remove(lockPath);
    const int other = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // Taken before the failing saves, to show afterwards that they changed nothing.
    const std::string theirs = engine::test::ReadBytes(folder.Path() / "settings.json");
    for (int save = 0; save < 3; ++save) {
        // The value differs each time, 3, 4 and 5, so every round has something to save.
        ASSERT_TRUE(ProtectedPrefs::SetInt("TotalGems", 3 + save));
        EXPECT_FALSE(::tovrin_test::SaveAndFlush());
    }
    EXPECT_EQ(engine::test::ReadBytes(folder.Path() / "settings.json"), theirs);
    EXPECT_EQ(log.Count("another tovrin took the data folder"), 1);
    // Three failed saves still count as one cause.
    EXPECT_EQ(engine::UnsavedProgress::Causes().size(), 1u);
    ::close(other);
}

TEST(SecretKeysFileParse, AcceptsOnlyAListOfKeyStrings) {
    EXPECT_TRUE(SecretKeysFile::Parse("{\"keys\": [\"a\", \"b\"]}").has_value());
    // In turn: no text at all, a list at the top, no keys entry, a string in place of the list, a
    // number in the list, and an empty key.
    for (const char* bad : {"", "[]", "{}", "{\"keys\": \"a\"}", "{\"keys\": [1]}", "{\"keys\": [\"\"]}"}) {
        EXPECT_FALSE(SecretKeysFile::Parse(bad).has_value()) << bad;
    }
    const auto roundTrip = SecretKeysFile::Parse(SecretKeysFile::Serialize({"k1", "k2"}));
    ASSERT_TRUE(roundTrip.has_value());
    EXPECT_EQ(*roundTrip, (std::vector<std::string>{"k1", "k2"}));
}

}  // namespace
}  // namespace tovrin::platform
