/*
 * Puts odd things at the path of a table file and checks how OutsideFile reacts when it reads the
 * path or opens it to append. The parameterised test plants one entry of kPlanted per run, with a
 * second file next to it that must keep its bytes and permissions. A separate test covers an
 * ordinary file at the exact size limit, one byte over it, and no file at all.
 */
#include "engine/core/OutsideFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/PlantedFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Planted {
    tovrin_test::PlantedFile file;
    OutsideFile::Status read;  // what reading it gives
    bool appendable;           // whether the log may append to it
};

void PrintTo(const Planted& p, std::ostream* out) { *out << p.file.name; }

// The four non-regular kinds are picked by index, so a kind added to kNotRegularFiles is tested
// here only once it has its own row. The last row is a regular file: its size stops a read but not
// an append.
const Planted kPlanted[] = {
    {tovrin_test::kNotRegularFiles[0], OutsideFile::Status::NotRegular, false},
    {tovrin_test::kNotRegularFiles[1], OutsideFile::Status::NotRegular, false},
    {tovrin_test::kNotRegularFiles[2], OutsideFile::Status::NotRegular, false},
    {tovrin_test::kNotRegularFiles[3], OutsideFile::Status::NotRegular, false},
    {{"TwoMegabytes", tovrin_test::PlantTwoMegabytes}, OutsideFile::Status::TooLarge, true},
};

class OutsideFileTest : public ::testing::TestWithParam<Planted> {
protected:
    void SetUp() override {
        // The switch is static, so TearDown has to turn it back on for the tests that follow.
        Debug::SetStderrEnabled(false);
        test::WriteBytes(outside, "precious");
    }
    void TearDown() override { Debug::SetStderrEnabled(true); }

    // Must stay the first member: at and outside are initialised from its path.
    test::TempFolder folder;
    fs::path at = folder.Path() / "table.json";
    fs::path outside = folder.Path() / "precious.txt";
};

// Whatever sits at the name, reading returns at once with what was wrong, opening to append never
// reaches through it, and a table read says so in one line naming the file.
TEST_P(OutsideFileTest, NothingButASmallRegularFileIsUsedAndNothingBlocks) {
    // Taken before planting, so the last check notices if opening with mode 0600 changed the
    // outside file's permissions.
    const auto rights = fs::status(outside).permissions();
    GetParam().file.plant(at, outside);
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

// GoogleTest needs these names to be unique and free of spaces and punctuation, which binds the
// names in kPlanted too.
INSTANTIATE_TEST_SUITE_P(Planted, OutsideFileTest, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.file.name); });

TEST(OutsideFileRead, AGoodFileReadsWholeAndAMissingOneSaysSo) {
    test::TempFolder folder;
    const fs::path at = folder.Path() / "table.json";
    LogCapture log;
    EXPECT_EQ(OutsideFile::Read(at, 10).status, OutsideFile::Status::Missing);
    test::WriteBytes(at, "0123456789");
    EXPECT_EQ(OutsideFile::ReadTable(at, "Table", "using none", 10), "0123456789");
    EXPECT_TRUE(log.lines().empty());
    // Eleven bytes against a limit of 10. The ten-byte file above was read whole, so the limit
    // itself is still allowed.
    test::WriteBytes(at, "0123456789A");
    EXPECT_FALSE(OutsideFile::ReadTable(at, "Table", "using none", 10).has_value());
    EXPECT_TRUE(log.Contains("is over 10 bytes"));
}

}  // namespace
}  // namespace engine
