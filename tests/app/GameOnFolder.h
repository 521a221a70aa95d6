#pragma once
// Runs the game executable headless on a data folder, as a player's launch would, for the
// command-line tests; only for test targets that define TOVRIN_EXECUTABLE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/SecretKeysFile.h"
#include "tests/engine/settings/TempFolder.h"

namespace tovrin_test {

// The last line the game printed (its summary when asked for one); empty when it printed none.
inline std::string LastLineOfGame(const std::filesystem::path& dataDir, const std::string& options) {
    const std::filesystem::path out = dataDir.parent_path() / (dataDir.filename().string() + ".out");
    // The keys come from the data folder, as on a player's machine.
    const std::string command = "env -u " + std::string(tovrin::platform::SecretKeysFile::kEnvironmentVariable) +
                                " " + TOVRIN_EXECUTABLE + " --headless --data-dir " + dataDir.string() + " " +
                                options + " >" + out.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = ::engine::test::ReadBytes(out);
    std::filesystem::remove(out);
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    const auto first = start == std::string::npos ? 0 : start + 1;
    return text.substr(first, end + 1 - first);
}

}  // namespace tovrin_test
