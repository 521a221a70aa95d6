/*
 * Checks where the game looks for its data folder. TOVRIN_DATA_DIR, when set, is the sole
 * candidate; otherwise the folder beside the program comes first and the source tree second. A
 * candidate counts as found once it holds phrases/English.json, and the answer follows the disk
 * and environment as they are at the call.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/engine/settings/TempFolder.h"

namespace tovrin_test {
namespace {

using tovrin::platform::DataFolder;

// Sets or clears TOVRIN_DATA_DIR for one test and puts the caller's value back.
class DataDirVariable {
public:
    explicit DataDirVariable(const std::optional<std::string>& value) {
        // Copied into a string, because the pointer from getenv may go stale once the variable is
        // changed.
        if (const char* old = std::getenv("TOVRIN_DATA_DIR")) old_ = old;
        value ? setenv("TOVRIN_DATA_DIR", value->c_str(), 1) : unsetenv("TOVRIN_DATA_DIR");
    }
    ~DataDirVariable() { old_ ? setenv("TOVRIN_DATA_DIR", old_->c_str(), 1) : unsetenv("TOVRIN_DATA_DIR"); }

private:
    // Empty when the variable was not set at all, which differs from one set to an empty text.
    std::optional<std::string> old_;
};

TEST(DataFolder, TheVariableAloneIsTriedWhenSet) {
    engine::test::TempFolder folder;
    DataDirVariable variable(folder.Path().string());
    EXPECT_EQ(DataFolder::Candidates(), std::vector<std::filesystem::path>{folder.Path()});
    EXPECT_FALSE(DataFolder::Found()) << "an empty folder holds no English phrases";
    EXPECT_NE(DataFolder::NotFoundLine().find(folder.Path().string()), std::string::npos);

    std::filesystem::create_directories(folder.Path() / "phrases");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Found looks for it.
    std::ofstream(folder.Path() / "phrases" / "English.json") << "{}";
    EXPECT_TRUE(DataFolder::Found());
    EXPECT_EQ(DataFolder::Path(), folder.Path());
}

TEST(DataFolder, ABuildThatIsNotInstalledLooksBesideItThenInTheSourceTree) {
    DataDirVariable variable(std::nullopt);
    const std::vector<std::filesystem::path> folders = DataFolder::Candidates();
    ASSERT_EQ(folders.size(), 2u) << "this test program lies inside the build tree";
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    // A program at /b/bin/game gives /b/bin/../share/tovrin, which normalises to /b/share/tovrin.
    EXPECT_EQ(folders[0], (exe.parent_path() / "../share/tovrin").lexically_normal());
    EXPECT_EQ(folders[1], std::filesystem::path(TOVRIN_TEST_DATA_DIR).parent_path().parent_path() / "data");
    // The folder beside the program holds no phrases here, so the search falls through to the
    // second one.
    EXPECT_EQ(DataFolder::Path(), folders[1]);
    EXPECT_TRUE(DataFolder::Found());

    // The line for a game that found nothing names both folders, on one line.
    const std::string line = DataFolder::NotFoundLine();
    EXPECT_NE(line.find(folders[0].string()), std::string::npos);
    EXPECT_NE(line.find(folders[1].string()), std::string::npos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace tovrin_test
