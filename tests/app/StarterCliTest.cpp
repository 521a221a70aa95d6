// The start screen as the executable plays it, headless and automatic: the start press leads
// into the game, and no program outside the game is ever started, even with an opener on PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/SecretKeysFile.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin {
namespace {

namespace fs = std::filesystem;

struct Launch {
    nlohmann::json summary;
    std::string log;  // tovrin.log
};

// pathFirst goes ahead of PATH, so its xdg-open is the one a launch would find.
Launch Play(const fs::path& dataDir, const fs::path& pathFirst, const std::string& options) {
    const fs::path out = dataDir.parent_path() / (dataDir.filename().string() + ".out");
    const std::string command = "env -u " + std::string(platform::SecretKeysFile::kEnvironmentVariable) +
                                " PATH=" + pathFirst.string() + ":\"$PATH\" " + TOVRIN_EXECUTABLE +
                                " --headless --summary-json --data-dir " + dataDir.string() + " " + options + " >" +
                                out.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string text = engine::test::ReadBytes(out);
    fs::remove(out);
    const auto end = text.find_last_not_of('\n');
    const auto start = end == std::string::npos ? std::string::npos : text.rfind('\n', end);
    text = end == std::string::npos ? "" : text.substr(start == std::string::npos ? 0 : start + 1);
    return {nlohmann::json::parse(text, nullptr, false), engine::test::ReadBytes(dataDir / "tovrin.log")};
}

TEST(StarterCli, TheStartPressLeadsIntoTheGameAndNothingOutsideIsStarted) {
    engine::test::TempFolder bin, first, second;
    const fs::path marker = bin.Path() / "opened";
    const fs::path opener = bin.Path() / "xdg-open";
    engine::test::WriteBytes(opener, "#!/bin/sh\ntouch '" + marker.string() + "'\n");
    ::chmod(opener.c_str(), 0755);
    const std::string options = "--autoplay --scene Starter --network online --seconds 120 --seed 5";

    const Launch a = Play(first.Path() / "data", bin.Path(), options);
    const Launch b = Play(second.Path() / "data", bin.Path(), options);
    ASSERT_TRUE(a.summary.is_object());
    EXPECT_GE(a.summary.value("runs", 0), 1) << "the start press loaded the game scene";
    EXPECT_EQ(a.summary.value("linksRecorded", -1), 0);
    EXPECT_FALSE(fs::exists(marker)) << "a program outside the game was started";
    nlohmann::json x = a.summary, y = b.summary;
    x.erase("wallSeconds");
    y.erase("wallSeconds");
    EXPECT_EQ(x, y) << "the same options on fresh folders play the same";
}

}  // namespace
}  // namespace tovrin
