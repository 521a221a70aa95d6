#include "engine/core/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/PlantedFiles.h"

namespace engine {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetStderrEnabled(false); }
    void TearDown() override { Debug::SetStderrEnabled(true); }

    test::TempFolder folder;
};

// Every level reaches the file with the terminal's prefixes; the file is the player's alone,
// and a second launch appends to it.
TEST_F(LogFileTest, KeepsEveryLineInAPrivateFileAcrossLaunches) {
    const auto path = folder.Path() / "data" / "tovrin.log";
    {
        LogFile file(path);
        ASSERT_TRUE(file.isOpen());
        Debug::Log("sweep 3 0 1");
        Debug::LogWarning("no sound");
    }
    Debug::Log("after the file closed");
    {
        LogFile again(path);
        Debug::LogError("pipe burst");
    }
    EXPECT_EQ(Read(path), "sweep 3 0 1\nwarning: no sound\nerror: pipe burst\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A line that would take the file past its limit first moves it to ".1" (replacing the one
// before), so the two files together never hold more than twice the limit.
TEST_F(LogFileTest, AtItsLimitTheFileMovesAsideOnceAndANewOneStarts) {
    const auto path = folder.Path() / "tovrin.log";
    const std::string line(19, 'a');  // 20 bytes with its line break
    LogFile file(path, 50);
    Debug::Log(line);
    Debug::Log(line);
    EXPECT_FALSE(std::filesystem::exists(file.rotatedPath()));
    Debug::Log("third");  // 40 + 6 stays within 50
    EXPECT_FALSE(std::filesystem::exists(file.rotatedPath()));
    Debug::Log("fourth");  // 46 + 7 would pass it
    EXPECT_EQ(Read(file.rotatedPath()), line + "\n" + line + "\nthird\n");
    EXPECT_EQ(Read(path), "fourth\n");

    for (int i = 0; i < 20; ++i) Debug::Log(line);
    EXPECT_LE(std::filesystem::file_size(path), 50u);
    EXPECT_LE(std::filesystem::file_size(file.rotatedPath()), 50u);
    EXPECT_EQ(Read(path).substr(0, 20), line + "\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A folder that cannot hold the file leaves the game running and logging elsewhere.
TEST_F(LogFileTest, AFileThatCannotBeOpenedIsSkipped) {
    const auto blocker = folder.Path() / "taken";
    std::ofstream(blocker) << "a file, not a folder";
    LogCapture capture;
    LogFile file(blocker / "tovrin.log");
    EXPECT_FALSE(file.isOpen());
    Debug::Log("still heard");
    EXPECT_TRUE(capture.Contains("still heard"));
}

// A FIFO (which would hang the open), a link (whose target would be written and narrowed) or a
// folder at the log's name is set aside as "<name>.damaged" and a new file takes its place.
TEST_F(LogFileTest, AnythingButARegularFileAtItsNameIsSetAsideAndANewFileStarted) {
    const auto outside = folder.Path() / "precious.txt";
    for (const auto& c : tovrin_test::kNotRegularFiles) {
        test::TempFolder data;
        const auto path = data.Path() / "tovrin.log";
        std::ofstream(outside) << "keep";
        ::chmod(outside.c_str(), 0644);
        c.plant(path, outside);
        LogCapture capture;
        {
            LogFile file(path);
            ASSERT_TRUE(file.isOpen()) << c.name;
            Debug::Log("a line");
        }
        EXPECT_EQ(capture.Count("kept as"), 1) << c.name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".damaged"))) << c.name;
        EXPECT_NE(Read(path).find("a line\n"), std::string::npos) << c.name;
        EXPECT_EQ(Read(outside), "keep") << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(outside.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u) << c.name;
    }
}

}  // namespace
}  // namespace engine
