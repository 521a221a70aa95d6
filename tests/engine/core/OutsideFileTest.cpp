#include "engine/core/OutsideFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/settings/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Planted {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& outside);
    OutsideFile::Status read;    // what reading it gives
    bool appendable;             // whether the log may append to it
};

void PrintTo(const Planted& p, std::ostream* out) { *out << p.name; }

const Planted kPlanted[] = {
    {"Fifo", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }, OutsideFile::Status::NotRegular,
     false},
    {"LinkElsewhere", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); },
     OutsideFile::Status::NotRegular, false},
    {"DanglingLink", [](const fs::path& at, const fs::path&) { fs::create_symlink("/nowhere/at/all", at); },
     OutsideFile::Status::NotRegular, false},
    {"Folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, OutsideFile::Status::NotRegular,
     false},
    {"TwoMegabytes", [](const fs::path& at, const fs::path&) { test::WriteBytes(at, std::string(2 << 20, '{')); },
     OutsideFile::Status::TooLarge, true},
};

class OutsideFileTest : public ::testing::TestWithParam<Planted> {
protected:
    void SetUp() override {
        Debug::SetStderrEnabled(false);
        test::WriteBytes(outside, "precious");
    }
    void TearDown() override { Debug::SetStderrEnabled(true); }

    test::TempFolder folder;
    fs::path at = folder.Path() / "table.json";
    fs::path outside = folder.Path() / "precious.txt";
};

// Whatever sits at the name, reading returns at once with what was wrong, opening to append never
// reaches through it, and a table read says so in one line naming the file.
TEST_P(OutsideFileTest, NothingButASmallRegularFileIsUsedAndNothingBlocks) {
    const auto rights = fs::status(outside).permissions();
    GetParam().plant(at, outside);
    EXPECT_EQ(OutsideFile::Read(at, OutsideFile::kTableLimitBytes).status, GetParam().read);

    LogCapture log;
    EXPECT_FALSE(OutsideFile::ReadTable(at, "Table", "using none").has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(at.string()), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("using none"), std::string::npos);

    const auto opened = OutsideFile::OpenToAppend(at, 0600);
    EXPECT_EQ(opened.fd >= 0, GetParam().appendable);
    if (opened.fd >= 0) ::close(opened.fd);
    EXPECT_EQ(test::ReadBytes(outside), "precious");
    EXPECT_EQ(fs::status(outside).permissions(), rights);
}

INSTANTIATE_TEST_SUITE_P(Planted, OutsideFileTest, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutsideFileRead, AGoodFileReadsWholeAndAMissingOneSaysSo) {
    test::TempFolder folder;
    const fs::path at = folder.Path() / "table.json";
    LogCapture log;
    EXPECT_EQ(OutsideFile::Read(at, 10).status, OutsideFile::Status::Missing);
    test::WriteBytes(at, "0123456789");
    EXPECT_EQ(OutsideFile::ReadTable(at, "Table", "using none", 10), "0123456789");
    EXPECT_TRUE(log.lines().empty());
    test::WriteBytes(at, "0123456789A");
    EXPECT_FALSE(OutsideFile::ReadTable(at, "Table", "using none", 10).has_value());
    EXPECT_TRUE(log.Contains("is over 10 bytes"));
}

}  // namespace
}  // namespace engine
