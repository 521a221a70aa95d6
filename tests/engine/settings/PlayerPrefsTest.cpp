/*
 * Tests the settings store from memory to disk and back: values are set, written to a JSON file
 * with a backup by a writer thread, and read again after a simulated restart. PlayerPrefs is one
 * store for the whole process, so the fixture resets it before and after each test. The usual path
 * is Open, set, SaveAndFlush, Restart, then check. The later tests damage, replace or block the
 * files between those steps, and check what is recovered, what is set aside and what is logged.
 */
#include "engine/settings/PlayerPrefs.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/UnsavedProgress.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/SaveAndFlush.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::ResetForTests(); }
    // TearDown runs before the fixture's members are destroyed, so the store has let go of its
    // files before the folder object goes.
    void TearDown() override { PlayerPrefs::ResetForTests(); }

    void Open() { PlayerPrefs::Open(folder.Path()); }
    // ResetForTests does not save, so this is a restart after the process died.
    void Restart() {
        PlayerPrefs::ResetForTests();
        Open();
    }
    fs::path FileNamed(const std::string& name) const { return folder.Path() / name; }
    fs::path MainFile() const { return FileNamed("settings.json"); }
    fs::path BackupFile() const { return FileNamed("settings.json.bak"); }

    // What a file on disk holds, read the way the game reads it.
    static SettingsData Contents(const fs::path& path) {
        auto data = SettingsFile::Parse(test::ReadBytes(path), path.string());
        EXPECT_TRUE(data.has_value()) << path;
        // A file that does not parse fails the check above and gives empty data, so a later .at()
        // throws instead of passing by accident.
        return data.value_or(SettingsData{});
    }

    test::TempFolder folder;
    LogCapture log;
};

// This test uses no fixture and opens no folder. Saving and closing still report success, and the
// values stay in memory until the reset.
TEST(PlayerPrefsMemory, WorksWithoutAFolder) {
    PlayerPrefs::ResetForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    PlayerPrefs::SetInt("lives", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(PlayerPrefs::GetInt("lives"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_TRUE(PlayerPrefs::Close());
    EXPECT_EQ(PlayerPrefs::GetInt("lives"), 3);
    PlayerPrefs::ResetForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("lives"));
}

enum class Kind { Int, Float, String };

// The stored values differ from the defaults that HoldsAs passes. If one were equal, a stored key
// would look absent.
void SetAs(Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int: PlayerPrefs::SetInt(key, 42); break;
        case Kind::Float: PlayerPrefs::SetFloat(key, 4.5f); break;
        case Kind::String: PlayerPrefs::SetString(key, "forty-two"); break;
    }
}

// Reads the key as the given kind with a default that no test ever stores.
bool HoldsAs(Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int: return PlayerPrefs::GetInt(key, -1) != -1;
        case Kind::Float: return PlayerPrefs::GetFloat(key, -1.0f) != -1.0f;
        case Kind::String: return PlayerPrefs::GetString(key, "default") != "default";
    }
    // Reached only if kind is none of the listed values.
    return false;
}

TEST_F(PlayerPrefsTest, SettingAnotherKindReplacesTheOldValue) {
    const Kind kinds[] = {Kind::Int, Kind::Float, Kind::String};
    const auto keyFor = [](Kind first, Kind second) {
        return "key" + std::to_string(static_cast<int>(first)) + std::to_string(static_cast<int>(second));
    };
    // Reads the key as all three kinds and expects only the one set last to answer.
    const auto expectOnly = [&](Kind first, Kind second) {
        const auto key = keyFor(first, second);
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        for (Kind kind : kinds) EXPECT_EQ(HoldsAs(kind, key), kind == second) << key;
    };

    Open();
    for (Kind first : kinds) {
        for (Kind second : kinds) {
            // Three kinds give six ordered pairs of different kinds. Each pair has a key of its
            // own, such as "key01" for an int replaced by a float.
            if (first == second) continue;
            SetAs(first, keyFor(first, second));
            SetAs(second, keyFor(first, second));
            expectOnly(first, second);
        }
    }
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    Restart();
    for (Kind first : kinds) {
        for (Kind second : kinds) {
            if (first != second) expectOnly(first, second);
        }
    }
    // Neither replacing a value nor asking for the wrong kind counts as worth a warning.
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);
}

// New keys take entries the store makes ahead; more keys than it has ready, long keys and
// values, and entries dropped and made again must all land exactly as written.
TEST_F(PlayerPrefsTest, ManyNewKeysDroppedAndMadeAgainAreStoredExactly) {
    Open();
    SettingsData expected;
    const std::string longValue(150, 'v');
    for (int i = 0; i < 40; ++i) {
        const std::string key = "a fairly long key for entry number " + std::to_string(i);
        PlayerPrefs::SetInt(key + " int", i);
        PlayerPrefs::SetFloat(key + " float", i * 0.5f);
        PlayerPrefs::SetString(key + " string", longValue + std::to_string(i));
        // For i = 3 the int is deleted and comes back as -3, and the float turns into a string, so
        // expected.floats gets no entry for that key.
        if (i % 3 == 0) {
            PlayerPrefs::DeleteKey(key + " int");
            PlayerPrefs::SetString(key + " float", "now a string");  // drops the float
            PlayerPrefs::SetInt(key + " int", -i);  // made again
            expected.strings[key + " float"] = "now a string";
        } else {
            expected.floats[key + " float"] = i * 0.5f;
        }
        expected.ints[key + " int"] = i % 3 == 0 ? -i : i;
        expected.strings[key + " string"] = longValue + std::to_string(i);
    }
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    // Comparing the whole content also catches an entry that should have gone, not just one that
    // is absent.
    EXPECT_EQ(Contents(MainFile()), expected);
    Restart();
    // One key added after the restart shows that the loaded entries are written out again together
    // with new ones.
    PlayerPrefs::SetInt("one more", 1);
    expected.ints["one more"] = 1;
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(Contents(MainFile()), expected);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllLastAcrossRestarts) {
    Open();
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "Ada");
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_FALSE(PlayerPrefs::HasKey(""));

    PlayerPrefs::DeleteKey("volume");
    // Deleting a key that does not exist leaves the others as they were.
    PlayerPrefs::DeleteKey("missing");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 9.0f), 9.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");

    // A deletion has to be saved like any other change, or the restart would bring the old value
    // back.
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");

    PlayerPrefs::DeleteAll();
    for (const char* key : {"coins", "volume", "name"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    Restart();
    for (const char* key : {"coins", "volume", "name"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestart) {
    // 0.1 has no exact binary form, so the text in the file needs enough digits to lead back to
    // the same float.
    const float awkward = 0.1f;
    Open();
    PlayerPrefs::SetInt("lowest", std::numeric_limits<std::int32_t>::min());
    PlayerPrefs::SetInt("highest", std::numeric_limits<std::int32_t>::max());
    PlayerPrefs::SetInt("changed", 1);
    PlayerPrefs::SetInt("changed", 2);
    PlayerPrefs::SetFloat("awkward", awkward);
    PlayerPrefs::SetFloat("negativeZero", -0.0f);
    PlayerPrefs::SetString("name", "Zoë \"the\" runner\n");
    // The empty string is a key like any other.
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("highest"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("changed"), 2);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("awkward")), std::bit_cast<std::uint32_t>(awkward));
    // The bits are compared because -0.0f == 0.0f, so a plain comparison would not notice a lost
    // sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("negativeZero", 1.0f)),
              std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë \"the\" runner\n");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlayerPrefsTest, AWriteWithoutSaveIsLostWhenTheProcessDies) {
    Open();
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    PlayerPrefs::SetInt("coins", 99);
    PlayerPrefs::SetString("unsaved", "x");
    PlayerPrefs::DeleteKey("coins");
    // Two sets and a delete have changed the memory, but the file still holds what the last save
    // wrote.
    EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 10);

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, CloseSavesAndOpeningAnotherFolderClosesTheFirst) {
    const auto first = FileNamed("first");
    const auto second = FileNamed("second");
    PlayerPrefs::Open(first);
    PlayerPrefs::SetInt("inFirst", 1);
    // No save was called for the first folder. Reading inFirst back as 1 further down shows that
    // opening the second one wrote it.
    PlayerPrefs::Open(second);
    EXPECT_FALSE(PlayerPrefs::HasKey("inFirst"));
    PlayerPrefs::SetInt("inSecond", 2);
    EXPECT_TRUE(PlayerPrefs::Close());
    // Closing only detaches the file; the running game keeps its values.
    EXPECT_EQ(PlayerPrefs::GetInt("inSecond"), 2);

    // Close leaves the values in memory, so without this reset the checks below could pass without
    // reading the disk.
    PlayerPrefs::ResetForTests();
    PlayerPrefs::Open(first);
    EXPECT_EQ(PlayerPrefs::GetInt("inFirst"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("inSecond"));
    PlayerPrefs::ResetForTests();
    PlayerPrefs::Open(second);
    EXPECT_EQ(PlayerPrefs::GetInt("inSecond"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("inFirst"));
}

// A save guard that counts the writes the writer thread starts and can hold one inside,
// as a slow disk would.
struct HeldWrite {
    // The state is static because the guard is a plain function with no object to reach. It is
    // atomic because the test thread and the writer thread both use it.
    static inline std::atomic<int> writes{0};
    static inline std::atomic<bool> hold{false};
    static inline std::atomic<bool> inside{false};
    static bool Guard() {
        // Counted before inside is set, so a test that has waited for inside also sees this write
        // in the count.
        ++writes;
        inside = true;
        while (hold) std::this_thread::yield();
        inside = false;
        // True lets the write go ahead once the hold is lifted.
        return true;
    }
    static void WaitUntilInside() {
        while (!inside) std::this_thread::yield();
    }
    HeldWrite() {
        // Static values last from one test to the next, so each new HeldWrite starts them afresh.
        writes = 0;
        hold = false;
        inside = false;
        PlayerPrefs::SetSaveGuard(&Guard);
    }
};

TEST_F(PlayerPrefsTest, SavesDuringAWriteReturnAtOnceAndAreWrittenOnceWithTheNewestValues) {
    Open();
    HeldWrite held;
    PlayerPrefs::SetInt("coins", 1);
    HeldWrite::hold = true;
    EXPECT_TRUE(PlayerPrefs::Save());
    // The first write must have begun with coins at 1 before the loop changes the value, or the
    // count and the backup checked below could differ.
    HeldWrite::WaitUntilInside();
    // The write is stuck on the disk; play goes on and every reader sees the newest values.
    for (int coins = 2; coins <= 5; ++coins) {
        PlayerPrefs::SetInt("coins", coins);
        EXPECT_TRUE(PlayerPrefs::Save());
    }
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    // The guard runs before the main file is put in place, so a held write leaves nothing to see
    // under that name.
    EXPECT_FALSE(fs::exists(MainFile()));
    HeldWrite::hold = false;
    EXPECT_TRUE(PlayerPrefs::Flush());
    // One write was held, and the four saves behind it share a second one. The values 2 to 4 do
    // not reach the disk, which is why the backup holds 1.
    EXPECT_EQ(HeldWrite::writes, 2);
    EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 5);
    EXPECT_EQ(Contents(BackupFile()).ints.at("coins"), 1);
}

TEST_F(PlayerPrefsTest, AValueThatDidNotChangeIsNotWrittenAgain) {
    Open();
    HeldWrite held;
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::SetString("name", "kai");
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    ASSERT_EQ(HeldWrite::writes, 1);
    const auto written = fs::last_write_time(MainFile());
    // The same values again, and a change taken back before the save: nothing reaches the disk.
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::SetString("name", "kai");
    PlayerPrefs::DeleteKey("never-stored");
    EXPECT_TRUE(::tovrin_test::SaveAndFlush());
    // Going from 1 to 2 and back ends on what the file already holds, so this save has nothing to
    // write.
    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::SetInt("coins", 1);
    EXPECT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(HeldWrite::writes, 1);
    EXPECT_EQ(fs::last_write_time(MainFile()), written);
    // The backup comes from the file that a second write replaces, and so far there has been one
    // write.
    EXPECT_FALSE(fs::exists(BackupFile()));
    // A real change must still get through, or a store that had stopped writing would pass the
    // checks above.
    PlayerPrefs::SetInt("coins", 3);
    EXPECT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(HeldWrite::writes, 2);
}

TEST_F(PlayerPrefsTest, CloseFinishesTheWriteInFlightAndTheOneWaiting) {
    Open();
    HeldWrite held;
    PlayerPrefs::SetInt("coins", 1);
    HeldWrite::hold = true;
    PlayerPrefs::Save();
    HeldWrite::WaitUntilInside();
    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 7);  // a quit saves what the last Save did not take too
    // Close waits for the held write, so another thread has to lift the hold. The 20 ms give Close
    // time to start waiting first.
    std::thread release([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        HeldWrite::hold = false;
    });
    EXPECT_TRUE(PlayerPrefs::Close());
    release.join();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 7);
}

TEST_F(PlayerPrefsTest, SaveKeepsThePreviousFileAsTheBackup) {
    Open();
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    // The first save had no earlier file to keep, so it takes a second one to make a backup.
    PlayerPrefs::SetInt("coins", 2);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());

    EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 2);
    EXPECT_EQ(Contents(BackupFile()).ints.at("coins"), 1);
    // The temporary name must be gone once the save is done.
    EXPECT_FALSE(fs::exists(FileNamed("settings.json.tmp")));
}

TEST_F(PlayerPrefsTest, AMissingFileIsAFreshInstall) {
    const auto nested = FileNamed("not") / "there" / "yet";
    PlayerPrefs::Open(nested);
    // Open creates every folder on the way, and a first start logs nothing.
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(log.lines().empty());
    // Nothing is written until the game saves.
    EXPECT_FALSE(fs::exists(nested / "settings.json"));

    PlayerPrefs::SetInt("coins", 4);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(Contents(nested / "settings.json").ints.at("coins"), 4);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreStoredAsZero) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    Open();
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        const auto key = "bad" + std::to_string(i);
        PlayerPrefs::SetFloat(key, bad[i]);
        // The default of 7 tells a stored zero from a key that was not stored.
        EXPECT_EQ(PlayerPrefs::GetFloat(key, 7.0f), 0.0f) << key;
        EXPECT_TRUE(log.Contains("'" + key + "'")) << key;
    }
    EXPECT_EQ(log.CountAt(LogLevel::Warning), static_cast<int>(std::size(bad)));
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    Restart();
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(PlayerPrefs::GetFloat("bad" + std::to_string(i), 7.0f), 0.0f);
    }
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST_F(PlayerPrefsTest, AStringThatIsNotUtf8ReadsTheSameBeforeAndAfterARestart) {
    Open();
    PlayerPrefs::SetString("token", "s3cret\xff");
    const auto before = PlayerPrefs::GetString("token");
    // The byte that is not valid UTF-8 is replaced by the three bytes of U+FFFD when the value is
    // set, not when it is saved. The running game and the next one therefore read the same string.
    EXPECT_EQ(before, "s3cret\xef\xbf\xbd");
    EXPECT_TRUE(log.Contains("'token'"));
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("token"), before);
    // The log may name the key but must not show the value, which could be private.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

struct Damage {
    const char* name;
    // Takes the bytes of a good file and returns the damaged ones. A plain function pointer is
    // enough because the lambdas in the table capture nothing.
    std::string (*make)(const std::string& goodFile);
};

// Failure messages show the case name instead of raw bytes.
void PrintTo(const Damage& value, std::ostream* out) { *out << value.name; }

class DamagedFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, FallsBackToTheBackupAndKeepsTheDamagedBytes) {
    Open();
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetString("name", "Ada");
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    PlayerPrefs::SetInt("coins", 20);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    // The main file holds 20 and the backup 10 here, so reading 10 after the restart proves which
    // of them was used.
    const std::string damaged = GetParam().make(test::ReadBytes(MainFile()));
    test::WriteBytes(MainFile(), damaged);

    // Cleared so that the checks below see only what the restart logs.
    log.Clear();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_GE(log.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(MainFile().string()));
    EXPECT_EQ(test::ReadBytes(FileNamed("settings.json.damaged")), damaged);
    // The main file is put back during the start itself, before the game saves anything.
    EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 10);

    // The next save must not turn the damaged file into the backup.
    PlayerPrefs::SetInt("coins", 30);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(Contents(BackupFile()).ints.at("coins"), 10);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 30);
}

// The binary case gives its length, 10, because the text begins with a zero byte that would
// otherwise end it. The last two cases are valid JSON of the wrong form, so passing the JSON
// parser is not enough to be accepted.
const Damage kDamages[] = {
    {"NotJson", [](const std::string&) { return std::string("{\"ints\": {oops"); }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"Binary", [](const std::string&) { return std::string("\0\xff\x13garbage", 10); }},
    {"WrongShape", [](const std::string&) { return std::string("[1, 2, 3]"); }},
    {"SectionOfWrongKind", [](const std::string&) { return std::string(R"({"ints": "many"})"); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

struct BackupState {
    const char* name;
    bool damaged;  // otherwise missing
};

void PrintTo(const BackupState& value, std::ostream* out) { *out << value.name; }

class BothDamagedTest : public PlayerPrefsTest, public ::testing::WithParamInterface<BackupState> {
protected:
    // Leaves neither file readable: the main one gets the given bytes, and the backup is either
    // cut off in the middle or removed.
    void DamageFiles(const std::string& mainBytes) {
        test::WriteBytes(MainFile(), mainBytes);
        if (GetParam().damaged) {
            test::WriteBytes(BackupFile(), "{\"floats\": 3");
        } else {
            fs::remove(BackupFile());
        }
    }
};

TEST_P(BothDamagedTest, StartsEmptyAndNeverOverwritesTheDamagedFile) {
    Open();
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    PlayerPrefs::SetInt("coins", 20);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());

    // The text breaks off after a number that could pass for a value. Nothing may be taken from
    // it, so coins must be absent after the restart.
    const std::string firstDamage = "{\"ints\": {\"coins\": 2";
    DamageFiles(firstDamage);
    log.Clear();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_GE(log.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(MainFile().string()));
    EXPECT_EQ(test::ReadBytes(FileNamed("settings.json.damaged")), firstDamage);

    PlayerPrefs::SetInt("coins", 5);
    // This save writes a new main file, and the damaged bytes set aside before must come through
    // it unchanged.
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(test::ReadBytes(FileNamed("settings.json.damaged")), firstDamage);
    EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 5);

    // A second damaged file goes next to the first one.
    const std::string secondDamage = "not json either";
    DamageFiles(secondDamage);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::SetInt("coins", 6);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    EXPECT_EQ(test::ReadBytes(FileNamed("settings.json.damaged")), firstDamage);
    // The name ending in .damaged is already in use, so the second file gets a number and the
    // first one stays whole.
    EXPECT_EQ(test::ReadBytes(FileNamed("settings.json.damaged.1")), secondDamage);
}

INSTANTIATE_TEST_SUITE_P(Backup, BothDamagedTest,
                         ::testing::Values(BackupState{"Damaged", true}, BackupState{"Missing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Hostile {
    const char* name;
    const char* at;  // the stored name it takes
    // Puts something odd at the stored name. Only the link that leads elsewhere uses the second
    // path; the others take it so that one signature fits the whole table.
    void (*plant)(const fs::path& at, const fs::path& outside);
};

void PrintTo(const Hostile& value, std::ostream* out) { *out << value.name; }

void PlantFolder(const fs::path& at, const fs::path&) { fs::create_directory(at); }
// Opening a FIFO to read normally waits until something opens it to write, which is one reason the
// start is timed below.
void PlantFifo(const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0644); }
void PlantLinkElsewhere(const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }
void PlantDanglingLink(const fs::path& at, const fs::path&) { fs::create_symlink("/nowhere/settings.json", at); }
// Well-formed JSON of a little over 2 MB, so only its size sets it apart. If it were loaded, coins
// would read 99 instead of 10.
void PlantHugeFile(const fs::path& at, const fs::path&) {
    test::WriteBytes(at, "{\"ints\": {\"coins\": 99}, \"strings\": {\"pad\": \"" + std::string(2 << 20, 'x') + "\"}}");
}

class HostileFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Hostile> {
protected:
    test::TempFolder elsewhere;
};

// Whatever takes a stored name, the start is quick, the progress stays, the odd thing is kept
// aside with a log line, and nothing outside the folder is ever written.
TEST_P(HostileFileTest, IsSetAsideAndNoProgressIsLost) {
    Open();
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetString("name", "Ada");
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    // A second save with another key puts coins = 10 in both the main file and the backup, so the
    // value survives whichever of the two is replaced.
    PlayerPrefs::SetInt("lives", 3);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    const fs::path outside = elsewhere.Path() / "precious.json";
    test::WriteBytes(outside, "outside");
    const fs::path at = FileNamed(GetParam().at);
    // The name has to be free, since a link, a FIFO or a new folder cannot be created over an
    // existing file.
    fs::remove(at);
    GetParam().plant(at, outside);

    log.Clear();
    const auto start = std::chrono::steady_clock::now();
    Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_TRUE(log.Contains("kept as")) << "nothing logged as set aside";
    // symlink_status looks at the link itself. Following a dangling link would report that nothing
    // is there.
    EXPECT_TRUE(fs::exists(fs::symlink_status(FileNamed(std::string(GetParam().at) + ".damaged"))));

    // Two saves replace both stored files, so the main one ends with 12 and the backup with 11.
    for (int coins : {11, 12}) {
        PlayerPrefs::SetInt("coins", coins);
        ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    }
    EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 12);
    EXPECT_EQ(Contents(BackupFile()).ints.at("coins"), 11);
    // A write that followed the planted link would have changed this file.
    EXPECT_EQ(test::ReadBytes(outside), "outside");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
}

const Hostile kHostiles[] = {
    {"FolderAtTheMainFile", "settings.json", PlantFolder},
    {"FifoAtTheMainFile", "settings.json", PlantFifo},
    {"LinkElsewhereAtTheMainFile", "settings.json", PlantLinkElsewhere},
    {"DanglingLinkAtTheMainFile", "settings.json", PlantDanglingLink},
    {"HugeMainFile", "settings.json", PlantHugeFile},
    {"FolderAtTheBackup", "settings.json.bak", PlantFolder},
    {"FifoAtTheBackup", "settings.json.bak", PlantFifo},
    {"LinkElsewhereAtTheBackup", "settings.json.bak", PlantLinkElsewhere},
    {"DanglingLinkAtTheBackup", "settings.json.bak", PlantDanglingLink},
    {"HugeBackup", "settings.json.bak", PlantHugeFile},
};

INSTANTIATE_TEST_SUITE_P(Kinds, HostileFileTest, ::testing::ValuesIn(kHostiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, APlantedLinkAtTheTemporaryNameIsRemovedAndNeverWrittenThrough) {
    test::TempFolder elsewhere;
    const fs::path outside = elsewhere.Path() / "precious.json";
    test::WriteBytes(outside, "outside");
    fs::create_symlink(outside, FileNamed("settings.json.tmp"));
    fs::create_symlink(outside, FileNamed("settings.json.tmp.0000000000000000"));

    Open();
    // The links are gone as soon as the store opens, before any save could use those names. The
    // link itself is examined, because following it would find the outside file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(FileNamed("settings.json.tmp"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(FileNamed("settings.json.tmp.0000000000000000"))));
    for (int coins : {1, 2, 3}) {
        PlayerPrefs::SetInt("coins", coins);
        ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    }
    EXPECT_EQ(test::ReadBytes(outside), "outside");
    EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 3);
}

TEST_F(PlayerPrefsTest, ALostMainFileComesBackFromTheBackupAndTheBackupSurvivesTwoSaves) {
    Open();
    PlayerPrefs::SetInt("best", 500);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    // The backup comes from the first save, so it holds best but not coins.
    fs::remove(MainFile());

    log.Clear();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("best"), 500);
    EXPECT_EQ(log.Count("restored from the backup"), 1);
    EXPECT_EQ(Contents(MainFile()).ints.at("best"), 500);
    // The second save pushes the restored file out of the backup. best is still there because it
    // was loaded into memory and written again by both saves.
    for (int coins : {2, 3}) {
        PlayerPrefs::SetInt("coins", coins);
        ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    }
    EXPECT_EQ(Contents(MainFile()).ints.at("best"), 500);
    EXPECT_EQ(Contents(BackupFile()).ints.at("best"), 500);
}

TEST_F(PlayerPrefsTest, TheBackupStaysWhileTheMainFileCannotBeReplaced) {
    Open();
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    PlayerPrefs::SetInt("coins", 2);
    ASSERT_TRUE(::tovrin_test::SaveAndFlush());
    // Something takes the main name while the game runs, and cannot be moved aside.
    fs::remove(MainFile());
    fs::create_directory(MainFile());
    // A file inside keeps a plain remove from clearing the folder, and shows at the end that
    // nothing in it was touched.
    test::WriteBytes(MainFile() / "inside", "x");

    // Two failed saves in a row, because a save that gave up the backup before replacing the main
    // file would lose the last good copy, 1.
    for (int coins : {3, 4}) {
        PlayerPrefs::SetInt("coins", coins);
        EXPECT_FALSE(::tovrin_test::SaveAndFlush());
    }
    EXPECT_EQ(Contents(BackupFile()).ints.at("coins"), 1);
    EXPECT_EQ(test::ReadBytes(MainFile() / "inside"), "x");
}

struct SaveObstacle {
    const char* name;
    // True for an obstacle made of permissions, which does not stop root.
    bool ignoredByRoot;
    // True if the main file can still be read while the obstacle is in place. The other obstacles
    // delete it.
    bool oldFileReachable;
    void (*block)(const fs::path& folder);
    // Has to clear enough for the next save to succeed.
    void (*unblock)(const fs::path& folder);
};

void PrintTo(const SaveObstacle& value, std::ostream* out) { *out << value.name; }

// Root passes every permission check, so such a case runs in a child process that owns the folder
// as an ordinary user. The child prints its own failures; its exit code carries them back.
template <class Body>
void RunAsUnprivilegedUser(const fs::path& folder, Body body) {
    // Used only when the system has no user called nobody.
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* nobody = ::getpwnam("nobody")) {
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    // Text still waiting in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    // Only the calling thread exists in the child, so the body has to open the store there and not
    // count on a writer thread started before the fork.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1) << "fork failed";
    if (child == 0) {
        // The order matters: chown, setgroups and setgid need root's rights, so setuid comes last.
        // The chain stops at the first failure, and the final check confirms that the process is
        // no longer root.
        const bool dropped = ::chown(folder.c_str(), uid, gid) == 0 && ::setgroups(0, nullptr) == 0 &&
                             ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() != 0;
        if (!dropped) {
            std::fprintf(stderr, "could not become user %u for the test\n", static_cast<unsigned>(uid));
            std::_Exit(2);
        }
        body();
        // _Exit does not promise to flush the streams, so the failure messages are pushed out
        // first. It also runs no destructors, which leaves the fixture's folder to the parent.
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so WIFEXITED is checked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the case failed as user " << uid << " (wait status " << status << ")";
}

class SaveFailureTest : public PlayerPrefsTest, public ::testing::WithParamInterface<SaveObstacle> {
protected:
    void SaveIntoTheObstacle() {
        const auto& obstacle = GetParam();
        Open();
        PlayerPrefs::SetInt("coins", 1);
        ASSERT_TRUE(::tovrin_test::SaveAndFlush());
        // Changed but not yet saved when the obstacle goes up, so the failing save has something
        // to lose.
        PlayerPrefs::SetInt("coins", 2);
        obstacle.block(folder.Path());

        log.Clear();
        // Cleared so that the check below sees only what the failing save reports.
        UnsavedProgress::ResetForTests();
        EXPECT_FALSE(::tovrin_test::SaveAndFlush());
        EXPECT_GE(log.CountAt(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("settings.json"));
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
        EXPECT_TRUE(UnsavedProgress::Any());
        if (obstacle.oldFileReachable) {
            EXPECT_EQ(Contents(MainFile()).ints.at("coins"), 1);
        }

        obstacle.unblock(folder.Path());
        // Nothing was set since the failure, so this works only if the failed save left coins = 2
        // marked as still to be written.
        EXPECT_TRUE(::tovrin_test::SaveAndFlush());
        // That save wrote every value, so nothing of the session is unsaved any more.
        EXPECT_FALSE(UnsavedProgress::Any());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    }
};

TEST_P(SaveFailureTest, ReturnsFalseLogsAndKeepsTheValuesForTheNextTry) {
    // Without root the permissions hold as they are, so the case runs directly in this process.
    if (GetParam().ignoredByRoot && ::geteuid() == 0) {
        RunAsUnprivilegedUser(folder.Path(), [this] { SaveIntoTheObstacle(); });
    } else {
        SaveIntoTheObstacle();
    }
}

// In the read-only folder the old file can still be opened, but no file can be created or renamed
// there.
const SaveObstacle kObstacles[] = {
    {"ReadOnlyFolder", true, true,
     [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec); },
     [](const fs::path& f) { fs::permissions(f, fs::perms::owner_all); }},
    {"MainNameTakenByAFolder", false, false,
     [](const fs::path& f) {
         fs::remove(f / "settings.json");
         // Left empty, so that the plain remove in the unblock step can take it away.
         fs::create_directory(f / "settings.json");
     },
     [](const fs::path& f) { fs::remove(f / "settings.json"); }},
    {"DataFolderReplacedByAFile", false, false,
     [](const fs::path& f) {
         fs::remove_all(f);
         // The folder's own path is now a file. Unblocking only removes that file, so the next
         // save has to create the folder again.
         test::WriteBytes(f, "in the way");
     },
     [](const fs::path& f) { fs::remove(f); }},
};

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveFailureTest, ::testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
