/*
 * Checks that analytics events reach a file in the given folder as one JSON object per line, and
 * that trouble with that file costs events but nothing else. Initialize opens the file, each event
 * call tells by its result whether the line was written, and Lines reads the file back. The
 * service is static, so the fixture shuts it down around every test to keep one test's folder out
 * of the next.
 */
#include "platform/AnalyticsService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin::platform {
namespace {

class AnalyticsServiceTest : public testing::Test {
protected:
    void SetUp() override { AnalyticsService::Shutdown(); }
    // Runs before the members are destroyed, so the service lets go of its file before the
    // temporary folder goes.
    void TearDown() override { AnalyticsService::Shutdown(); }

    // parse throws on a malformed line, so a broken or half-written event fails the test instead
    // of being skipped.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::istringstream in(engine::test::ReadBytes(folder.Path() / AnalyticsService::kFileName));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    engine::test::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(AnalyticsServiceTest, NothingIsSentBeforeTheServiceStarts) {
    EXPECT_FALSE(AnalyticsService::Resource("source", "Kolo", 1, "Collection", "GamePlay"));
    // An event sent too early leaves no trace, not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / AnalyticsService::kFileName));
}

// Each kind of event is one line of JSON, with its fields as given; text is escaped.
TEST_F(AnalyticsServiceTest, EachEventIsOneWholeJsonLine) {
    AnalyticsService::Initialize(folder.Path().string());
    ASSERT_TRUE(AnalyticsService::IsInitialized());
    EXPECT_TRUE(AnalyticsService::Resource("source", "Kolo", 25, "Collection", "GamePlay"));
    EXPECT_TRUE(AnalyticsService::Progression("complete", "Level1", "LebomboBone", ""));
    EXPECT_TRUE(AnalyticsService::Design("LanguageSelected", true, 2));
    // The raw line break in this name would split the event in two if it were not escaped, and the
    // count of five lines would be wrong.
    EXPECT_TRUE(AnalyticsService::Design("Say \"hi\"\n\\", false, 0));
    EXPECT_TRUE(AnalyticsService::SetGender(AnalyticsService::Gender::Female));
    // The service is still running here, so each event must be in the file by the time its call
    // returns.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event":"resource","flow":"source","currency":"Kolo","amount":25,
                                                   "itemType":"Collection","item":"GamePlay"})"));
    // The empty last argument is left out of the object, not written as an empty string.
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event":"progression","status":"complete",
                                                   "progression01":"Level1","progression02":"LebomboBone"})"));
    EXPECT_EQ(lines[2]["value"], 2);
    EXPECT_EQ(lines[3]["name"], "Say \"hi\"\n\\");
    // The false flag says that there is no value, so the 0 passed with it must not appear.
    EXPECT_FALSE(lines[3].contains("value"));
    EXPECT_EQ(lines[4]["gender"], "female");
}

// A device that is always full stands for a disk that is: the event is dropped, said once.
TEST_F(AnalyticsServiceTest, AFailedWriteDropsTheEventAndIsSaidOnce) {
    const std::filesystem::path file = folder.Path() / AnalyticsService::kFileName;
    // Character device 1, 7 is the one Linux offers as /dev/full: it opens normally and refuses
    // writes for lack of space. Making a device node takes privileges, hence the skip.
    if (::mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) GTEST_SKIP() << "cannot make a full device here";
    AnalyticsService::Initialize(folder.Path().string());
    ASSERT_TRUE(AnalyticsService::IsInitialized());
    EXPECT_FALSE(AnalyticsService::Resource("source", "Kolo", 1, "Collection", "GamePlay"));
    EXPECT_FALSE(AnalyticsService::Design("LanguageSelected", true, 1));
    EXPECT_EQ(log.Count("could not be written"), 1);
}

TEST_F(AnalyticsServiceTest, ALinkAtTheFileIsNotFollowed) {
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere.txt";
    engine::test::WriteBytes(elsewhere, "kept\n");
    // The link is in place before Initialize, so opening the file is the moment at which it has to
    // be refused.
    std::filesystem::create_symlink(elsewhere, folder.Path() / AnalyticsService::kFileName);
    AnalyticsService::Initialize(folder.Path().string());
    EXPECT_FALSE(AnalyticsService::IsInitialized());
    EXPECT_FALSE(AnalyticsService::Resource("source", "Kolo", 1, "Collection", "GamePlay"));
    EXPECT_EQ(engine::test::ReadBytes(elsewhere), "kept\n");
    EXPECT_EQ(log.Count("cannot be opened"), 1);
}

}  // namespace
}  // namespace tovrin::platform
