/*
 * Runs StoredFile against real folders on disk. One parameterised test plants each kind of
 * occupant at a single name and checks the status, the bytes and the time taken by a read. The
 * fixture tests then go through temporaries, atomic writes, setting a file aside and clearing
 * stale temporaries, often comparing the folder's whole listing, so a leftover file fails a test
 * as surely as a missing one. Fixtures own fresh temp folders, so no test sees another's files.
 */
#include "engine/settings/StoredFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "tests/engine/settings/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = StoredFile::ReadStatus;

constexpr std::size_t kLimit = 1024 * 1024;

// The plant function is a plain function pointer, so the lambdas in the table cannot capture; they
// work from their two arguments and namespace-scope constants such as kLimit.
struct Occupant {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& outside);
    Status expected;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is printed by its name
// instead of as raw bytes.
void PrintTo(const Occupant& o, std::ostream* out) { *out << o.name; }

// The link cases are chosen so that following the link would show: the first would then read as Ok
// with the bytes "outside", the dangling one as Missing. The last file holds 1048577 bytes, one
// past the limit.
const Occupant kOccupants[] = {
    {"RegularFile", [](const fs::path& at, const fs::path&) { test::WriteBytes(at, "{}"); }, Status::Ok},
    {"Nothing", [](const fs::path&, const fs::path&) {}, Status::Missing},
    {"Folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, Status::NotRegular},
    {"Fifo", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }, Status::NotRegular},
    {"SymlinkToAFileElsewhere", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); },
     Status::NotRegular},
    {"DanglingSymlink", [](const fs::path& at, const fs::path&) { fs::create_symlink("/nowhere/at/all", at); },
     Status::NotRegular},
    {"FileOverTheLimit",
     [](const fs::path& at, const fs::path&) { test::WriteBytes(at, std::string(kLimit + 1, ' ')); },
     Status::TooLarge},
};

class StoredFileRead : public ::testing::TestWithParam<Occupant> {
protected:
    test::TempFolder folder;
    // A second folder keeps the link's target out of the folder being read.
    test::TempFolder elsewhere;
};

// Whatever sits at the name, the read answers at once and reads nothing but a regular file.
TEST_P(StoredFileRead, TellsWhatSitsAtTheNameWithoutWaitingOrFollowing) {
    const fs::path at = folder.Path() / "settings.json";
    const fs::path outside = elsewhere.Path() / "target.json";
    test::WriteBytes(outside, "outside");
    GetParam().plant(at, outside);

    // The Fifo has no writer, so an ordinary blocking open for reading would hang here. The steady
    // clock keeps wall-clock adjustments out of the measurement.
    const auto start = std::chrono::steady_clock::now();
    const auto read = StoredFile::Read(at, kLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(read.status, GetParam().expected);
    EXPECT_EQ(read.bytes, GetParam().expected == Status::Ok ? "{}" : "");
    // The third argument must not change the verdict for any occupant; only the status is compared
    // here.
    EXPECT_EQ(StoredFile::Read(at, kLimit, false).status, GetParam().expected);
    EXPECT_EQ(test::ReadBytes(outside), "outside");
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Occupants, StoredFileRead, ::testing::ValuesIn(kOccupants),
                         [](const auto& info) { return std::string(info.param.name); });

class StoredFileTest : public ::testing::Test {
protected:
    fs::path At(const std::string& name) const { return folder.Path() / name; }
    // A set, because directory_iterator gives entries in no fixed order. Subfolders are listed but
    // not entered, and a symlink appears under its own name.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.insert(entry.path().filename().string());
        return names;
    }
    test::TempFolder folder;
};

TEST_F(StoredFileTest, TemporariesHaveTheirOwnNamesAndVanishUnlessMoved) {
    const fs::path target = At("settings.json");
    std::set<std::string> seen;
    {
        // Both temporaries for one target are alive together, so a fixed temporary name would make
        // them collide.
        StoredFile::Temp first(target, 0600);
        StoredFile::Temp second(target, 0600);
        ASSERT_TRUE(first.IsOpen() && second.IsOpen());
        EXPECT_NE(first.Path(), second.Path());
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check.
        EXPECT_EQ(first.Path().filename().string().rfind("settings.json.tmp.", 0), 0u);
        ASSERT_TRUE(first.WriteSyncedAndClose("new"));
        EXPECT_EQ(first.MoveTo(target, false), 0);
        // The second is dropped without a move, as on a failed save.
    }
    // Both destructors have run by now: the moved file must survive its Temp, and the unmoved one
    // must be gone.
    EXPECT_EQ(Names(), std::set<std::string>{"settings.json"});
    EXPECT_EQ(test::ReadBytes(target), "new");
}

TEST_F(StoredFileTest, ATemporaryNameTheSystemCannotTakeFailsCleanly) {
    // One path component of PATH_MAX characters is longer than the system accepts, so creating the
    // temporary fails before anything is on disk.
    const fs::path target = At(std::string(PATH_MAX, 'x'));
    StoredFile::Temp temp(target, 0600);
    EXPECT_FALSE(temp.IsOpen());
    EXPECT_EQ(temp.Error(), ENAMETOOLONG);
    EXPECT_FALSE(temp.WriteSyncedAndClose("lost"));
    EXPECT_EQ(StoredFile::WriteAtomically(target, "lost", 0600), ENAMETOOLONG);
    EXPECT_TRUE(Names().empty());
}

TEST_F(StoredFileTest, WritingWithoutReplacingLeavesAnExistingFile) {
    const fs::path target = At("keys.json");
    test::WriteBytes(target, "first");
    // With the last argument true an existing target is an error, returned as an errno value. The
    // listing below also shows that the refused write left no temporary behind.
    EXPECT_EQ(StoredFile::WriteAtomically(target, "second", 0600, true), EEXIST);
    EXPECT_EQ(test::ReadBytes(target), "first");
    EXPECT_EQ(Names(), std::set<std::string>{"keys.json"});

    EXPECT_EQ(StoredFile::WriteAtomically(target, "third", 0600), 0);
    EXPECT_EQ(test::ReadBytes(target), "third");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type bits. WriteBytes created the first file with whatever mode the
    // umask allowed, so 0600 shows that the mode passed in reached the final file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StoredFileTest, SetAsideTakesTheNextFreeNumberAndReplacesNothing) {
    const fs::path target = At("settings.json");
    // The plain name and number 1 are both taken, one by a folder and one by a file, so the first
    // free name is number 2. The target is a folder too, so more than regular files can be set
    // aside.
    fs::create_directory(At("settings.json.damaged"));
    test::WriteBytes(At("settings.json.damaged.1"), "older");
    fs::create_directory(target);

    const auto aside = StoredFile::SetAside(target);
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(*aside, At("settings.json.damaged.2"));
    EXPECT_TRUE(fs::is_directory(*aside));
    // symlink_status does not follow links, so even a dangling link left at the name would count
    // as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    EXPECT_EQ(test::ReadBytes(At("settings.json.damaged.1")), "older");
    // The name is empty after the first call, and with nothing to move the result is an empty
    // optional.
    EXPECT_FALSE(StoredFile::SetAside(target).has_value());
}

TEST_F(StoredFileTest, StaleTemporariesGoAndNothingElse) {
    test::TempFolder elsewhere;
    const fs::path outside = elsewhere.Path() / "target";
    test::WriteBytes(outside, "outside");
    test::WriteBytes(At("settings.json"), "kept");
    // Of the names planted here, the bare ".tmp" and those continuing with ".tmp." must go.
    // "settings.json.tmpfile" lacks the second dot and the keys.json temporary belongs to another
    // target, so both stay.
    test::WriteBytes(At("settings.json.tmp"), "old fixed name");
    test::WriteBytes(At("settings.json.tmp.0123456789abcdef"), "half written");
    // Removal must take the link itself and leave its target's content alone.
    fs::create_symlink(outside, At("settings.json.tmp.planted"));
    test::WriteBytes(At("settings.json.tmpfile"), "not ours");
    test::WriteBytes(At("keys.json.tmp.0123456789abcdef"), "another file's");

    StoredFile::RemoveStaleTemps(At("settings.json"));
    EXPECT_EQ(Names(),
              (std::set<std::string>{"settings.json", "settings.json.tmpfile", "keys.json.tmp.0123456789abcdef"}));
    EXPECT_EQ(test::ReadBytes(outside), "outside");
}

}  // namespace
}  // namespace engine
